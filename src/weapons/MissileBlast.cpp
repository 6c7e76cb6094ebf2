/*
 * Pops both sprites from 35% to full size within 0.27 s while they fade out over the full 0.45 s.
 */
#include "weapons/MissileBlast.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

void MissileBlast::Start()
{
    for (SpriteRenderer* part : {flash.get(), ring.get()}) {
        if (!part)
            continue;
        // Read before shrinking, as it is the size the tween returns to.
        const Vector3 full = part->transform().localScale;
        part->transform().localScale = full * 0.35f;
        Tweens::Scale(part->transform(), full, life * 0.6f);
        Tweens::Fade(*part, 0, life).SetEase(Ease::InQuad);
    }
    Destroy(gameObject(), life);
}
