#pragma once

// Weapon templates: the gun and the missile launcher copied by the weapon roster ("Prefab/Gun",
// "Prefab/MissileLuncher"), the laser spawner, lightning fence and tesla tower placed on the base
// ("Prefab/LaserSpawner", "Prefab/LightningFence", "Prefab/TeslaTower"), the projectiles
// ("Bullets/gunBullet", "Bullets/missile", "Bullets/laserBullet", "Bullets/lightningChainBullet"),
// the missile's blast ("Prefab/MissileBlast") and the cool-down ring
// ("Prefab/WeaponCDPercentCircleIcon").
void RegisterWeaponTemplates();
