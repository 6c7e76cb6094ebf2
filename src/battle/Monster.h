#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Sprite.h"
#include "platform/Vector3.h"

#include <cstdint>
#include <memory>

class LifeSlider;
class SpriteRenderer;

// The common monster: created outside the gun range, it walks straight at the base with a
// breathing wobble, hits the base in melee within 1 unit, can be slowed and stunned, and dies
// into gold. Its strength follows the round it was created in. Variants override the virtual
// steps below and keep the rest.
class Monster : public ComponentOf<Monster> {
public:
    int32_t lifeMax = 3;
    float speed = 1;
    float lifeCurrent = 0;
    Handle<LifeSlider> lifeSlider;
    float attackTimer = 0;
    float scalingSpeed = 10;
    float scalingAmplitude = 0.1f;
    float scalingOffset = 0;
    // Height of the sprite in world units; the life bar floats this far above the monster.
    float monsterHeight = 0;
    Handle<SpriteRenderer> monsterSpriteRenderer;
    std::shared_ptr<Sprite> level1Sprite;
    // The look of rounds 2 and 4.
    std::shared_ptr<Sprite> level2Sprite;
    // Changed by slows and stuns; scales walking and breathing.
    float characterSpeed = 1;
    float attackSpeed = 1;
    bool stuned = false;
    float monsterValue = 1;
    // Targetable by the weapons (counts as in view when inside the gun range).
    bool avaliable = false;

    Vector3 dirToBase() const;
    float distanceToBase() const;
    float lifePercent() const;
    // True from the moment the monster died; hits on it are ignored from then on.
    bool IsDead() const { return dead; }

    // Round set-up: life, sprite, colour and size of the current round, and the life bar.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Start operation: breathing phase, facing side and a random head start of the melee timer.
    void Start() override;
    // Step operation, every fixed step: walks or attacks and keeps the life bar above it.
    void FixedUpdate() override;
    // Walks towards the base, or attacks it about once a second once within 1 unit.
    virtual void MeleeAttackMent();
    // Takes `damage` life (weapons and the monster's own melee hit); dies at 0.
    virtual void Hitted(float damage);

    void MoveToBase();
    void MonsterScaling();
    void UpdateLifeSliderPos();
    // Walking at 60 % for 0.5 s; ignored while stunned.
    void Slowed();
    // Walking at 30 % for 1.5 s; a new stun replaces a running one.
    void Stuned();
    // Destroys the monster and pays its value through the wave director, once.
    void Dead();

private:
    void RoundSetUp();
    Sequence AttackSequence();
    Sequence SlowSequence();
    Sequence StunSequence();

    bool dead = false;
    SequenceId stunSequence = 0;
};
