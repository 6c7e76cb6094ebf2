/*
 * Sizes a ring, then leaves a delayed call to fade it and remove its object.
 */
#include "battle/RoundDamageEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"

void RoundDamageEffect::UpdateScale(float radius)
{
    transform().localScale = {radius, radius, radius};
    Invoke(&RoundDamageEffect::FadeOut, 1);
}

void RoundDamageEffect::FadeOut()
{
    if (SpriteRenderer* ring = gameObject().GetComponentInChildren<SpriteRenderer>(true))
        Tweens::Fade(*ring, 0, 1);
    // The delay matches the fade; a shorter one would cut it off.
    Destroy(gameObject(), 1);
}
