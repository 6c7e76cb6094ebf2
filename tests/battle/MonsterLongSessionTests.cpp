#include "battle/LifeSlider.h"
#include "battle/MonsterDig.h"
#include "../content/LandingFixture.h"

#include <functional>
#include <utility>

namespace {

// Calls its call once, in the next fixed step, where the weapons' hits land.
class FixedStepHit : public ComponentOf<FixedStepHit> {
public:
    std::function<void()> call;
    void FixedUpdate() override
    {
        if (call)
            std::exchange(call, {})();
    }
};

struct EffectCase {
    const char* name;
    const char* monster;
    // How the effect begins: from a fixed step or between frames; none when the monster
    // begins it itself (inside its own fixed step).
    std::function<void(Monster&)> begin;
    bool fromFixedStep;
    float seconds;
    std::function<bool(const Monster&)> begun;
    std::function<bool(const Monster&)> over;
};

bool Surfacing(const Monster& m)
{
    return static_cast<const MonsterDig&>(m).thisDigMonsterState == MonsterDig::DigMonsterState::diggingOut;
}

bool OnTheGround(const Monster& m)
{
    return static_cast<const MonsterDig&>(m).thisDigMonsterState == MonsterDig::DigMonsterState::moveOnGround;
}

class MonsterLongSessionTest : public LandingFixture {
protected:
    void TearDown() override
    {
        Time::SetTimeScale(1);
        LandingFixture::TearDown();
    }
};

// Players leave a landing running for days at fourfold speed: a slow, a stun and a digger's
// dig-out still last their seconds of game time, to a frame (begun in a fixed step, they start
// from that step's time, which lies up to a frame before the end of its frame).
TEST_F(MonsterLongSessionTest, SlowsStunsAndDiggingOutLastTheirTimeAfterAMillionSecondsAtFourfoldSpeed)
{
    const auto slowed = [](const Monster& m) { return m.characterSpeed < 1 && !m.stuned; };
    const auto stunned = [](const Monster& m) { return m.stuned; };
    const auto freed = [](const Monster& m) { return m.characterSpeed == 1 && !m.stuned; };
    const EffectCase cases[] = {
        {"slow between frames", "slime", [](Monster& m) { m.Slowed(); }, false, 0.5f, slowed, freed},
        {"slow in a fixed step", "slime", [](Monster& m) { m.Slowed(); }, true, 0.5f, slowed, freed},
        {"stun between frames", "slime", [](Monster& m) { m.Stuned(); }, false, 1.5f, stunned, freed},
        {"stun in a fixed step", "slime", [](Monster& m) { m.Stuned(); }, true, 1.5f, stunned, freed},
        {"digger digging out", "digger", nullptr, true, MonsterDig::digOutTime, Surfacing, OnTheGround},
    };
    DataManager::weaponGunUnlocked = false;
    for (const float frameTime : {1.0f / 60, 1.0f / 240}) {
        Restart();
        Land();
        FixedStepHit& hitter = runtime->scene().CreateObject("hitter").AddComponent<FixedStepHit>();
        Time::SkipAhead(1e6);
        Time::SetTimeScale(4);
        runtime->RunFrames(30, frameTime);
        for (const EffectCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << ", frames of " << frameTime << " s");
            Monster& monster = Spawn(c.monster, {MonsterDig::digOutDistance + 0.1f, 0, 0});
            const Handle<Monster> alive = &monster;
            runtime->Frame(frameTime);
            long begunAt = -1, overAt = -1;
            if (c.begin && c.fromFixedStep)
                hitter.call = [&monster, &c] { c.begin(monster); };
            else if (c.begin)
                c.begin(monster);
            for (int i = 0; i < 3000 && alive && overAt < 0; ++i) {
                if (begunAt < 0 && c.begun(monster))
                    begunAt = Time::frameCount();
                runtime->Frame(frameTime);
                if (begunAt >= 0 && c.over(monster))
                    overAt = Time::frameCount();
            }
            ASSERT_TRUE(alive);
            if (begunAt < 0 || overAt < 0) {
                ADD_FAILURE() << "never began or never ended";
                continue;
            }
            // Measured in frames, not by the clocks under test.
            const double perFrame = static_cast<double>(frameTime) * 4;
            const double lasted = static_cast<double>(overAt - begunAt) * perFrame;
            const double early = c.fromFixedStep ? perFrame : 0;
            EXPECT_GE(lasted, c.seconds - early - 1e-6);
            EXPECT_LT(lasted, c.seconds + perFrame + 1e-6);
            Destroy(monster.gameObject());
            if (monster.lifeSlider)
                Destroy(monster.lifeSlider->gameObject());
        }
    }
}

} // namespace
