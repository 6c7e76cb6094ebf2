/*
 * Feeds chosen frame times to a Runtime and checks the game clock, the unscaled clock and the
 * number of fixed steps that result. A probe component reads the static Time values from inside
 * the step callbacks, and the tests then compare its records with Time after the frames have run.
 * The expected totals count from zero, so they rely on a new Runtime starting the clocks afresh.
 * Tests that count steps by frame first run a zero-length frame and reset the probe, so that index
 * 0 is the first measured frame.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

namespace {

// Records the clocks as the steps see them.
class Clock : public ComponentOf<Clock> {
public:
    // The last entry belongs to the frame in progress. One entry exists from the start because
    // FixedUpdate writes to back(), and after n frames there are n + 1 entries, the last still 0.
    std::vector<int> stepsPerFrame{0};
    double fixedSeconds = 0;
    // The deltas start at -1 so that a callback that did not run cannot pass for one that saw a
    // delta of 0, which a paused game gives.
    float lastFixedDelta = -1;
    float lastFrameDelta = -1;
    float lastUnscaledDelta = -1;
    int frames = 0;

    void FixedUpdate() override
    {
        ++stepsPerFrame.back();
        fixedSeconds += Time::deltaTime();
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override
    {
        ++frames;
        lastFrameDelta = Time::deltaTime();
        lastUnscaledDelta = Time::unscaledDeltaTime();
    }
    // Runs after the frame's fixed steps and Update, so the steps of the next frame land in a new
    // entry.
    void LateUpdate() override { stepsPerFrame.push_back(0); }
    int TotalSteps() const
    {
        int total = 0;
        for (int s : stepsPerFrame)
            total += s;
        return total;
    }
};

class TimeTest : public ::testing::Test {
protected:
    Runtime runtime{1};
    // Must stay below runtime, because members are initialised in declaration order.
    Clock& clock = runtime.scene().CreateObject("clock").AddComponent<Clock>();
};

struct StepCase {
    float frameTime;
    float timeScale;
    int frames;
    int fixedSteps;
};

TEST(TimeSteps, FixedStepsComeFromTheAccumulatorOfScaledTime)
{
    // With a step of 0.02 s, ten frames of 0.01 s give 0.1 s and so 5 steps; two stalled frames
    // give 2 * 0.1 s and so 10.
    const StepCase cases[] = {
        {0.02f, 1, 10, 10},      {0.01f, 1, 10, 5},  {0.05f, 1, 4, 10},  {1.0f / 60, 1, 60, 50}, {0.02f, 2, 10, 20},
        {0.02f, 0.5f, 10, 5},    {0.02f, 4, 5, 20},  {0.03f, 1, 10, 15}, {0.02f, 0, 10, 0},
        {0.5f, 1, 2, 10}, // a stall counts as the longest frame time, 0.1 s
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frameTime << " s at time scale " << c.timeScale);
        Runtime runtime{1};
        Clock& probe = runtime.scene().CreateObject("clock").AddComponent<Clock>();
        Time::SetTimeScale(c.timeScale);
        runtime.Frame(0); // Start runs; no time passes
        probe.stepsPerFrame = {0};
        runtime.RunFrames(c.frames, c.frameTime);
        EXPECT_EQ(probe.TotalSteps(), c.fixedSteps);
        if (c.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(probe.lastFixedDelta, Time::fixedDeltaTime()) << "a fixed step is one step of game time";
        }
        // Up to one step of time may still wait in the accumulator, hence the tolerance.
        EXPECT_NEAR(probe.fixedSeconds, Time::time(), Time::fixedDeltaTime())
            << "fixed steps cover the scaled time that passed";
        float frameTime = std::min(c.frameTime, Time::maximumDeltaTime);
        EXPECT_NEAR(Time::time(), c.frames * frameTime * c.timeScale, 1e-4f);
        EXPECT_NEAR(Time::unscaledTime(), c.frames * frameTime, 1e-4f);
        EXPECT_FLOAT_EQ(probe.lastFrameDelta, frameTime * c.timeScale);
        EXPECT_FLOAT_EQ(probe.lastUnscaledDelta, frameTime);
    }
}

TEST_F(TimeTest, TimeScaleZeroRunsNoFixedStepsButFramesGoOn)
{
    runtime.RunFrames(5, 0.02f);
    const double gameTime = Time::time();
    int steps = clock.TotalSteps();
    Time::SetTimeScale(0);
    runtime.RunFrames(50, 0.02f);
    EXPECT_EQ(clock.TotalSteps(), steps);
    EXPECT_FLOAT_EQ(Time::time(), gameTime);
    EXPECT_NEAR(Time::unscaledTime(), 55 * 0.02f, 1e-4f);
    EXPECT_EQ(clock.frames, 55);
    EXPECT_EQ(clock.lastFrameDelta, 0);
    EXPECT_FLOAT_EQ(clock.lastUnscaledDelta, 0.02f);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0) << "a negative time scale reads as a pause";
}

TEST_F(TimeTest, FixedStepsPerFrameAreCappedAndTheBacklogDropped)
{
    runtime.Frame(0);
    clock.stepsPerFrame = {0};
    Time::SetTimeScale(20); // 0.1 s frames would need 100 steps each
    runtime.RunFrames(3, 0.1f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(clock.stepsPerFrame[i], Time::maximumFixedStepsPerFrame);
    Time::SetTimeScale(1);
    runtime.Frame(0.02f);
    // Entry 3 is the first frame at normal speed; a leftover fraction of a step may add one step
    // to its own.
    EXPECT_LE(clock.stepsPerFrame[3], 2) << "the dropped backlog does not come back later";
    runtime.RunFrames(10, 0.02f);
    // The bound leaves out the last entry, which is the open one for a frame that has not run.
    for (size_t i = 4; i + 1 < clock.stepsPerFrame.size(); ++i)
        EXPECT_EQ(clock.stepsPerFrame[i], 1);
}

TEST_F(TimeTest, FixedStepTimeAdvancesStepByStepInsideAFrame)
{
    class StepTimes : public ComponentOf<StepTimes> {
    public:
        std::vector<float> times;
        float frameTime = 0;
        void FixedUpdate() override { times.push_back(Time::time()); }
        void Update() override { frameTime = Time::time(); }
    };
    StepTimes& probe = runtime.scene().CreateObject("steps").AddComponent<StepTimes>();
    runtime.Frame(0.06f);
    // Stops here on a wrong count, since the lines below index three entries.
    ASSERT_EQ(probe.times.size(), 3u);
    EXPECT_NEAR(probe.times[0], 0.02f, 1e-6f);
    EXPECT_NEAR(probe.times[1], 0.04f, 1e-6f);
    EXPECT_NEAR(probe.times[2], 0.06f, 1e-6f);
    EXPECT_NEAR(probe.frameTime, 0.06f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(TimeTest, BrokenFrameTimesAdvanceNothing)
{
    // NaN compares false with everything, so a plain range check can let it through.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), -1.0f, -std::numeric_limits<float>::infinity()}) {
        const double before = Time::unscaledTime();
        runtime.Frame(bad);
        EXPECT_EQ(Time::unscaledTime(), before);
        EXPECT_EQ(Time::time(), before);
    }
    // Positive infinity counts as broken input, not as a stall to be shortened to 0.1 s.
    runtime.Frame(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0) << "an endless frame is no frame";
}

}
