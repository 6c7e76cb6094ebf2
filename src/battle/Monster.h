#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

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
    // Start operation: breathing phase, facing side and a random head start of the melee timer,
    // then the variant's own start.
    void Start() override;
    // Every fixed step: the variant's step operation (the common one for a plain monster).
    void FixedUpdate() override;
    // Walks towards the base, or attacks it about once a second once within 1 unit.
    virtual void MeleeAttackMent();
    // Takes `damage` life (weapons and the monster's own melee hit); dies at 0. Ignored while the
    // variant says it can't be hit.
    void Hitted(float damage);

    void MoveToBase();
    void MonsterScaling();
    void UpdateLifeSliderPos();
    // Walking at 60 % for 0.5 s; ignored while stunned.
    void Slowed();
    // Walking at 30 % for 1.5 s; a new stun replaces a running one.
    void Stuned();
    // Destroys the monster and pays its value through the wave director, once.
    void Dead();

protected:
    // Runs once after the common start operation; the default does nothing.
    virtual void OnStarted() {}
    // The step operation, every fixed step; the default is the common MonsterStep().
    virtual void Step() { MonsterStep(); }
    // Whether hits count right now; the default is always.
    virtual bool Hittable() const { return true; }
    // The first field this variant needs that its template lacks, or "" when it has them all.
    // A template that lacks one is logged once and the monster fights as a plain one.
    virtual std::string MissingField() const { return {}; }

    // The common step: unless the game is over, walk or attack, then keep the life bar above.
    void MonsterStep();
    // Leaves the battle without paying gold: removed at the end of the frame, its bar emptied.
    void Leave();
    // Shows or hides the object that carries the sprite.
    void ShowSprite(bool shown);

private:
    friend class MonsterManager;

    void RoundSetUp();
    void CheckVariantFields();
    void SpawnDamageNumber(float damage) const;
    Sequence AttackSequence();
    Sequence SlowSequence();
    Sequence StunSequence();

    bool dead = false;
    // False when the template lacks a field the variant needs: it then fights as a plain monster.
    bool variantReady = true;
    SequenceId stunSequence = 0;
    // Where the wave director's live list holds this monster while it is active.
    uint64_t liveTicket = 0;
};
