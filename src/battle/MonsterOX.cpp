/*
 * Moves the ox along its fixed run direction, tells MonsterManager of each move so positions are
 * re-read, and times its departure.
 */
#include "battle/MonsterOX.h"

#include "battle/MonsterManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MonsterOX::OnStarted()
{
    Invoke(&MonsterOX::RunAway, runAwayTime);
}

void MonsterOX::Step()
{
    MonsterScaling();
    UpdateLifeSliderPos();
    transform().Translate(monsterRunDir * (Time::deltaTime() * 0.5f * speed * characterSpeed));
    MonsterManager::MonsterMoved();
}

void MonsterOX::RunAway()
{
    if (!IsDead())
        Leave();
}
