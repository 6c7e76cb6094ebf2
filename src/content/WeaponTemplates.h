#pragma once

// Weapon templates: the gun copied by the weapon roster ("Prefab/Gun") and its bullet
// ("Bullets/gunBullet").
void RegisterWeaponTemplates();
