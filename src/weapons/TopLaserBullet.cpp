/*
 * Keeps a widening beam on its monster until the charge time is over, then strikes once and
 * destroys itself. Start places the beam at zero width, and Update does the rest, with struck
 * barring a second hit.
 */
#include "weapons/TopLaserBullet.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TopLaserBullet::Start()
{
    if (!lineRenderer)
        lineRenderer = gameObject().GetComponentInChildren<LineRenderer>();
    FollowTarget();
    SetWidth(0);
}

void TopLaserBullet::FollowTarget()
{
    // Without a monster the beam stays at its last position, where the flash then appears.
    if (const Monster* target = targetMonster.get())
        transform().SetPosition(target->transform().position());
}

void TopLaserBullet::SetWidth(float width)
{
    if (LineRenderer* line = lineRenderer.get())
        line->startWidth = line->endWidth = width;
}

void TopLaserBullet::Update()
{
    if (struck)
        return;
    SetWidth(widthPerSecond * timer);
    FollowTarget();
    timer += Time::deltaTime();
    if (timer <= chargeTime)
        return;
    struck = true;
    // A spike deals lifeMax, not the life left, so earlier damage does not matter.
    if (Monster* target = targetMonster.get(); target && !target->IsDead())
        target->Hitted(spike ? static_cast<float>(target->lifeMax) : damage);
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("topLaserHitEffect", transform().position() + Vector3(0, 0.5f, 0),
                                             Quaternion::identity());
    Destroy(gameObject());
}
