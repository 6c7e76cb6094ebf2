/*
 * Moves in a fixed direction and damages whatever it overlaps until its lifetime ends.
 */
#include "weapons/Shuriken.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Shuriken::Start()
{
    Destroy(gameObject(), lifeTime);
}

void Shuriken::FixedUpdate()
{
    transform().Translate(dir * (Time::deltaTime() * shurikenSpeed));
    // Hits are not remembered: a monster overlapped for four fixed steps takes 4 * 0.25 = 1
    // damage.
    for (Monster* m : MonsterManager::monstersNear(transform().position(), hitRadius, MonsterManager::Scope::all))
        m->Hitted(damage);
}

void Shuriken::Update()
{
    if (Transform* t = blade.get())
        t->localRotation = t->localRotation * Quaternion::Euler(0, 0, spinSpeed * Time::deltaTime());
}
