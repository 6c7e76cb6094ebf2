#pragma once

class GameObject;

// Templates of the battlefield: "Prefab/Coin", "Prefab/LifeSlider", "Prefab/BaseDestroyedRuin".
void RegisterBattleTemplates();

// The base's semicircular life bar with its hidden separator mark, under `base`.
GameObject& BuildBaseLifeSlider(GameObject& base);
