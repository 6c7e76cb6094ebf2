/*
 * Assembles the battle's weapons, projectiles and effects as small object trees and hands one
 * builder per path to Resources. Builders hang sprites, lines and empty marker children under the
 * root they are given and put the behaviour component on the root itself. Where a component needs
 * a part, it gets a pointer to a child of the same root, such as the firePoint marker. The sorting
 * orders decide which part covers which.
 */
#include "content/WeaponTemplates.h"

#include "content/SceneBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/LightningFenceController.h"
#include "weapons/Missile.h"
#include "weapons/MissileBlast.h"
#include "weapons/MissileLuncherController.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponCDIcon.h"

namespace {

// Height of the gun parts above the base's deck.
constexpr float deckHeight = 0.03f;

// Lines and flashes of the weapons are drawn over the monsters they hit.
constexpr int beamOrder = Sorting::bullet + 2;
// Two steps above beamOrder, so a blast's flash covers its own shock ring.
constexpr int flashOrder = Sorting::bullet + 4;

// Adds a named child with a line of constant width whose colour runs from start to end. No points
// are set here. They count in the child's local space, so the line follows its parent when that
// moves or turns.
LineRenderer& AddLine(GameObject& parent, const char* name, float width, Color start, Color end, int order)
{
    LineRenderer& line = AddChild(parent, name).AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = width;
    line.startColor = start;
    line.endColor = end;
    line.useWorldSpace = false;
    line.sortingOrder = order;
    return line;
}

void BuildGun(GameObject& root)
{
    AddSpriteChild(root, "GunPlate", "Sprites/Battle/gunBase", Sorting::gunPlate, {0, deckHeight, 0},
                   GroundRotation(), 1.25f);
    // The top-down turret lies on the deck with its barrel (the picture's up) towards +x, the
    // side the fire point starts on; laying it down points the barrel to +z, a quarter turn
    // about the vertical takes it to +x.
    SpriteRenderer& turret = AddSpriteChild(root, "GunTop", "Sprites/Battle/gunTurret", Sorting::turret,
                                            {0, deckHeight, 0}, Quaternion::Euler(90, 90, 0), 1.25f);
    // The marker sits 0.38 out along +x, where the barrel points, at height 0.03 + 0.02 = 0.05,
    // slightly above the turret picture.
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

void BuildMissileLuncher(GameObject& root)
{
    AddSpriteChild(root, "Launcher", "Sprites/Battle/missileLauncher", Sorting::turret);
    // Raised along y, not pushed out along x as the gun's muzzle is.
    GameObject& muzzle = AddChild(root, "FirePoint", {0, 0.45f, 0});
    MissileLuncherController& launcher = root.AddComponent<MissileLuncherController>();
    launcher.firePoint = &muzzle.transform();
}

void BuildMissile(GameObject& root)
{
    // The body points up in its file, so it is turned to point forward along the flight.
    AddSpriteChild(root, "Body", "Sprites/Battle/missile", Sorting::bullet, Vector3::zero(), Quaternion::Euler(90, 0, 0));
    ParticleSystem& trail = AddChild(root, "Trail").AddComponent<ParticleSystem>();
    trail.sprite = Resources::LoadSprite("Sprites/Battle/smokePuff");
    trail.looping = true;
    // 45 puffs a second that live 0.45 seconds keep about 20 alive at once, so the cap of 40 below
    // leaves room. Raising the rate or the lifetime past that product would make the cap thin out
    // the trail.
    trail.emissionRate = 45;
    trail.startLifetime = 0.45f;
    trail.startSpeed = 0.15f;
    trail.startSize = 0.16f;
    // A puff grows from 0.16 to 0.16 * 2.2 = 0.352 while its colour fades to fully transparent.
    trail.endSizeFactor = 2.2f;
    trail.startColor = Color::Hex(0xFFB347).WithAlpha(0.85f);
    trail.endColor = Color::Hex(0xE6E8F5).WithAlpha(0);
    trail.shapeRadius = 0.02f;
    trail.maxParticles = 40;
    // One step below the body, so the smoke passes behind the missile.
    trail.sortingOrder = Sorting::bullet - 1;
    root.AddComponent<Missile>();
}

void BuildMissileBlast(GameObject& root)
{
    // At scale 1 the ring's diameter is 2: the object is scaled to the blast radius.
    SpriteRenderer& flash = AddSpriteChild(root, "Flash", "Sprites/Battle/explosion", flashOrder, {0, 0.2f, 0},
                                           Quaternion::identity(), 1.2f);
    // The factor 2 / 1.28 = 1.5625 stretches a picture 1.28 units wide to the diameter of 2, a
    // radius of 1. Scaling the root to 1.5 then gives a ring of radius 1.5, and a new picture of
    // another width needs another divisor.
    SpriteRenderer& ring = AddSpriteChild(root, "ShockRing", "Sprites/Battle/shockRing", beamOrder, {0, 0.01f, 0},
                                          GroundRotation(), 2 / 1.28f);
    MissileBlast& blast = root.AddComponent<MissileBlast>();
    blast.flash = &flash;
    blast.ring = &ring;
}

void BuildLaserSpawner(GameObject& root)
{
    AddSpriteChild(root, "Emitter", "Sprites/Battle/laserEmitter", Sorting::turret);
    GameObject& lens = AddChild(root, "FirePoint", {0, 0.72f, 0});
    root.AddComponent<LaserSpawnerController>().firePoint = &lens.transform();
}

void BuildLaserBullet(GameObject& root)
{
    const Color pink = Color::Hex(0xFF5AD1);
    const Color white = Color::Hex(0xFFE1F6);
    LaserBullet& beam = root.AddComponent<LaserBullet>();
    // The first line ends in the pink the second one starts with. The second is the broader of the
    // two, 0.08 against 0.03.
    beam.lineA = &AddLine(root, "TowerToTip", 0.03f, white, pink, beamOrder);
    beam.lineB = &AddLine(root, "Sweep", 0.08f, pink, white, beamOrder);
}

void BuildLightningFence(GameObject& root)
{
    // The post shares the monsters' order, while the ring is drawn just above the view range and
    // not among the beams.
    AddSpriteChild(root, "Post", "Sprites/Battle/lightningFencePost", Sorting::monster);
    LightningFenceController& fence = root.AddComponent<LightningFenceController>();
    fence.lightningLine =
        &AddLine(root, "Ring", 0.06f, Color::Hex(0x8FA8FF), Color::Hex(0xE6F0FF), Sorting::viewRange + 2);
}

void BuildTeslaTower(GameObject& root)
{
    AddSpriteChild(root, "Tower", "Sprites/Battle/teslaTower", Sorting::turret);
    GameObject& coil = AddChild(root, "FirePoint", {0, 0.95f, 0});
    root.AddComponent<TeslaTowerController>().firePoint = &coil.transform();
}

void BuildLightningChain(GameObject& root)
{
    // The line is not stored in a field here, unlike those of the fence and the cool-down ring; it
    // is reachable as the root's child "Chain".
    AddLine(root, "Chain", 0.05f, Color::Hex(0xE6F0FF), Color::Hex(0x8FA8FF), beamOrder);
    root.AddComponent<LightningChainBullet>();
}

void BuildCooldownRing(GameObject& root)
{
    WeaponCDIcon& icon = root.AddComponent<WeaponCDIcon>();
    // Start and end colour are equal, so the ring has one tone all the way round. It shares the
    // life bars' order.
    icon.lineRenderer = &AddLine(root, "Ring", 0.04f, Color::Hex(0xF2F4FF).WithAlpha(0.85f),
                                 Color::Hex(0xF2F4FF).WithAlpha(0.85f), Sorting::lifeBar);
}

} // namespace

// The path strings are the contract with the code that loads these templates: renaming one here
// means renaming it there too. The cool-down ring takes its path from WeaponCDIcon, so that one is
// written down in a single place.
void RegisterWeaponTemplates()
{
    Resources::RegisterTemplate("Prefab/Gun", BuildGun);
    Resources::RegisterTemplate("Bullets/gunBullet", BuildBullet);
    Resources::RegisterTemplate("Prefab/MissileLuncher", BuildMissileLuncher);
    Resources::RegisterTemplate("Bullets/missile", BuildMissile);
    Resources::RegisterTemplate("Prefab/MissileBlast", BuildMissileBlast);
    Resources::RegisterTemplate("Prefab/LaserSpawner", BuildLaserSpawner);
    Resources::RegisterTemplate("Bullets/laserBullet", BuildLaserBullet);
    Resources::RegisterTemplate("Prefab/LightningFence", BuildLightningFence);
    Resources::RegisterTemplate("Prefab/TeslaTower", BuildTeslaTower);
    Resources::RegisterTemplate("Bullets/lightningChainBullet", BuildLightningChain);
    Resources::RegisterTemplate(WeaponCDIcon::templatePath, BuildCooldownRing);
}
