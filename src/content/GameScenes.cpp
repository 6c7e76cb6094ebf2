#include "content/GameScenes.h"

#include "content/BattleTemplates.h"
#include "content/EffectTemplates.h"
#include "content/MainScene.h"
#include "content/MonsterTemplates.h"
#include "content/WeaponTemplates.h"
#include "platform/Runtime.h"

void RegisterGameScenes(Runtime& runtime)
{
    RegisterBattleTemplates();
    RegisterMonsterTemplates();
    RegisterEffectTemplates();
    RegisterWeaponTemplates();
    runtime.RegisterScene("Main", BuildMainScene);
}
