/*
 * Fills the resource store with the templates, dialogues and relic assets, then makes the main
 * scene known to the runtime. It is meant to run once at start-up, before a scene is loaded.
 */
#include "content/GameScenes.h"

#include "content/AdvertCanvas.h"
#include "content/BattleTemplates.h"
#include "content/EffectTemplates.h"
#include "content/CanvasPanels.h"
#include "content/DiamondTemplates.h"
#include "content/DialogueGroups.h"
#include "content/MainScene.h"
#include "content/MiningTemplates.h"
#include "content/MonsterTemplates.h"
#include "content/RelicContent.h"
#include "content/RelicWeaponTemplates.h"
#include "content/SpaceScene.h"
#include "content/StandInTemplates.h"
#include "content/UpgradeTreeTemplates.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Runtime.h"

void RegisterGameScenes(Runtime& runtime)
{
    RegisterBattleTemplates();
    RegisterCanvasTemplates();
    RegisterDialogueGroups();
    RegisterMonsterTemplates();
    RegisterEffectTemplates();
    RegisterSpaceTemplates();
    RegisterWeaponTemplates();
    RegisterRelicWeaponTemplates();
    RegisterStandInTemplates();
    RegisterRelicAssets();
    RegisterRelicBootyPanel();
    RegisterMiningTemplates();
    RegisterDiamondTemplates();
    RegisterUpgradeTreeTemplates();
    RegisterAdvertCanvas();
    // Passes the builder without calling it. Scene code such as AddEffectManager loads templates
    // by path, so these must be registered before the scene is built.
    runtime.RegisterScene("Main", BuildMainScene);
}
