/*
 * Spawns effects by name and deals hits to monsters and the base, then steps frames and checks
 * which effects and damage numbers are on show. Direct calls to EffectManager cover placement,
 * lifetime, caps and refused names; hits through Monster and Base cover what a battle starts. The
 * options, templates and prefab path are shared state, so a test sets them after Load or Land and
 * before the hits they must affect.
 */
#include "battle/DamageValueText.h"
#include "battle/EffectAnimation.h"
#include "battle/EffectManager.h"
#include "battle/RoundDamageEffect.h"
#include "LevelFileFixture.h"
#include "options/OptionsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <map>

namespace {

class EffectTest : public LandingFixture {
protected:
    void TearDown() override
    {
        // The path is static and one test points it at a missing prefab, so it is put back before
        // the next test runs.
        DamageValueText::prefabPath = "Prefab/DamageValueText";
        LandingFixture::TearDown();
    }
    // Live effects by name.
    static std::map<std::string, int> Effects()
    {
        std::map<std::string, int> shown;
        // A name not yet in the map starts at 0, so two live copies give 2, and an absent effect
        // has no entry.
        for (EffectAnimation* effect : FindObjectsOfType<EffectAnimation>())
            ++shown[effect->gameObject().name];
        return shown;
    }
    static size_t Numbers() { return FindObjectsOfType<DamageValueText>().size(); }
};

TEST_F(EffectTest, EveryNamedEffectIsPlacedTurnedScaledAndTimedByItsName)
{
    Load();
    OptionsManager::audioVolumeValue = 0.4f;
    struct Case {
        const char* name;
        float lift;
        bool flat;
        float scale; // 0: the template's own
        float lifetime;
    };
    // The 0.375 of missileExplosion is half the blast radius, as the next test checks, so this row
    // holds only while the radius is 0.75.
    const Case cases[] = {
        {"bulletHit", 0, false, 0.5f, 2},        {"deadBodyPieces", 0, false, 0, 5},
        {"bodyBloodMark", 0, false, 0, 5},       {"missileExplosion", 0, true, 0.375f, 5},
        {"lightningFenceHit", 0.35f, false, 0.2f, 2}, {"lightningChainHit", 0.35f, false, 1, 1},
        {"mushRoomExplosion", 0, false, 0.5f, 5}, {"stunedMissileExplosion", 0, false, 0.25f, 5},
        {"topLaserHitEffect", 0, false, 0.3f, 3}, {"shipLandedEffect", 0, false, 1, 5},
        {"baseHittedEffect", 0, false, 1, 5},     {"digOutEffect", 0, false, 1, 5},
        {"baseExplosionEffect", 0, false, 1, 5},  {"monsterBombExplosionEffect", 0, false, 0.3f, 5},
        {"teslaTowerHitEffect", 0, true, 0.8f, 5},
    };
    const Vector3 at(1, 0, 2);
    const Quaternion turn = Quaternion::Euler(0, 30, 0);
    for (const Case& c : cases) {
        GameObject* effect = EffectManager::instance->SpawnEffect(c.name, at, turn);
        ASSERT_NE(effect, nullptr) << c.name;
        Handle<GameObject> handle = effect;
        const Transform& t = effect->transform();
        EXPECT_EQ(t.position(), at + Vector3(0, c.lift, 0)) << c.name;
        const Quaternion expected = c.flat ? Quaternion::Euler(-90, 0, 0) : turn;
        // A quaternion and its negative are the same turn, so the dot product may be 1 or -1; its
        // absolute value accepts both.
        EXPECT_NEAR(std::abs(Quaternion::Dot(t.rotation(), expected)), 1, 1e-5f) << c.name;
        if (c.scale > 0) {
            EXPECT_EQ(t.localScale, Vector3::one() * c.scale) << c.name;
        }
        std::vector<AudioSource*> sounds;
        effect->GetComponentsInChildren(sounds, true);
        for (AudioSource* sound : sounds)
            EXPECT_FLOAT_EQ(sound->volume, 0.4f) << c.name;
        runtime->Frame(frame);
        std::vector<ParticleSystem*> particles;
        effect->GetComponentsInChildren(particles, true);
        int alive = 0;
        for (ParticleSystem* system : particles)
            alive += system->particleCount();
        std::vector<SpriteRenderer*> sprites;
        effect->GetComponentsInChildren(sprites, true);
        EXPECT_GT(alive + static_cast<int>(sprites.size()), 0) << c.name << " shows something";
        // The two runs bracket the lifetime: a 2 second effect must still be there after 1.9
        // seconds plus the frame above, and be gone 0.2 seconds later.
        RunSeconds(c.lifetime - 0.1f);
        EXPECT_TRUE(handle) << c.name;
        RunSeconds(0.2f);
        EXPECT_FALSE(handle) << c.name << " lives " << c.lifetime << " s";
    }
}

TEST_F(EffectTest, TheMissileExplosionGrowsWithTheBlastRadius)
{
    Load();
    for (int level : {0, 5, 20}) {
        DataManager::missileRadiusLevel = level;
        // Read after the level is set, since the expected scale has to follow the level of this
        // pass.
        const float radius = DataManager::getCurrentValueByString("missileRadius");
        GameObject* effect = EffectManager::instance->SpawnEffect("missileExplosion", {}, Quaternion::identity());
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->transform().localScale.x, radius * 0.5f) << "level " << level;
    }
}

TEST_F(EffectTest, AnUnknownNameCreatesNothing)
{
    Load();
    const size_t before = FindObjectsOfType<EffectAnimation>().size();
    // A longer name and one with another capital must fail as well: names match exactly.
    for (const char* name : {"", "bulletHitEffect", "BulletHit", "nothing"})
        EXPECT_EQ(EffectManager::instance->SpawnEffect(name, {}, Quaternion::identity()), nullptr) << name;
    EXPECT_EQ(FindObjectsOfType<EffectAnimation>().size(), before);
}

TEST_F(EffectTest, TheOptionsSwitchEffectsAndNumbersApart)
{
    struct Case {
        bool effectOn;
        bool damageValueTextOn;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        // With the gun locked, its bullets add no hits or numbers to those counted below.
        DataManager::weaponGunUnlocked = false;
        Land();
        OptionsManager::effectOn = c.effectOn;
        OptionsManager::damageValueTextOn = c.damageValueTextOn;
        Monster& slime = Spawn("slime", {3, 0, 0});
        // The first hit leaves the slime alive and the second kills it: two numbers in all, since
        // the base's hit makes none.
        slime.Hitted(1);
        slime.Hitted(100);
        Base::instance->Hitted(0.3f);
        runtime->Frame(frame);
        const auto shown = Effects();
        const std::string what = std::string("effects ") + (c.effectOn ? "on" : "off") + ", numbers " +
                                 (c.damageValueTextOn ? "on" : "off");
        EXPECT_EQ(Numbers(), c.damageValueTextOn ? 2u : 0u) << what;
        // The kill gives the first two effects, the base's hit the third; count() guards at(),
        // which throws for an absent name.
        for (const char* name : {"deadBodyPieces", "bodyBloodMark", "baseHittedEffect"})
            EXPECT_EQ(shown.count(name) ? shown.at(name) : 0, c.effectOn ? 1 : 0) << what << ": " << name;
    }
}

TEST_F(EffectTest, AFloodOfOneEffectOrOfNumbersStopsAtTheCapAndTheNextFrameRetiresTheOldest)
{
    DataManager::weaponGunUnlocked = false;
    Land();
    OptionsManager::effectOn = OptionsManager::damageValueTextOn = true;
    const size_t cap = EffectManager::liveCopiesPerName;
    auto spark = [] { return Handle<GameObject>(EffectManager::instance->SpawnEffect("bulletHit", {0, 0, 2}, Quaternion::identity())); };
    std::vector<Handle<GameObject>> sparks;
    // Ten more than the cap are asked for within one frame, so exactly cap handles may be true
    // afterwards.
    for (size_t i = 0; i < cap + 10; ++i)
        sparks.push_back(spark());
    EXPECT_EQ(static_cast<size_t>(std::count_if(sparks.begin(), sparks.end(), [](const auto& h) { return bool(h); })), cap)
        << "a frame makes no copy its own copies would retire unseen";
    EffectManager::instance->SpawnEffect("lightningChainHit", {0, 0, 2}, Quaternion::identity());
    runtime->Frame(frame);
    EXPECT_EQ(Effects().at("bulletHit"), static_cast<int>(cap));
    EXPECT_EQ(EffectManager::instance->LiveCopies("bulletHit"), cap);
    // If the flood had pushed out its own oldest copies, this handle would be false; the late
    // requests are the ones that gave way.
    EXPECT_TRUE(sparks.front()) << "the frame's first copies show";
    EXPECT_EQ(Effects().at("lightningChainHit"), 1) << "another effect keeps its own count";
    // The frame has moved on, so this request is granted and the oldest copy goes, leaving the
    // count at the cap.
    const Handle<GameObject> next = spark();
    runtime->Frame(frame);
    EXPECT_TRUE(next) << "a later frame's copy shows";
    EXPECT_FALSE(sparks.front()) << "and the oldest made room";
    EXPECT_EQ(EffectManager::instance->LiveCopies("bulletHit"), cap);

    Monster& brute = Spawn("brute", {0, 0, 3});
    brute.lifeCurrent = 1e9f;
    auto numbers = [] {
        std::vector<std::string> shown;
        // The checks on front() and back() rely on the search listing numbers in the order they
        // were made.
        for (DamageValueText* number : FindObjectsOfType<DamageValueText>())
            shown.push_back(number->textMesh->text);
        return shown;
    };
    // Hit i deals i + 1, so the text tells which hit a number belongs to: the first reads 1 and
    // the last one shown reads the limit.
    for (size_t i = 0; i < DamageValueText::liveLimit + 5; ++i)
        brute.Hitted(static_cast<float>(i + 1));
    EXPECT_EQ(numbers().size(), DamageValueText::liveLimit) << "no number is made past the cap";
    runtime->Frame(frame);
    std::vector<std::string> shown = numbers();
    ASSERT_EQ(shown.size(), DamageValueText::liveLimit);
    EXPECT_EQ(shown.front(), "1") << "the frame's first hits show";
    EXPECT_EQ(shown.back(), DamageValueText::Format(static_cast<float>(DamageValueText::liveLimit)));
    brute.Hitted(0.5f);
    runtime->Frame(frame);
    shown = numbers();
    ASSERT_EQ(shown.size(), DamageValueText::liveLimit);
    EXPECT_EQ(shown.back(), "0.5") << "a later frame's hit shows";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "1"), 0) << "and the first hit's number made room";
}

TEST_F(EffectTest, TheBattleShowsItsHitsKillsAndTheBaseFalling)
{
    Land();
    OptionsManager::effectOn = true;
    Spawn("slime", {3, 0, 0});
    // The gun is not locked in this test, so its own bullets must start the effects.
    ASSERT_TRUE(RunUntil([] { return Effects().count("bulletHit") > 0; }, 5)) << "a gun bullet hits";
    ASSERT_TRUE(RunUntil([] { return Effects().count("deadBodyPieces") > 0; }, 5)) << "and kills";
    EXPECT_EQ(Effects().count("bodyBloodMark"), 1u);
    Base::instance->Dead();
    runtime->Frame(frame);
    EXPECT_EQ(Effects().count("baseExplosionEffect"), 1u);
}

TEST_F(EffectTest, ADamageNumberShowsTheHitAboveTheBattleAndLivesEightTenthsOfASecond)
{
    DataManager::weaponGunUnlocked = false;
    Land();
    OptionsManager::damageValueTextOn = true;
    struct Case {
        float damage;
        const char* shown;
    };
    // Short decimals keep their digits, whole values get no point, and a large value must not turn
    // into an exponent, as a plain %g would give 1.23457e+06.
    for (const Case c : {Case{1.5f, "1.5"}, Case{20, "20"}, Case{0.1f, "0.1"}, Case{1234567, "1234567"}}) {
        Monster& brute = Spawn("brute", {0, 0, 3});
        brute.lifeCurrent = 1e9f;
        brute.Hitted(c.damage);
        std::vector<DamageValueText*> numbers = FindObjectsOfType<DamageValueText>();
        ASSERT_EQ(numbers.size(), 1u);
        Handle<GameObject> number = &numbers[0]->gameObject();
        // For a monster at (0, 0, 3) this is (0, 0.2, 4). It is worked out before time runs, as
        // the monster may walk on.
        const Vector3 expected = brute.transform().position() + Vector3(0, 0.2f, 0) + Vector3(0, 0, 1);
        EXPECT_EQ(number->transform().position(), expected);
        const TextMesh& label = *numbers[0]->textMesh;
        EXPECT_EQ(label.text, c.shown);
        EXPECT_EQ(label.sortingOrder, 99);
        // The checks follow the number's age: full size at 0.3 s, fading at 0.65, still there at
        // 0.75 and gone at 0.9.
        RunSeconds(0.3f);
        EXPECT_GT(number->transform().position().y, expected.y) << "it rises";
        EXPECT_NEAR(number->transform().localScale.x, 1, 1e-4f);
        RunSeconds(0.35f);
        ASSERT_TRUE(number);
        EXPECT_LT(label.color.a, 0.9f) << "it fades as it shrinks";
        RunSeconds(0.1f);
        ASSERT_TRUE(number);
        RunSeconds(0.15f);
        EXPECT_FALSE(number);
        Destroy(brute.gameObject());
        runtime->Frame(frame);
    }
}

TEST_F(EffectTest, AMissingTemplateIsLoggedOnceAndTheHitStillCounts)
{
    DataManager::weaponGunUnlocked = false;
    Land();
    OptionsManager::effectOn = true;
    OptionsManager::damageValueTextOn = true;
    // A null template and a path with no prefab break the effect and the number separately, so
    // that each must report its own missing piece.
    EffectManager::instance->deadBodyPieces = nullptr;
    DamageValueText::prefabPath = "Prefab/NoDamageNumberHere";
    // Sums the running total and the gold already written to wave records, so a kill is found
    // wherever it is booked.
    auto gold = [] {
        float total = MonsterManager::instance->monsterValueTotal;
        for (const WaveDataSettlement& record : MonsterManager::instance->waveDataSettlementList)
            total += static_cast<float>(record.goldFromMonster);
        return total;
    };
    const float goldBefore = gold();
    SetLogQuiet(false);
    ::testing::internal::CaptureStderr();
    // The second pass misses the same two templates again and must add no second message.
    for (int i = 0; i < 2; ++i) {
        Monster& slime = Spawn("slime", {3, 0, static_cast<float>(i)});
        slime.Hitted(1);
        EXPECT_FLOAT_EQ(slime.lifeCurrent, static_cast<float>(slime.lifeMax) - 1);
        slime.Hitted(100);
        EXPECT_TRUE(slime.IsDead());
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    SetLogQuiet(true);
    EXPECT_EQ(Count(log, "deadBodyPieces"), 1) << log;
    EXPECT_EQ(Count(log, "Prefab/NoDamageNumberHere"), 1) << log;
    EXPECT_EQ(Effects().count("bodyBloodMark") ? Effects().at("bodyBloodMark") : 0, 2) << "the other effect still shows";
    // A slime pays 1 gold here, so two kills add 2; the missing template must not stop the
    // payment.
    EXPECT_FLOAT_EQ(gold() - goldBefore, 2) << "both kills paid";
}

TEST_F(EffectTest, ARoundDamageRingGrowsToItsRadiusThenFadesAndGoes)
{
    Load();
    GameObject& ring = Scene::Active()->CreateObject("Ring");
    // The sprite hangs on a child, so the fade has to reach the objects below the ring.
    SpriteRenderer& sprite = Scene::Active()->CreateObject("Sprite", &ring.transform()).AddComponent<SpriteRenderer>();
    Handle<GameObject> handle = &ring;
    ring.AddComponent<RoundDamageEffect>().UpdateScale(2.5f);
    EXPECT_EQ(ring.transform().localScale, Vector3::one() * 2.5f);
    // The run times add up to 0.95, 1.5 and 2.1 seconds: opaque, partly faded, gone.
    RunSeconds(0.95f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1) << "it holds for a second";
    RunSeconds(0.55f);
    EXPECT_GT(sprite.color.a, 0.1f);
    EXPECT_LT(sprite.color.a, 0.9f);
    RunSeconds(0.6f);
    EXPECT_FALSE(handle);
}

} // namespace
