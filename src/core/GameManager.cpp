#include "core/GameManager.h"

#include "battle/MonsterManager.h"
#include "panels/SettleMentPanel.h"
#include "core/GameSpeedManager.h"
#include "economy/UpdateManager.h"
#include "mining/Robot.h"
#include "options/ADCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "space/SpaceRoot.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLuncherController.h"
#include "weapons/StandInPanel.h"
#include "weapons/TeslaTowerController.h"

namespace {

// The upgrade tree's test set-up switches the battle machinery off: the first object of each kind.
template <typename... Machinery>
void SwitchOffFirstOfEach(const Scene& scene)
{
    const auto switchOff = [](Component* found) {
        if (found)
            found->gameObject().SetActive(false);
    };
    (switchOff(scene.FindObjectOfType<Machinery>()), ...);
}

} // namespace

void GameManager::Awake()
{
    // The tree controller loads the catalogue when it is created: wake it now if it is hidden.
    if (UpdateManager* tree = updateManager.get())
        tree->gameObject().SetActive(true);
    instance = this;
    if (thisGameState != GameState::updateTest)
        return;
    SwitchOffFirstOfEach<MonsterManager, Robot, GunController, LightningFenceController, MissileLuncherController,
                         LaserSpawnerController, TeslaTowerController>(scene());
}

void GameManager::Start()
{
    // Without the template the load reports it; the paid extras are granted all the same.
    if (const GameObject* adverts = Resources::LoadTemplate(ADCanvas::templatePath))
        Instantiate(*adverts).name = "ADCanvas";
}

void GameManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GameManager::GameRoundBegin()
{
    thisGameState = GameState::playing;
    if (MonsterManager::instance)
        MonsterManager::instance->ResetData();
    if (UpdateManager::instance)
        UpdateManager::instance->BecomeTemporaryUpgrade();
    if (StandInPanel::instance)
        StandInPanel::instance->ResetData();
}

void GameManager::GameOver()
{
    thisGameState = GameState::gameOver;
    // The reload drops the levels bought with gold, so the kept diamonds use the saved level.
    if (UpdateManager* tree = UpdateManager::instance) {
        tree->HidePanel();
        tree->GetBaseData();
    }
    // Normal speed without refreshing the label.
    if (GameSpeedManager* speed = GameSpeedManager::instance)
        speed->thisGameSpeedState = GameSpeedState::Normal;
    Time::SetTimeScale(1);
    if (StandInPanel::instance)
        StandInPanel::instance->Hide();
    if (SettleMentPanel::instance)
        SettleMentPanel::instance->ShowSettleMent();
}

void GameManager::ShipLunch()
{
    thisGameState = GameState::inSpace;
}

void GameManager::BackToMotherShipButtonClick()
{
    if (SpaceRoot* space = SpaceRoot::instance) {
        space->ShipLunch();
        space->SkipBackAnimation();
    }
}

void GameManager::MotherShipSetSail()
{
    if (UpdateManager::instance)
        UpdateManager::instance->HidePanel();
    if (SpaceRoot::instance)
        SpaceRoot::instance->MotherShipSetSail();
}

void GameManager::ReloadScene()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestLoadScene(scene().name());
}
