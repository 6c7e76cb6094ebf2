#include "content/WeaponTemplates.h"

#include "content/SceneBuilding.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"

namespace {

// Height of the gun parts above the base's deck.
constexpr float deckHeight = 0.03f;

void BuildGun(GameObject& root)
{
    AddSpriteChild(root, "GunPlate", "Sprites/Battle/gunBase", Sorting::gunPlate, {0, deckHeight, 0},
                   GroundRotation(), 1.25f);
    // The top-down turret lies on the deck with its barrel (the picture's up) towards +x, the
    // side the fire point starts on; laying it down points the barrel to +z, a quarter turn
    // about the vertical takes it to +x.
    SpriteRenderer& turret = AddSpriteChild(root, "GunTop", "Sprites/Battle/gunTurret", Sorting::turret,
                                            {0, deckHeight, 0}, Quaternion::Euler(90, 90, 0), 1.25f);
    GameObject& muzzle = AddChild(root, "FirePoint", {0.38f, deckHeight + 0.02f, 0});
    GunController& gun = root.AddComponent<GunController>();
    gun.shootInterval = 1;
    gun.shootTimer = 0.6f;
    gun.gunTopSpriteRenderer = &turret;
    gun.firePoint = &muzzle.transform();
}

void BuildBullet(GameObject& root)
{
    // The streak lies on the ground pointing along the flight.
    AddSpriteChild(root, "Streak", "Sprites/Battle/gunBullet", Sorting::bullet, Vector3::zero(), GroundRotation(), 0.9f);
    Bullet& bullet = root.AddComponent<Bullet>();
    bullet.bulletSpeed = 9;
}

} // namespace

void RegisterWeaponTemplates()
{
    Resources::RegisterTemplate("Prefab/Gun", BuildGun);
    Resources::RegisterTemplate("Bullets/gunBullet", BuildBullet);
}
