/*
 * Builds the objects behind the relic weapons. One set of functions fills the root of a projectile
 * with its sprites or beam and its behaviour, and is registered in Resources under the "Bullets/"
 * paths. PlaceRelicWeapons sets up the five weapons themselves around the base, inactive, and
 * stores a handle to each in the AdditionalWeaponManager, through which they can be reached while
 * switched off.
 */
#include "content/RelicWeaponTemplates.h"

#include "content/SceneBuilding.h"
#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "weapons/AdditionalWeaponManager.h"
#include "weapons/EnergyShieldBullet.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/MushRoomSpawnerController.h"
#include "weapons/Shuriken.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunedMissile.h"
#include "weapons/StunedMissileLuncher.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/TopLaserController.h"

namespace {

// Standing sprites put their feet at 10 % of their height: the child goes up by 0.4 heights.
Vector3 Feet(float height) { return {0, 0.4f * height, 0}; }

void BuildStunedMissile(GameObject& root)
{
    // The body points up in its file: turned to point along the flight.
    AddSpriteChild(root, "Body", "Sprites/Battle/stunMissile", Sorting::bullet, Vector3::zero(), Quaternion::Euler(90, 0, 0));
    root.AddComponent<StunedMissile>();
}

// The blade is a child lying flat just above the ground, and Shuriken gets its transform
// separately, so the picture can be turned without turning the root that flies.
void BuildShuriken(GameObject& root)
{
    SpriteRenderer& blade =
        AddSpriteChild(root, "Blade", "Sprites/Battle/shuriken", Sorting::bullet, {0, 0.05f, 0}, GroundRotation(), 1.2f);
    Shuriken& shuriken = root.AddComponent<Shuriken>();
    shuriken.shurikenSpeed = 4;
    shuriken.blade = &blade.transform();
}

void BuildTopLaserBullet(GameObject& root)
{
    // A beam standing straight down from the sky onto the strike's place.
    LineRenderer& beam = AddChild(root, "Beam").AddComponent<LineRenderer>();
    // The points are relative to the root, so placing the root at the strike's spot moves the
    // whole beam. It runs from 9 units above down to the root, and the start colour, at 0.6
    // opacity, belongs to the upper end.
    beam.useWorldSpace = false;
    beam.positions = {{0, 9, 0}, Vector3::zero()};
    beam.startColor = Color::Hex(0xFFE1F6).WithAlpha(0.6f);
    beam.endColor = Color::Hex(0xFF5AD1);
    beam.sortingOrder = Sorting::bullet + 2;
    root.AddComponent<TopLaserBullet>().lineRenderer = &beam;
}

void BuildMushRoomBomb(GameObject& root)
{
    AddSpriteChild(root, "Shadow", "Sprites/Battle/shadow", Sorting::shadow, {0, 0.005f, 0}, GroundRotation(), 0.4f);
    // The cap stands upright: at a height of 0.44 Feet lifts it by 0.176, so its foot rests at the
    // root's level, over the flat shadow.
    AddSpriteChild(root, "Cap", "Sprites/Battle/mushroomBomb", Sorting::monster, Feet(0.44f));
    root.AddComponent<MushRoomBomb>();
}

void BuildEnergyShieldBullet(GameObject& root)
{
    // Drawn at bullet + 3, one step above the laser beam's bullet + 2.
    SpriteRenderer& bubble =
        AddSpriteChild(root, "Bubble", "Sprites/Battle/energyShield", Sorting::bullet + 3, {0, 0.02f, 0}, GroundRotation(), 0.8f);
    root.AddComponent<EnergyShieldBullet>().bubble = &bubble;
}

// Creates one weapon under `weaponsRoot` and returns a handle to its controller of type T.
// `sprite` may be null for a weapon without a standing body; `height` is then unused.
template <typename T>
Handle<T> RelicWeapon(GameObject& weaponsRoot, const char* name, const char* sprite, float height, Vector3 place)
{
    GameObject& weapon = AddChild(weaponsRoot, name, place);
    if (sprite)
        AddSpriteChild(weapon, "Body", sprite, Sorting::turret, Feet(height));
    // Switched off before the controller is added, so T joins an object that is already inactive
    // and the weapon waits to be activated.
    weapon.SetActive(false);
    return &weapon.AddComponent<T>();
}

} // namespace

void RegisterRelicWeaponTemplates()
{
    Resources::RegisterTemplate("Bullets/stunedMissile", BuildStunedMissile);
    Resources::RegisterTemplate("Bullets/shurikenBullet", BuildShuriken);
    Resources::RegisterTemplate("Bullets/topLaserBullet", BuildTopLaserBullet);
    Resources::RegisterTemplate("Bullets/mushRoomBomb", BuildMushRoomBomb);
    Resources::RegisterTemplate("Bullets/energyShieldBullet", BuildEnergyShieldBullet);
}

// The places are offsets from the weapons root: the launcher at z -0.6, the laser beacon opposite
// at 0.62, and the two spawners mirrored at x 0.45 and -0.45.
void PlaceRelicWeapons(GameObject& base, GameObject& weaponsRoot)
{
    GameObject& rosterObject = AddChild(base, "AdditionalWeaponManager");
    AdditionalWeaponManager& roster = rosterObject.AddComponent<AdditionalWeaponManager>();
    roster.stunedMissileLuncher = RelicWeapon<StunedMissileLuncher>(
        weaponsRoot, "StunedMissileLuncher", "Sprites/Battle/stunMissileLauncher", 0.48f, {0, 0, -0.6f});
    roster.shurikenSpawnerController = RelicWeapon<ShurikenSpawnerController>(
        weaponsRoot, "ShurikenSpawner", "Sprites/Battle/shurikenSpawner", 0.44f, {0.45f, 0, -0.42f});
    roster.mushRoomSpawnerController = RelicWeapon<MushRoomSpawnerController>(
        weaponsRoot, "MushRoomSpawner", "Sprites/Battle/mushroomSpawner", 0.4f, {-0.45f, 0, -0.42f});
    roster.topLaserController = RelicWeapon<TopLaserController>(
        weaponsRoot, "TopLaser", "Sprites/Battle/topLaserBeacon", 0.56f, {0, 0, 0.62f});
    // The shield surrounds the base, so it sits at the centre and takes no upright body; its flat
    // bubble is added below.
    roster.energyShieldController =
        RelicWeapon<EnergyShieldController>(weaponsRoot, "EnergyShield", nullptr, 0, Vector3::zero());
    // The same sprite, offset and size as in BuildEnergyShieldBullet, but at half opacity; a
    // change of size belongs in both places if they are to match.
    if (EnergyShieldController* shield = roster.energyShieldController.get())
        AddSpriteChild(shield->gameObject(), "Bubble", "Sprites/Battle/energyShield", Sorting::bullet + 3,
                       {0, 0.02f, 0}, GroundRotation(), 0.8f)
            .color = Color(1, 1, 1, 0.5f);
}
