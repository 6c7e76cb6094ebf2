/*
 * Renders the main scene with the upgrade tree open and samples two pixels of the picture, one
 * where the tree's backdrop should be and one on the battlefield. The test sets up the static
 * catalogue and platform, then hands the rig a callback that builds the scene and adds a small
 * opener component. The opener's Start picks the language, mode and root from inside the running
 * scene, so the picture shows the tree as that code left it.
 */
#include "../engine/render/ScreenshotRig.h"

#include "content/GameScenes.h"
#include "content/MainScene.h"
#include "core/DataManager.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "persistence/HistoryManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the tree in the given mode and language once the scene has started.
class OpenTreeAtStart : public ComponentOf<OpenTreeAtStart> {
public:
    // These are filled in after AddComponent has returned, so the opener relies on Start running
    // later than that.
    UpdateType mode = UpdateType::permanent;
    std::string language;
    std::string root;
    void Start() override
    {
        LanguageManager::currentLanguage = language;
        UpdateManager& tree = *UpdateManager::instance;
        // Only the temporary case switches mode, and it does so before the panel shows; the
        // permanent case keeps the mode the scene starts in.
        if (mode == UpdateType::temporary)
            tree.BecomeTemporaryUpgrade();
        tree.ShowPanel();
        for (const Handle<ContainerBase>& candidate : tree.rootContainerBaseList) {
            // A name that matches no root leaves the selection as ShowPanel made it, without an
            // error.
            if (candidate->upgradeTypeString == root)
                tree.ChooseUpdateContainer(*candidate);
        }
    }
};

struct ShotCase {
    bool android;
    UpdateType mode;
    const char* language;
    const char* root;
};

class UpgradeTreeShotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(UpgradeTreeShotTest, TheOpenTreeCoversTheLeftOfTheViewAndLeavesTheBattlefieldInSight)
{
    ScreenshotRig rig;
    Application::SetPersistentDataPath(rig.folder.string());
    Runtime registry(1);
    RegisterGameScenes(registry);
    Application::SetPlatformIsAndroid(GetParam().android);
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    for (bool* flag : {&DataManager::weaponMissileUnlocked, &DataManager::weaponLaserUnlocked,
                       &DataManager::weaponLightningUnlocked, &DataManager::weaponTeslaTowerUnlocked})
        *flag = true;
    // The scene reloads the catalogue; without a progress file it falls back to these levels.
    DataManager::RememberAsLastGood();
    // A later start: the stars stand still at once, so the tree may open.
    HistoryManager::openingAnimationShowed = true;
    const ShotCase shotCase = GetParam();
    const PixelImage shot = rig.Shot(
        [shotCase](Scene& scene) {
            BuildMainScene(scene);
            OpenTreeAtStart& opener = scene.CreateObject("Opener").AddComponent<OpenTreeAtStart>();
            opener.mode = shotCase.mode;
            opener.language = shotCase.language;
            opener.root = shotCase.root;
        },
        1280, 720, 40);
    // The statics outlive this test, so they are put back before the first ASSERT, which returns
    // from the function when it fails.
    LanguageManager::currentLanguage = "chinese";
    Application::SetPlatformIsAndroid(false);
    // Flushed while the path still names the rig's folder, then the path is cleared.
    SaveSystem::Flush();
    Application::SetPersistentDataPath("");
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    DataManager::RememberAsLastGood();
    HistoryManager::openingAnimationShowed = false;
    ASSERT_EQ(shot.width, 1280);
    // The backdrop's navy at the bottom left, below the last row; the ground beyond it.
    const Color backdrop = ScreenPixel(shot, 20, 8);
    EXPECT_TRUE(Near(backdrop, Color::Hex(0x151936), 0.06f)) << Describe(backdrop);
    // 900 of 1280 is about 70% of the way across, at half the height; a backdrop stretched over
    // the whole view would turn this pixel navy.
    const Color field = ScreenPixel(shot, 900, 360);
    EXPECT_FALSE(Near(field, Color::Hex(0x151936), 0.06f)) << Describe(field);
}

INSTANTIATE_TEST_SUITE_P(Layouts, UpgradeTreeShotTest,
                         ::testing::Values(ShotCase{false, UpdateType::permanent, "chinese", "motherShip"},
                                           ShotCase{false, UpdateType::temporary, "english", "gun"},
                                           ShotCase{true, UpdateType::permanent, "chineseTraditional", "base"},
                                           ShotCase{true, UpdateType::temporary, "english", "mining"},
                                           ShotCase{false, UpdateType::permanent, "english", "lightning"}));

} // namespace
