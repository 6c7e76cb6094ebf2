/*
 * Runs a plane's short life on timers set in Awake: it fades in for 1 s, fires until FadeOut at 6
 * s, and is removed at 7 s. The `working` flag opens and closes the firing window between those
 * moments. Only the child sprite moves vertically; the plane's own transform stays put, and shots
 * and target searches start from there.
 */
#include "weapons/FighterPlane.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "options/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "weapons/Bullet.h"

void FighterPlane::Awake()
{
    planeSpriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>();
    working = false;
    if (SpriteRenderer* sprite = planeSpriteRenderer.get()) {
        // The sprite starts 5 units up and fully transparent, so the two tweens bring it down into
        // view.
        sprite->transform().localPosition = Vector3(0, arrivalHeight, 0);
        sprite->color = Color(1, 1, 1, 0);
        Tweens::LocalMoveY(sprite->transform(), 0, fadeTime);
        Tweens::Color(*sprite, Color::White(), fadeTime);
    }
    AudioManager::PlayClip("fighterPlane");
    StartSequence(StartWorking());
    Invoke(&FighterPlane::FadeOut, stayTime);
}

Sequence FighterPlane::StartWorking()
{
    // Firing waits for the same time as the tweens, so no shot leaves before the plane has
    // arrived.
    co_await WaitForSeconds{fadeTime};
    working = true;
}

void FighterPlane::Start()
{
    if (transform().position().x > 0) {
        if (SpriteRenderer* sprite = planeSpriteRenderer.get())
            sprite->transform().localRotation = Quaternion::Euler(0, 180, 0) * sprite->transform().localRotation;
    }
}

void FighterPlane::FixedUpdate()
{
    if (!working)
        return;
    // At 8 per second the timer reaches 1 after 0.125 s. It keeps filling while no monster is in
    // view, so the first one to appear is shot at in that same step.
    timer += Time::deltaTime() * fireRate;
    if (timer >= 1 && MonsterManager::AnyMonsterInView()) {
        timer = 0;
        Fire();
    }
}

void FighterPlane::Fire()
{
    Monster* target = MonsterManager::cloestMonster(transform().position());
    const GameObject* bullet = Resources::LoadTemplate("Bullets/gunBullet");
    // The timer has already been reset, so a shot that fails here costs a full interval.
    if (!target || !bullet)
        return;
    GameObject& shot = Instantiate(*bullet, transform().position(), Quaternion::identity());
    if (Bullet* b = shot.GetComponent<Bullet>()) {
        b->bulletFromPlane = true;
        b->targetMonster = target;
    }
}

void FighterPlane::FadeOut()
{
    // Cleared first, so the plane does not shoot while it climbs away.
    working = false;
    if (SpriteRenderer* sprite = planeSpriteRenderer.get()) {
        Tweens::LocalMoveY(sprite->transform(), arrivalHeight, fadeTime);
        Tweens::Color(*sprite, Color(1, 1, 1, 0), fadeTime);
    }
    Destroy(gameObject(), fadeTime);
}
