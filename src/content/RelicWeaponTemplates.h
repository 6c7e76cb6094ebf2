#pragma once

class GameObject;

// The relic weapons and what they launch: "Bullets/stunedMissile", "Bullets/shurikenBullet",
// "Bullets/topLaserBullet", "Bullets/mushRoomBomb", "Bullets/energyShieldBullet".
void RegisterRelicWeaponTemplates();

// The five relic weapons, hidden, on the base's weapons root, and their roster on the base
// itself (outside the weapons root, so it is created with the scene).
void PlaceRelicWeapons(GameObject& base, GameObject& weaponsRoot);
