/*
 * Starts the growth and fade of both sprites together and schedules the object's removal for when
 * the fade ends.
 */
#include "weapons/MissileBlast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

void MissileBlast::Start()
{
    for (SpriteRenderer* part : {flash.get(), ring.get()}) {
        if (!part)
            continue;
        // The authored scale is the end size: growth from 35% takes 0.27 s of the 0.45.
        const Vector3 full = part->transform().localScale;
        part->transform().localScale = full * 0.35f;
        Tweens::Scale(part->transform(), full, life * 0.6f);
        Tweens::Fade(*part, 0, life).SetEase(Ease::InQuad);
    }
    Destroy(gameObject(), life);
}
