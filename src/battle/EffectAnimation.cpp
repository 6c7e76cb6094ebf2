/*
 * Starts an effect by scaling and playing its particle systems and tweening its sprites. The scale
 * is read once, in Start, so a copy has to be sized before that.
 */
#include "battle/EffectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"

#include <vector>

void EffectAnimation::Start()
{
    // Particles live in world units, so the effect's own scale is applied to them here.
    const float s = transform().lossyScale().y;
    std::vector<ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems) {
        system->startSize *= s;
        system->startSpeed *= s;
        system->shapeRadius *= s;
        system->gravity *= s;
        system->Play();
    }
    std::vector<SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) {
        Transform& t = sprite->transform();
        // No factor s here, because a sprite's transform already carries the effect's scale. With
        // the default values the growth ends at 0.2 s and the fade, running alongside it, at 0.25
        // s.
        Tweens::Scale(t, t.localScale * spriteGrowth, spriteGrowTime);
        Tweens::Fade(*sprite, 0, spriteFadeTime).SetDelay(spriteFadeDelay);
    }
}
