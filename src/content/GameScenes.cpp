#include "content/GameScenes.h"

#include "content/BattleTemplates.h"
#include "content/EffectTemplates.h"
#include "content/MainScene.h"
#include "content/MiningTemplates.h"
#include "content/MonsterTemplates.h"
#include "content/UpgradeTreeTemplates.h"
#include "content/WeaponTemplates.h"
#include "platform/Runtime.h"

void RegisterGameScenes(Runtime& runtime)
{
    RegisterBattleTemplates();
    RegisterMonsterTemplates();
    RegisterEffectTemplates();
    RegisterWeaponTemplates();
    RegisterMiningTemplates();
    RegisterUpgradeTreeTemplates();
    runtime.RegisterScene("Main", BuildMainScene);
}
