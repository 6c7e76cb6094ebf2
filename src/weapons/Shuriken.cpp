/*
 * Moves a shuriken and damages what it touches on fixed steps, while the blade spins per frame.
 */
#include "weapons/Shuriken.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void Shuriken::Start()
{
    Destroy(gameObject(), lifeTime);
}

void Shuriken::FixedUpdate()
{
    transform().Translate(dir * (Time::deltaTime() * shurikenSpeed));
    // Past hits are not remembered: a monster overlapped for four steps takes 4 * 0.25 = 1 damage.
    for (Monster* m : MonsterManager::monstersNear(transform().position(), hitRadius, MonsterManager::Scope::all))
        m->Hitted(damage);
}

void Shuriken::Update()
{
    if (Transform* t = blade.get())
        t->localRotation = t->localRotation * Quaternion::Euler(0, 0, spinSpeed * Time::deltaTime());
}
