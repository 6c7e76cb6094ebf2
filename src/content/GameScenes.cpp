#include "content/GameScenes.h"

#include "content/BattleTemplates.h"
#include "content/DialogueGroups.h"
#include "content/MainScene.h"
#include "content/MonsterTemplates.h"
#include "content/WeaponTemplates.h"
#include "platform/Runtime.h"

void RegisterGameScenes(Runtime& runtime)
{
    RegisterBattleTemplates();
    RegisterDialogueGroups();
    RegisterMonsterTemplates();
    RegisterWeaponTemplates();
    runtime.RegisterScene("Main", BuildMainScene);
}
