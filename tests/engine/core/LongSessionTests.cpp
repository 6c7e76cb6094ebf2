#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Players leave the game running for days: a million seconds of game time at fourfold speed.
constexpr double longSession = 1e6;
constexpr float fastest = 4;

// What a component arms for one second.
enum class Timer { Wait, RealWait, DelayedCall, DelayedDestroy };

// Arms its timer once, from the first fixed step or the first frame step after `armNow` is set,
// and notes the frames in which it armed and in which the timer ran out (the victim's removal,
// for a delayed destruction, is noted by the test).
class Armer : public ComponentOf<Armer> {
public:
    Timer timer = Timer::Wait;
    bool fromFixedStep = false;
    bool armNow = false;
    long armedAt = -1;
    long firedAt = -1;
    Handle<GameObject> victim;

    void FixedUpdate() override
    {
        if (fromFixedStep)
            Arm();
    }
    void Update() override
    {
        if (!fromFixedStep)
            Arm();
    }
    void Fired() { firedAt = Time::frameCount(); }

private:
    void Arm()
    {
        if (!armNow || armedAt >= 0)
            return;
        armedAt = Time::frameCount();
        switch (timer) {
        case Timer::Wait:
            StartSequence(WaitScaled());
            break;
        case Timer::RealWait:
            StartSequence(WaitReal());
            break;
        case Timer::DelayedCall:
            Invoke([this] { Fired(); }, 1);
            break;
        case Timer::DelayedDestroy:
            Destroy(*victim, 1);
            break;
        }
    }
    Sequence WaitScaled()
    {
        co_await WaitForSeconds{1};
        Fired();
    }
    Sequence WaitReal()
    {
        co_await WaitForSecondsRealtime{1};
        Fired();
    }
};

struct TimerCase {
    const char* name;
    Timer timer;
    bool fromFixedStep;
};

// A frame of a common display and one of a fast one, where a frame at fourfold speed holds less
// game time than a step.
constexpr float frameTimes[] = {1.0f / 60, 1.0f / 240};

TEST(LongSession, EveryTimerOfOneSecondLastsOneSecondAfterAMillionSecondsAtFourfoldSpeed)
{
    const TimerCase cases[] = {
        {"scaled wait from a frame step", Timer::Wait, false},
        {"scaled wait from a fixed step", Timer::Wait, true},
        {"real-time wait from a frame step", Timer::RealWait, false},
        {"real-time wait from a fixed step", Timer::RealWait, true},
        {"delayed call from a frame step", Timer::DelayedCall, false},
        {"delayed call from a fixed step", Timer::DelayedCall, true},
        {"delayed destruction from a frame step", Timer::DelayedDestroy, false},
        {"delayed destruction from a fixed step", Timer::DelayedDestroy, true},
    };
    for (const float frame : frameTimes) {
        for (const TimerCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << ", frames of " << frame << " s");
            Runtime runtime{1};
            Armer& armer = runtime.scene().CreateObject("armer").AddComponent<Armer>();
            armer.timer = c.timer;
            armer.fromFixedStep = c.fromFixedStep;
            armer.victim = &runtime.scene().CreateObject("victim");
            runtime.RunFrames(30, frame);
            Time::SkipAhead(longSession);
            Time::SetTimeScale(fastest);
            runtime.RunFrames(30, frame);
            armer.armNow = true;
            for (int i = 0; i < 2000 && armer.firedAt < 0; ++i) {
                runtime.Frame(frame);
                if (!armer.victim)
                    armer.Fired();
            }
            if (armer.armedAt < 0 || armer.firedAt < 0) {
                ADD_FAILURE() << "the timer never ran out";
                continue;
            }

            // Measured in frames, not by the clocks under test. A timer armed in a fixed step
            // starts from that step's time, which lies up to a frame before its frame's end.
            const bool real = c.timer == Timer::RealWait;
            const double perFrame = real ? frame : frame * fastest;
            const double lasted = static_cast<double>(armer.firedAt - armer.armedAt) * perFrame;
            const double early = c.fromFixedStep && !real ? perFrame : 0;
            EXPECT_GE(lasted, 1 - early - 1e-6);
            EXPECT_LT(lasted, 1 + perFrame + 1e-6);
        }
    }
}

// Records the time of every fixed step and the step count.
class StepClock : public ComponentOf<StepClock> {
public:
    long steps = 0;
    double lastStepTime = 0;
    void FixedUpdate() override
    {
        ++steps;
        lastStepTime = Time::time();
    }
};

TEST(LongSession, TheClocksKeepTheirPaceAndAgreeAfterAMillionSeconds)
{
    for (const float frame : frameTimes) {
        SCOPED_TRACE(::testing::Message() << "frames of " << frame << " s");
        Runtime runtime{1};
        StepClock& clock = runtime.scene().CreateObject("clock").AddComponent<StepClock>();
        Time::SkipAhead(longSession);
        Time::SetTimeScale(fastest);
        runtime.Frame(0);
        const double gameStart = Time::time(), realStart = Time::unscaledTime();
        EXPECT_EQ(gameStart, longSession);
        EXPECT_EQ(realStart, longSession);
        const int frames = 3000;
        runtime.RunFrames(frames, frame);

        const double played = frames * static_cast<double>(frame * fastest);
        EXPECT_NEAR(Time::time() - gameStart, played, 1e-6);
        EXPECT_NEAR(Time::unscaledTime() - realStart, frames * static_cast<double>(frame), 1e-6);
        EXPECT_NEAR(static_cast<double>(clock.steps), played / Time::fixedDeltaTime(), 1);
        EXPECT_LE(clock.lastStepTime, Time::time()) << "a fixed step never runs ahead of game time";
        EXPECT_GT(clock.lastStepTime, Time::time() - Time::fixedDeltaTime());
    }
}

TEST(LongSession, StepsCappedInAnOverloadedFrameLeaveNoGapBetweenTheClocks)
{
    Runtime runtime{1};
    StepClock& clock = runtime.scene().CreateObject("clock").AddComponent<StepClock>();
    Time::SetTimeScale(20); // 0.1 s frames would need 100 steps each
    runtime.RunFrames(5, 0.1f);
    Time::SetTimeScale(1);
    runtime.Frame(0.02f);
    EXPECT_LE(clock.lastStepTime, Time::time());
    EXPECT_GT(clock.lastStepTime, Time::time() - Time::fixedDeltaTime())
        << "the fixed-step clock jumps over the dropped steps";
}

TEST(LongSession, SkippingAheadIgnoresBrokenAmounts)
{
    Runtime runtime{1};
    runtime.Frame(0.02f);
    const double game = Time::time(), real = Time::unscaledTime();
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -5.0, 0.0, std::numeric_limits<double>::infinity()}) {
        Time::SkipAhead(bad);
        EXPECT_EQ(Time::time(), game) << bad;
        EXPECT_EQ(Time::unscaledTime(), real) << bad;
    }
    const long frames = Time::frameCount();
    Time::SkipAhead(3600);
    EXPECT_EQ(Time::time(), game + 3600);
    EXPECT_EQ(Time::unscaledTime(), real + 3600);
    EXPECT_EQ(Time::frameCount(), frames) << "no frame is counted";
}

} // namespace
