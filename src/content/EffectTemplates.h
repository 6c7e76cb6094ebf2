#pragma once

class GameObject;

// The hit and explosion effects "Effects/<name>" and the damage number "Prefab/DamageValueText".
void RegisterEffectTemplates();

// The scene's EffectManager under `managers`, with its fifteen effect templates.
void AddEffectManager(GameObject& managers);
