/*
 * Assembles the game's single scene in code. BuildMainScene runs the helpers above it in order:
 * managers and HUD first, then the ground, the range ring, the mines, the base with its weapons,
 * the camera and space. Helpers return little; objects are tied together by storing pointers to
 * freshly built parts in the managers and components that use them. Weapons are copied from
 * templates looked up by path, so those have to be registered before the scene is built; a missing
 * one leaves its field unset and the build goes on.
 */
#include "content/MainScene.h"

#include "battle/Base.h"
#include "battle/BaseLifeSlider.h"
#include "battle/LevelManager.h"
#include "battle/MonsterManager.h"
#include "content/BattleTemplates.h"
#include "content/DevArsenal.h"
#include "content/EffectTemplates.h"
#include "content/CanvasPanels.h"
#include "content/DiamondTemplates.h"
#include "content/DialoguePanelBuilder.h"
#include "content/TipPanelBuilder.h"
#include "content/SaveNoticeBuilder.h"
#include "content/HudBuilder.h"
#include "content/OptionsPanelBuilder.h"
#include "content/MiningTemplates.h"
#include "content/RelicWeaponTemplates.h"
#include "content/SceneBuilding.h"
#include "content/SettlementPanelBuilder.h"
#include "content/SoundPlayers.h"
#include "content/SpaceScene.h"
#include "content/UpgradeTree.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GamePlaythroughManager.h"
#include "core/TimeManager.h"
#include "economy/CoinsManager.h"
#include "mining/RobotManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "persistence/HistoryManager.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "space/MainCam.h"
#include "weapons/GunController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLuncherController.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponsManager.h"

namespace {

// Gives each manager its own child object under "Managers". The ledger and the wave panel have to
// exist before BuildHud, which writes pointers to its texts and to the timer bar into them; the
// canvas it returns is then the parent of the panels built after it.
void BuildManagers(Scene& scene)
{
    GameObject& managers = scene.CreateObject("Managers");
    AddChild(managers, "DataManager").AddComponent<DataManager>();
    OptionsManager& options = AddChild(managers, "OptionsManager").AddComponent<OptionsManager>();
    AddChild(managers, "LanguageManager").AddComponent<LanguageManager>();
    AddChild(managers, "HistoryManager").AddComponent<HistoryManager>();
    AddChild(managers, "GamePlaythroughManager").AddComponent<GamePlaythroughManager>();
    // LandingAutoStart::Land returns without landing in any state but inSpace, so a different
    // starting state here would leave that component without effect.
    AddChild(managers, "GameManager").AddComponent<GameManager>().thisGameState = GameState::inSpace;
    LevelManager& levels = AddChild(managers, "LevelManager").AddComponent<LevelManager>();
    levels.levelContentName = "levelContent";
    levels.randomLevelContent = true;
    MonsterManager& director = AddChild(managers, "MonsterManager").AddComponent<MonsterManager>();
    director.monsterLevelsCount = 15;
    director.waveIndexStart = 0;
    director.roundStart = 1;
    CoinsManager& ledger = AddChild(managers, "CoinsManager").AddComponent<CoinsManager>();
    TimeManager& wavePanel = AddChild(managers, "TimeManager").AddComponent<TimeManager>();
    AddEffectManager(managers);
    const HudParts hud = BuildHud(scene, ledger, wavePanel);
    BuildLunchButton(*hud.canvas);
    SettleMentPanel& settlement = BuildSettleMentPanel(*hud.canvas);
    BuildDialoguePanel(*hud.canvas);
    BuildTipPanel(*hud.canvas);
    BuildTutorialBanner(*hud.canvas);
    BuildSaveNotice(*hud.canvas);
    // Comes after the HUD and the settlement panel because it takes both; the options panel in
    // turn needs the MainCanvas returned here.
    MainCanvas& canvas = BuildMainCanvas(hud, &settlement);
    BuildOptionsPanel(*hud.canvas, canvas, options);
}

// Flat art is laid down with GroundRotation and stacked by small height steps: the surface at
// -0.02, the craters at -0.01 and the view range disc of BuildRange at -0.005. Keep the gaps when
// adding a layer.
void BuildGround(Scene& scene)
{
    GameObject& ground = scene.CreateObject("Ground");
    // A dusky planet: the surface art is darkened towards the colours of the night side.
    const Color dusk = Color(0.46f, 0.44f, 0.62f, 1);
    AddSpriteChild(ground, "Surface", "Sprites/Battle/ground", Sorting::ground, {0, -0.02f, 0}, GroundRotation(), 1.45f)
        .color = dusk;
    struct Decor {
        const char* sprite;
        Vector3 position;
        float scale;
    };
    const Decor craters[] = {
        {"Sprites/Battle/crater1", {-5.2f, 0, 3.1f}, 1.3f}, {"Sprites/Battle/crater2", {4.6f, 0, 4.4f}, 1.2f},
        {"Sprites/Battle/crater2", {-2.4f, 0, -4.9f}, 0.9f}, {"Sprites/Battle/crater1", {6.3f, 0, -2.6f}, 0.8f},
        {"Sprites/Battle/crater2", {1.6f, 0, 2.9f}, 0.6f},
    };
    // Crater positions are written at height 0 and lowered here, so the first one ends at (-5.2,
    // -0.01, 3.1), just above the surface. Its scale of 1.3 is used as it stands.
    for (const Decor& d : craters)
        AddSpriteChild(ground, "Crater", d.sprite, Sorting::groundDecor, d.position + Vector3(0, -0.01f, 0),
                       GroundRotation(), d.scale)
            .color = dusk;
    const Decor rocks[] = {
        {"Sprites/Battle/rock2", {-6.8f, 0.2f, 1.0f}, 1}, {"Sprites/Battle/rocks3", {6.9f, 0.15f, 1.9f}, 1},
        {"Sprites/Battle/rock1", {-4.3f, 0.15f, 6.0f}, 1}, {"Sprites/Battle/rock1", {3.7f, 0.15f, -6.3f}, 1.2f},
        {"Sprites/Battle/rocks3", {-6.1f, 0.15f, -4.4f}, 0.9f},
    };
    // Rocks stand upright, so they take no ground rotation and keep their own height of 0.15 or
    // 0.2. They share the sorting value of the mines and robots instead of lying in the decor
    // layer, and their tint is lighter than the dusk of the ground.
    for (const Decor& d : rocks)
        AddSpriteChild(ground, "Rock", d.sprite, Sorting::monster, d.position, Quaternion::identity(), d.scale).color =
            Color(0.7f, 0.68f, 0.85f, 1);
}

void BuildRange(Scene& scene)
{
    GameObject& range = scene.CreateObject("GunRangeManager");
    LineRenderer& ring = range.AddComponent<LineRenderer>();
    // The ring's points are read as world coordinates, so moving this object would shift the disc,
    // which is its child, but not the ring.
    ring.useWorldSpace = true;
    ring.startWidth = ring.endWidth = 0.05f;
    ring.sortingOrder = Sorting::viewRange + 1;
    GunRangeManager& manager = range.AddComponent<GunRangeManager>();
    manager.rangeLineRenderer = &ring;
    manager.color2b = {Color(0.62f, 0.9f, 1, 0.85f), Color(0.62f, 0.9f, 1, 0.85f)};
    // Only color2b is set above; color2a keeps the value GunRangeManager gives it, and the ring
    // starts out in that pair.
    ring.startColor = manager.color2a.first;
    ring.endColor = manager.color2a.second;
    SpriteRenderer& disc = AddSpriteChild(range, "ViewRange", "Sprites/Battle/viewRange", Sorting::viewRange,
                                          {0, -0.005f, 0}, GroundRotation());
    disc.color = Color(1, 1, 1, 0.55f);
    manager.viewRange = &disc.transform();
}

// An authored copy of the weapon template at `path` on the roster, hidden until the roster shows it.
template <typename T>
Handle<T> AuthoredWeapon(GameObject& roster, const char* path, const char* name, Vector3 place)
{
    // Without a template the result is an empty handle, and PlaceWeapons stores it as it is, so
    // users of these fields must allow for an unset weapon.
    const GameObject* weapon = Resources::LoadTemplate(path);
    if (!weapon)
        return {};
    GameObject& authored = Instantiate(*weapon, &roster.transform());
    authored.name = name;
    // The place is relative to the roster, so the weapon moves along with the base.
    authored.transform().localPosition = place;
    authored.SetActive(false);
    return authored.GetComponent<T>();
}

// The launcher template, and the laser spawner and tesla tower on the hull beside the dome; the
// roster moves the fence post into the fence's band.
void PlaceWeapons(GameObject& roster, WeaponsManager& manager)
{
    manager.missileLuncherPrefab =
        AuthoredWeapon<MissileLuncherController>(roster, "Prefab/MissileLuncher", "MissileLuncherTemplate", {});
    // Mirrors the tesla tower below: x is 0.62 here and -0.62 there, with the same z of 0.18.
    // Change both to keep the hull symmetrical.
    manager.laserSpawnerPrefab =
        AuthoredWeapon<LaserSpawnerController>(roster, "Prefab/LaserSpawner", "LaserSpawner", {0.62f, 0, 0.18f});
    manager.lightningFenceControllerPrefab =
        AuthoredWeapon<LightningFenceController>(roster, "Prefab/LightningFence", "LightningFence", {});
    manager.teslaTowerControllerPrefab =
        AuthoredWeapon<TeslaTowerController>(roster, "Prefab/TeslaTower", "TeslaTower", {-0.62f, 0, 0.18f});
}

void BuildBase(Scene& scene)
{
    GameObject& root = scene.CreateObject("Base");
    Base& base = root.AddComponent<Base>();
    base.baseShadow = &AddSpriteChild(root, "BaseShadow", "Sprites/Battle/baseShadow", Sorting::shadow,
                                      {0.08f, -0.01f, -0.1f}, GroundRotation(), 1.05f)
                           .gameObject();
    base.baseSelf =
        &AddSpriteChild(root, "BaseSelf", "Sprites/Battle/base", Sorting::base, {0, 0.01f, 0}, GroundRotation()).gameObject();
    base.baseLifeSlider = BuildBaseLifeSlider(root).GetComponent<BaseLifeSlider>();
    base.robotManager = &BuildRobotManager(root);

    GameObject& weapons = AddChild(root, "WeaponsRoot");
    base.weaponsRoot = &weapons;
    GameObject& roster = AddChild(weapons, "WeaponsManager");
    WeaponsManager& manager = roster.AddComponent<WeaponsManager>();
    // Follows the same steps as AuthoredWeapon, except that the copy keeps the position it has
    // from its template.
    if (const GameObject* gun = Resources::LoadTemplate("Prefab/Gun")) {
        GameObject& authored = Instantiate(*gun, &roster.transform());
        authored.name = "GunTemplate";
        authored.SetActive(false);
        manager.gunControllerPrefab = authored.GetComponent<GunController>();
    }
    PlaceWeapons(roster, manager);
    PlaceRelicWeapons(root, weapons);
}

void BuildCamera(Scene& scene)
{
    GameObject& object = scene.CreateObject("MainCam");
    // Tilted down at the base from above the planet; the camera keeps this angle everywhere.
    object.transform().localPosition = MainCam::plantPos;
    // The direction is target minus camera position, with the base at the origin as the target. A
    // plantPos of (0, 10, -6), for example, would give (0, -10, 6), down and forward. plantPos
    // must not be the origin or lie straight above it, where the direction would be zero or
    // parallel to the up vector.
    object.transform().localRotation = Quaternion::LookRotation(Vector3::zero() - MainCam::plantPos, Vector3::up());
    // The ground disc's rim under the dusk tint: the disc fades into unlit ground, not into a
    // void, wherever the view reaches past it (upright phones, the widest view range).
    object.AddComponent<Camera>().backgroundColor = Color::Hex(0x141632);
    object.AddComponent<MainCam>();
}

} // namespace

void BuildMainScene(Scene& scene)
{
    BuildManagers(scene);
    BuildSoundPlayers(scene);
    BuildGround(scene);
    BuildRange(scene);
    BuildMines(scene);
    BuildDiamondSpawnerTemplate(scene);
    BuildBase(scene);
    BuildCamera(scene);
    BuildSpace(scene);
    BuildAdditionalDiamondsButton(scene);
    BuildUpgradeTree(scene);
    // The arsenal object exists only in developer mode, so game code can't rely on finding it.
    if (Application::developerMode())
        scene.CreateObject("DevArsenal").AddComponent<DevArsenal>();
}
