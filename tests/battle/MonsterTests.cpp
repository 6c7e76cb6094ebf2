/*
 * Covers a single monster and its life bar: the values a round gives it at spawn, its walk and
 * attack, slows and stuns, and how the bar follows its life. The round is read when a monster
 * spawns, so tests set roundIndex first. A hit moves the bar's green part at once, while the trail
 * lifeSlow slides after it for a second. Bar positions are local x values, 0 for full life and
 * -LifeSlider::travel for none.
 */
#include "battle/LifeSlider.h"
#include "battle/Monster.h"
#include "../content/LandingFixture.h"
#include "economy/ColorManagerPalette.h"
#include "engine/app/WindowSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MonsterTest : public LandingFixture {};

TEST_F(MonsterTest, TheRoundSetsLifeLookAndSize)
{
    Load();
    struct Case {
        int round;
        int32_t life;
        bool levelTwo;
        Color color;
        float scale;
    };
    const Color authored = Color::White();
    // With an authored life of 3 these values agree with 55 + 8 * 3 = 79 in round 2, 400 + 100 * 3
    // = 700 in round 3 and 40000 + 40000 * 3 = 160000 in round 5. Round 6 is back to the authored
    // life, sprite, colour and size.
    const Case cases[] = {
        {1, 3, false, Color(1, 1, 1, 1), 1},          {2, 79, true, authored, 1.25f},
        {3, 700, false, Color(1, 0.8f, 0.8f, 1), 1.3f}, {4, 8000, true, Color(1, 0.8f, 0.8f, 1), 1.55f},
        {5, 160000, false, Color(1, 0.5f, 0.5f, 1), 1.6f}, {6, 3, false, authored, 1},
    };
    for (const Case& c : cases) {
        // Has to come before Spawn; a monster that already exists keeps the values of its round.
        MonsterManager::instance->roundIndex = c.round;
        Monster& slime = Spawn("slime", {2, 0, 2});
        SpriteRenderer& sprite = *slime.monsterSpriteRenderer;
        EXPECT_EQ(slime.lifeMax, c.life) << "round " << c.round;
        EXPECT_FLOAT_EQ(slime.lifeCurrent, static_cast<float>(c.life));
        EXPECT_EQ(sprite.sprite == slime.level2Sprite, c.levelTwo) << "round " << c.round;
        EXPECT_EQ(sprite.color, c.color) << "round " << c.round;
        // slime1 and slime2 are drawn at the same width, so only the round's factor shows.
        EXPECT_NEAR(sprite.transform().localScale.y, c.scale, 1e-5f) << "round " << c.round;
        EXPECT_TRUE(slime.avaliable);
        ASSERT_TRUE(slime.lifeSlider);
        EXPECT_NEAR(slime.lifeSlider->transform().position().y, slime.monsterHeight, 1e-5f);
        Destroy(slime.gameObject());
        // Removed by hand, so that this case's bar is gone within the same frame as its monster.
        Destroy(slime.lifeSlider->gameObject());
        runtime->Frame(frame);
    }
}

TEST_F(MonsterTest, ALifeBelowOneIsRaisedAfterTheRoundFormula)
{
    Load();
    struct Case {
        int32_t authored;
        int round;
        int32_t life;
        bool logged;
    };
    // The lower limit applies to the result and not to the authored value: 0 is fine in round 2,
    // which makes it 55, but in round 1 it stays 0 and is raised to 1. In round 5 an authored -1
    // comes out as 0 and is raised too. At the other end INT32_MAX stays where it is instead of
    // overflowing.
    const Case cases[] = {
        {0, 2, 55, false},        {0, 3, 400, false},    {0, 5, 40000, false}, {-1, 5, 1, true},
        {-10, 2, 1, true},        {0, 1, 1, true},       {-3, 6, 1, true},
        {INT32_MAX, 5, INT32_MAX, false},
    };
    for (const Case& c : cases) {
        // Every case registers the same name again with another authored life, so the spawn below
        // gets this case's template.
        Resources::RegisterTemplate("Monsters/lifeTest", [&c](GameObject& root) {
            root.AddComponent<Monster>().lifeMax = c.authored;
        });
        MonsterManager::instance->roundIndex = c.round;
        ::testing::internal::CaptureStderr();
        Monster& monster = Spawn("lifeTest", {2, 0, 2});
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(monster.lifeMax, c.life) << "lifeMax " << c.authored << " in round " << c.round;
        EXPECT_EQ(log.find("lifeTest\" has lifeMax") != std::string::npos, c.logged) << log;
        Destroy(monster.gameObject());
        runtime->Frame(frame);
    }
}

TEST_F(MonsterTest, WalksToTheBaseAndHitsItAboutOnceASecond)
{
    // With the gun locked the slime lives long enough to reach the base and attack it.
    DataManager::weaponGunUnlocked = false;
    Land();
    Monster& slime = Spawn("slime", {3, 0, 0});
    const float start = slime.distanceToBase();
    RunSeconds(2);
    EXPECT_NEAR(start - slime.distanceToBase(), 2 * 0.5f, 0.05f) << "half a unit per second";
    ASSERT_TRUE(RunUntil([&] { return slime.distanceToBase() < 1; }, 10));
    const float life = Base::instance->lifeCurrent;
    RunSeconds(4.05f);
    // The base restores life while it is being hit, so the amount regained in 4.05 seconds is
    // added back to get the damage alone.
    const float lost = life - Base::instance->lifeCurrent + 4.05f * Base::instance->baseLifeRestoreSpeed;
    // Four hits of 0.3 make 1.2. The tolerance of 0.31 lets one hit more or less fall inside the
    // window.
    EXPECT_NEAR(lost, 4 * 0.3f, 0.31f) << "about one hit of 0.3 a second";
    EXPECT_LT(slime.distanceToBase(), 1) << "it stops to attack";
}

TEST_F(MonsterTest, SlowsAndStunsChangeTheSpeedForTheirTime)
{
    Load();
    Monster& slime = Spawn("slime", {3, 0, 0});
    runtime->Frame(frame);
    slime.Slowed();
    EXPECT_FLOAT_EQ(slime.characterSpeed, 0.6f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(slime.characterSpeed, 1);

    // Counted from here, the second stun starts at 1 second and so ends at 2.5. The check at 2
    // seconds fails if the first stun's end, at 1.5, releases the monster, and the check at 2.6
    // fails if the two stuns add up.
    slime.Stuned();
    EXPECT_TRUE(slime.stuned);
    EXPECT_FLOAT_EQ(slime.characterSpeed, 0.3f);
    slime.Slowed();
    EXPECT_FLOAT_EQ(slime.characterSpeed, 0.3f) << "a stunned monster is not slowed";
    RunSeconds(1);
    slime.Stuned();
    RunSeconds(1);
    EXPECT_TRUE(slime.stuned) << "the second stun runs 1.5 s from its own start";
    RunSeconds(0.6f);
    EXPECT_FALSE(slime.stuned);
    EXPECT_FLOAT_EQ(slime.characterSpeed, 1);
}

TEST_F(MonsterTest, LifeBarMarksAndColourFollowTheLifeInEitherPalette)
{
    Load();
    const LifeSlider* bar = Resources::LoadTemplate("Prefab/LifeSlider")->GetComponent<LifeSlider>();
    const Color authored = bar->greenPart->color;
    const auto& safe = ColorManagerPalette::safeLife;
    struct Case {
        int32_t life;
        size_t marks;
        Color color;
        Color safeColor;
    };
    // The marks don't simply grow with life: 12 has 3 and 79 has 2, so a mark stands for more life
    // on a bar of higher life. The colour changes with the life as well, and the two palettes
    // switch at the same cases.
    const Case cases[] = {{3, 1, authored, safe[0]},
                          {12, 3, authored, safe[0]},
                          {79, 2, Color(1, 0.92156863f, 0.015686275f, 1), safe[1]},
                          {500, 2, Color(1, 0, 0, 1), safe[2]},
                          {8000, 2, Color(0.5f, 0.5f, 0.5f, 1), safe[3]},
                          {160000, 4, Color(0, 0, 1, 1), safe[4]}};
    for (const bool colourBlind : {false, true}) {
        WindowSettings::Current().colorBlindPalette = colourBlind;
        for (const Case& c : cases) {
            SCOPED_TRACE("life " + std::to_string(c.life) + (colourBlind ? ", colour-blind palette" : ""));
            GameObject& copy = Instantiate(bar->gameObject());
            LifeSlider& slider = *copy.GetComponent<LifeSlider>();
            slider.GetSepataters(c.life);
            size_t marks = 0;
            // Hidden separators don't count, as the bar may hold some that it doesn't show.
            for (Transform* child : copy.transform().Children())
                marks += child->gameObject().name == "Separator" && child->gameObject().activeSelf();
            EXPECT_EQ(marks, c.marks);
            EXPECT_EQ(slider.greenPart->color, colourBlind ? c.safeColor : c.color);
            Destroy(copy);
        }
    }
    // The setting is global and would carry over into other tests. The loops above use EXPECT, so
    // a failed case still gets here.
    WindowSettings::Current().colorBlindPalette = false;
}

TEST_F(MonsterTest, TheTrailOfABarHitEveryFrameSlidesOnceTowardsTheLatestLife)
{
    Load();
    Monster& brute = Spawn("brute", {2, 0, 0});
    // A round maximum makes the end easy to state: 30 hits of 10 leave 700 of 1000, and the bar
    // stands at three tenths of its travel.
    brute.lifeMax = 1000;
    brute.lifeCurrent = 1000;
    LifeSlider& bar = *brute.lifeSlider;
    TweenManager& tweens = bar.gameObject().scene().tweens();
    // Other things in the scene may run tweens, so the bar's share is judged by the difference
    // from this count.
    const size_t before = tweens.ActiveCount();
    float lastX = 0;
    for (int hit = 0; hit < 30; ++hit) {
        brute.Hitted(10);
        runtime->Frame(frame);
        const float x = bar.lifeSlow->transform().localPosition.x;
        EXPECT_LE(x, lastX + 1e-6f) << "hit " << hit << ": the trail never slides back";
        lastX = x;
    }
    EXPECT_LE(tweens.ActiveCount(), before + 1) << "one slide on the bar, not one per hit";
    // Slightly longer than the one-second slide, which starts over with the last hit.
    RunSeconds(1.05f);
    EXPECT_NEAR(bar.lifeSlow->transform().localPosition.x, bar.greenPart->transform().localPosition.x, 1e-4f);
    EXPECT_NEAR(bar.greenPart->transform().localPosition.x, -LifeSlider::travel * 0.3f, 1e-4f);
}

// The trail moves exactly as a one-second move tween from where it stands would, started
// over by every hit, but the bar runs no tween of its own.
TEST_F(MonsterTest, TheTrailSlidesAsAMoveTweenWouldWithoutRunningOne)
{
    Load();
    Monster& brute = Spawn("brute", {2, 0, 0});
    brute.lifeMax = 1000;
    brute.lifeCurrent = 1000;
    LifeSlider& bar = *brute.lifeSlider;
    GameObject& twin = Scene::Active()->CreateObject("Twin trail");
    twin.transform().localPosition.x = bar.lifeSlow->transform().localPosition.x;
    // Hits in these frames; the frames differ in length, as a player's do.
    const std::vector<int> hitFrames = {0, 1, 2, 10, 11, 40, 41, 42, 43, 44, 120};
    TweenRef slide;
    for (int f = 0; f < 200; ++f) {
        if (std::find(hitFrames.begin(), hitFrames.end(), f) != hitFrames.end()) {
            brute.Hitted(37);
            slide.Kill();
            // Started after Hitted, because the green part has to stand at its new place to give
            // the target. The old tween is killed first, or two would drive the twin at once.
            slide = Tweens::LocalMoveX(twin.transform(), bar.greenPart->transform().localPosition.x, 1);
        }
        runtime->Frame(f % 3 == 0 ? 0.013f : 0.021f);
        // An exact comparison: the trail has to use the tween's arithmetic, not merely a similar
        // curve.
        ASSERT_EQ(bar.lifeSlow->transform().localPosition.x, twin.transform().localPosition.x) << "frame " << f;
    }
    EXPECT_NEAR(bar.lifeSlow->transform().localPosition.x, bar.greenPart->transform().localPosition.x, 1e-6f);
    brute.Hitted(37);
    runtime->Frame(frame);
    // Kill returns how many tweens it ended. The hit just before leaves the trail in mid-slide,
    // the moment when a tween would be found if the bar used one.
    EXPECT_EQ(Tweens::Kill(bar.lifeSlow->gameObject()) + Tweens::Kill(bar.gameObject()), 0) << "no tween runs for the bar";
}

TEST_F(MonsterTest, LifeBarSlidesWithTheLifeAndGoesAwayAtZero)
{
    Load();
    Monster& beetle = Spawn("beetle", {2, 0, 0});
    LifeSlider& bar = *beetle.lifeSlider;
    EXPECT_FLOAT_EQ(bar.greenPart->transform().localPosition.x, 0);
    beetle.Hitted(beetle.lifeMax / 2.0f);
    EXPECT_NEAR(bar.greenPart->transform().localPosition.x, -LifeSlider::travel / 2, 1e-5f);
    RunSeconds(1.1f);
    EXPECT_NEAR(bar.lifeSlow->transform().localPosition.x, -LifeSlider::travel / 2, 1e-4f) << "the trail catches up";
    // Handles turn false when their object is destroyed, whereas the references bar and beetle
    // can't be used after that.
    Handle<GameObject> barObject = &bar.gameObject();
    Handle<GameObject> owner = &beetle.gameObject();
    beetle.Hitted(1000);
    EXPECT_TRUE(barObject) << "still there while its monster is, to the end of the frame";
    runtime->Frame(frame);
    ASSERT_FALSE(owner);
    // The bar is allowed one frame more than its monster, as it goes once it finds its owner gone.
    runtime->Frame(frame);
    EXPECT_FALSE(barObject) << "gone with its monster, not lingering over an empty spot";
}

TEST_F(MonsterTest, ABarOfItsOwnGoesAwayAFractionOfASecondAfterShowingNoLife)
{
    Load();
    const GameObject* barTemplate = Resources::LoadTemplate("Prefab/LifeSlider");
    ASSERT_NE(barTemplate, nullptr);
    // This bar belongs to no monster, so its own timer after reaching zero is what removes it. The
    // checks at 0.2 and 0.4 seconds lie on either side of the 0.3 second delay.
    LifeSlider& bar = *Instantiate(*barTemplate).GetComponent<LifeSlider>();
    const Handle<GameObject> barObject = &bar.gameObject();
    bar.UpdataValue(0);
    RunSeconds(0.2f);
    EXPECT_TRUE(barObject);
    RunSeconds(0.2f);
    EXPECT_FALSE(barObject) << "removed 0.3 s after showing no life";
}

} // namespace
