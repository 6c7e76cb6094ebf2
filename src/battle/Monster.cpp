/*
 * Runs a monster from creation to death. Awake fixes its strength for the current round and
 * creates the life bar, Start gives it a facing and random phases, and each fixed step then walks
 * or attacks. Damage enters through Hitted, including what the monster takes from its own melee
 * blow, and a fatal hit leads to Dead, which reports the value to MonsterManager. Attacks, slows
 * and stuns are sequences running beside the steps, and they share characterSpeed and the `dead`
 * flag with them.
 */
#include "battle/Monster.h"

#include "battle/Base.h"
#include "battle/DamageValueText.h"
#include "battle/EffectManager.h"
#include "battle/LifeSlider.h"
#include "battle/MonsterManager.h"
#include "weapons/WeaponKillTally.h"
#include "core/GameManager.h"
#include "options/AudioManager.h"
#include "options/OptionsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"
#include "relics/RelicManager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

Vector3 BasePosition()
{
    return Base::instance ? Base::instance->transform().position() : Vector3::zero();
}

// Life of round `round` for an authored life `L`, widened so that absurd templates cannot wrap.
int64_t RoundLife(int round, int32_t L)
{
    // Round 1 and rounds outside 2 to 5 keep the authored life. A life of 3 becomes 79 in round 2,
    // 700 in round 3, 8000 in round 4 and 160000 in round 5.
    int64_t life = L;
    switch (round) {
    case 2: life = 8LL * L + 55; break;
    case 3: life = 100LL * L + 400; break;
    case 4: life = 2000LL * L + 2000; break;
    case 5: life = 40000LL * L + 40000; break;
    default: break;
    }
    return life;
}

float SpriteWidth(const std::shared_ptr<Sprite>& sprite)
{
    return sprite ? sprite->size.x : 0.0f;
}

} // namespace

Vector3 Monster::dirToBase() const
{
    return (BasePosition() - transform().position()).normalized();
}

float Monster::distanceToBase() const
{
    return Vector3::Distance(transform().position(), BasePosition());
}

float Monster::lifePercent() const
{
    // RoundSetUp keeps lifeMax at 1 or more, so there is no division by zero after Awake.
    return lifeCurrent / static_cast<float>(lifeMax);
}

void Monster::Awake()
{
    // Must come before the check: it fills monsterSpriteRenderer, which a variant's MissingField
    // may inspect.
    RoundSetUp();
    CheckVariantFields();
}

void Monster::CheckVariantFields()
{
    const std::string missing = MissingField();
    if (missing.empty())
        return;
    variantReady = false;
    // One line per template, not one per copy of it.
    static std::set<std::string> reported;
    if (reported.insert(gameObject().name + "/" + missing).second)
        LogError("monster template \"" + gameObject().name + "\" lacks " + missing + "; it fights as a plain monster");
}

void Monster::OnEnable()
{
    MonsterManager::AddLiveMonster(*this);
}

void Monster::OnDisable()
{
    MonsterManager::RemoveLiveMonster(*this);
}

void Monster::RoundSetUp()
{
    monsterSpriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    SpriteRenderer* renderer = monsterSpriteRenderer.get();
    if (renderer) {
        level1Sprite = renderer->sprite;
        // Sprites are authored at 100 pixels per unit, so this is the texture height x 0.01.
        monsterHeight = renderer->transform().localScale.y * (level1Sprite ? level1Sprite->size.y : 0.0f);
    }
    // Without a MonsterManager the monster is set up as in round 1.
    const int round = MonsterManager::instance ? MonsterManager::instance->roundIndex : 1;
    const int64_t life = RoundLife(round, lifeMax);
    if (life < 1) {
        LogError("monster \"" + gameObject().name + "\" has lifeMax " + std::to_string(lifeMax) + ", which gives " +
                 std::to_string(life) + " in round " + std::to_string(round) + "; using 1");
    }
    // Brings the wide result back into 32 bits. An authored 60000 in round 5 gives 2400040000,
    // which is held at INT32_MAX.
    lifeMax = static_cast<int32_t>(std::clamp<int64_t>(life, 1, INT32_MAX));
    if (renderer && round >= 1 && round <= 5) {
        const bool levelTwo = (round == 2 || round == 4) && level2Sprite;
        float factor = 1;
        switch (round) {
        case 1: renderer->color = Color::White(); break;
        case 2: factor = 1.25f; break;
        case 3: renderer->color = Color(1, 0.8f, 0.8f, 1); factor = 1.3f; break;
        case 4: renderer->color = Color(1, 0.8f, 0.8f, 1); factor = 1.55f; break;
        case 5: renderer->color = Color(1, 0.5f, 0.5f, 1); factor = 1.6f; break;
        }
        if (levelTwo) {
            // The level-2 art shows at the level-1 width before the round's own growth.
            float w2 = SpriteWidth(level2Sprite);
            // With a level-1 width of 1 and a level-2 width of 2, round 2 scales by 1.25 * 0.5 =
            // 0.625, so the new art shows 1.25 wide. A missing or zero width skips the correction
            // and avoids a division by zero.
            if (w2 > 0 && SpriteWidth(level1Sprite) > 0)
                factor *= SpriteWidth(level1Sprite) / w2;
            renderer->sprite = level2Sprite;
        }
        renderer->transform().localScale *= factor;
    }
    lifeCurrent = static_cast<float>(lifeMax);

    // The bar isn't made a child of the monster. UpdateLifeSliderPos therefore has to carry it
    // along, and SetOwner lets it notice when the monster is gone.
    if (const GameObject* barTemplate = Resources::LoadTemplate("Prefab/LifeSlider")) {
        GameObject& bar = Instantiate(*barTemplate, transform().position() + Vector3(0, monsterHeight, 0),
                                      Quaternion::identity());
        lifeSlider = bar.GetComponent<LifeSlider>();
        if (LifeSlider* slider = lifeSlider.get()) {
            slider->SetOwner(gameObject());
            slider->GetSepataters(lifeMax);
            slider->UpdataValue(1);
            if (lifeMax <= 3)
                slider->SetScale(0.5f);
        }
    }
    avaliable = true;
}

void Monster::Start()
{
    // A random fraction of a full turn, so monsters created together don't breathe in step.
    scalingOffset = Random::value();
    if (SpriteRenderer* renderer = monsterSpriteRenderer.get()) {
        renderer->transform().localRotation =
            transform().position().x >= 0 ? Quaternion::identity() : Quaternion::Euler(0, 180, 0);
    }
    characterSpeed = 1;
    attackTimer = Random::value() * 0.5f;
    if (variantReady)
        OnStarted();
}

void Monster::FixedUpdate()
{
    // A variant whose template lacks a field skips its own Step, which could otherwise use that
    // field.
    if (variantReady)
        Step();
    else
        MonsterStep();
}

void Monster::MonsterStep()
{
    // Once the game is over, walking, attacking and the bar's movement stop together.
    if (GameManager::instance && GameManager::instance->thisGameState == GameState::gameOver)
        return;
    // The qualified call in the other branch bypasses virtual dispatch, so an incomplete variant
    // gets the common melee and not its override.
    if (variantReady)
        MeleeAttackMent();
    else
        Monster::MeleeAttackMent();
    UpdateLifeSliderPos();
}

void Monster::MeleeAttackMent()
{
    // The timer grows only within reach. With attackSpeed 1 and a head start of up to 0.5, the
    // first swing comes after about 0.5 to 1 s there, later ones about a second apart.
    if (distanceToBase() < 1) {
        attackTimer += Time::deltaTime() * attackSpeed;
        if (attackTimer > 1) {
            attackTimer = 0;
            StartSequence(AttackSequence());
        }
        return;
    }
    MoveToBase();
}

void Monster::MoveToBase()
{
    MonsterScaling();
    // A speed of 1 covers 0.5 units per second, 0.3 while slowed and 0.15 while stunned.
    transform().Translate(dirToBase() * (Time::deltaTime() * 0.5f * speed * characterSpeed));
    MonsterManager::MonsterMoved();
}

void Monster::MonsterScaling()
{
    // The phase is taken in double: at a game time of days, a float phase would jump by radians.
    const double p = Time::time() * scalingSpeed * characterSpeed + 2 * Mathf::PI * scalingOffset;
    // Width and height swing a quarter turn apart. With an amplitude of 0.1 both stay between 0.9
    // and 1.1, and the width peaks while the height passes 1.
    const float c = static_cast<float>(std::cos(p)), s = static_cast<float>(std::sin(p));
    transform().localScale = {1 + scalingAmplitude * c, 1 + scalingAmplitude * s, 1};
}

void Monster::UpdateLifeSliderPos()
{
    if (LifeSlider* slider = lifeSlider.get())
        slider->transform().SetPosition(transform().position() + Vector3(0, monsterHeight, 0));
}

Sequence Monster::AttackSequence()
{
    // Taken once per swing, so all three turns keep the same facing.
    const float y = transform().position().x > 0 ? 0.0f : 180.0f;
    auto turn = [this, y](float z) {
        if (SpriteRenderer* renderer = monsterSpriteRenderer.get())
            Tweens::LocalRotate(renderer->transform(), {0, y, z}, 0.1f);
    };
    turn(-30);
    co_await WaitForSeconds{0.2f};
    turn(30);
    co_await WaitForSeconds{0.1f};
    // The blow lands 0.3 s into a swing that lasts 0.7 s in all.
    if (Base::instance)
        Base::instance->Hitted(0.3f);
    // The damage thrown back takes the normal hit path, so it can kill the monster; a value of 0
    // costs it no life.
    Hitted(RelicManager::Held().bronzeScalesDamageBackValue());
    co_await WaitForSeconds{0.2f};
    turn(0);
    co_await WaitForSeconds{0.2f};
}

void Monster::Hitted(float damage)
{
    // Called ahead of the guards, so even an ignored hit begins here. A kill is reported later in
    // the same call.
    WeaponKillTally::HitBegins();
    if (dead || damage == 0 || (variantReady && !Hittable()))
        return;
    const RelicManager& relics = RelicManager::Held();
    // The exact comparison works because full life divides a float by the same float. Only a
    // monster at full life gets the stun and the multiplied damage.
    if (lifePercent() == 1 && relics.hammerCount >= 1) {
        Stuned();
        damage *= relics.hammerDamageMultiplier();
    }
    lifeCurrent -= damage;
    // The relic's threshold is a share of full life: at 0.1, a monster with 80 life dies once 8 or
    // less remain.
    if (lifePercent() <= relics.anchorKillPercentValue() || lifeCurrent <= 0) {
        lifeCurrent = 0;
        WeaponKillTally::MonsterKilled();
        Dead();
    }
    if (LifeSlider* slider = lifeSlider.get())
        slider->UpdataValue(lifePercent());
    if (OptionsManager::damageValueTextOn)
        SpawnDamageNumber(damage);
}

void Monster::SpawnDamageNumber(float damage) const
{
    // This frame's numbers already fill the cap: one more would retire one of them unseen.
    if (!DamageValueText::live.HasRoom())
        return;
    const GameObject* prefab = Resources::LoadTemplate(DamageValueText::prefabPath);
    if (!prefab)
        return;
    // The push points away from the world origin: a monster at (3, 4, 0) gets its number at (3.6,
    // 5, 0).
    const Vector3 here = transform().position();
    // One unit farther out from the centre than the monster, so the number doesn't cover it.
    GameObject& number = Instantiate(*prefab, here + Vector3(0, 0.2f, 0) + here.normalized(), Quaternion::identity());
    DamageValueText::live.Admit(number);
    if (DamageValueText* text = number.GetComponent<DamageValueText>())
        text->SetText(damage);
}

void Monster::Leave()
{
    // Setting `dead` here makes Hitted and Dead return early for the rest of the frame, so a
    // monster that has left can't pay out as well.
    dead = true;
    avaliable = false;
    Destroy(gameObject());
    if (LifeSlider* slider = lifeSlider.get())
        slider->UpdataValue(0);
}

void Monster::ShowSprite(bool shown)
{
    if (SpriteRenderer* renderer = monsterSpriteRenderer.get())
        renderer->gameObject().SetActive(shown);
}

void Monster::Slowed()
{
    if (!stuned)
        StartSequence(SlowSequence());
}

Sequence Monster::SlowSequence()
{
    characterSpeed = 0.6f;
    co_await WaitForSeconds{0.5f};
    characterSpeed = 1;
}

void Monster::Stuned()
{
    // An older stun left running would end the new one early: stunned at 0 s and again at 1 s, the
    // monster would be released at 1.5 s and not at 2.5 s.
    if (stunSequence != 0)
        StopSequence(stunSequence);
    stunSequence = StartSequence(StunSequence());
}

Sequence Monster::StunSequence()
{
    stuned = true;
    characterSpeed = 0.3f;
    co_await WaitForSeconds{1.5f};
    stuned = false;
    characterSpeed = 1;
}

void Monster::Dead()
{
    // Keeps the effects, the payment and the multiplication of monsterValue below to a single run.
    if (dead)
        return;
    dead = true;
    avaliable = false;
    Destroy(gameObject());
    if (EffectManager* effects = EffectManager::instance) {
        effects->SpawnEffect("deadBodyPieces", transform().position(), transform().rotation());
        effects->SpawnEffect("bodyBloodMark", transform().position(), transform().rotation());
    }
    monsterValue *= RelicManager::Held().monsterValueMulplier();
    if (MonsterManager::instance)
        MonsterManager::instance->MonsterDead(transform().position(), monsterValue);
    AudioManager::PlayClips("monsterDeadBody", 0.5f);
}
