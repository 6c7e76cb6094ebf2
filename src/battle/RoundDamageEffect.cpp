/*
 * Sizes the ring and times its removal: UpdateScale starts the wait, then FadeOut runs by itself.
 */
#include "battle/RoundDamageEffect.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

void RoundDamageEffect::UpdateScale(float radius)
{
    transform().localScale = {radius, radius, radius};
    Invoke(&RoundDamageEffect::FadeOut, 1);
}

void RoundDamageEffect::FadeOut()
{
    if (SpriteRenderer* ring = gameObject().GetComponentInChildren<SpriteRenderer>(true))
        Tweens::Fade(*ring, 0, 1);
    // The delay equals the fade's length, and a ring without a sprite is still removed.
    Destroy(gameObject(), 1);
}
