/*
 * Takes a digging monster through three states in one direction: walking hidden, surfacing in
 * place, then fighting as a common monster. Step picks the behaviour by state, and the DigOut
 * sequence makes the last change.
 */
#include "battle/MonsterDig.h"

#include "battle/EffectManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MonsterDig::OnStarted()
{
    // Awake has already marked the monster as available, so this has to undo it.
    ShowSprite(false);
    avaliable = false;
}

void MonsterDig::Step()
{
    switch (thisDigMonsterState) {
    case DigMonsterState::digging:
        MonsterStep();
        if (distanceToBase() < digOutDistance) {
            // Changed before the sequence starts, so the next fixed step can't start a second one.
            thisDigMonsterState = DigMonsterState::diggingOut;
            StartSequence(DigOut());
        }
        break;
    case DigMonsterState::diggingOut:
        break;
    case DigMonsterState::moveOnGround:
        MonsterStep();
        break;
    }
}

Sequence MonsterDig::DigOut()
{
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("digOutEffect", transform().position(), Quaternion::identity());
    co_await WaitForSeconds{digOutTime};
    thisDigMonsterState = DigMonsterState::moveOnGround;
    ShowSprite(true);
    avaliable = true;
}

bool MonsterDig::Hittable() const
{
    return thisDigMonsterState == DigMonsterState::moveOnGround;
}

std::string MonsterDig::MissingField() const
{
    return monsterSpriteRenderer ? std::string() : "a sprite to hide underground";
}
