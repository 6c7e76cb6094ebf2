/*
 * Checks the frame times FramePacer returns and the time it really lets pass, using a fake clock
 * so that no test waits. A test adds a frame's work to the clock, then asks for the next frame
 * time, during which the pacer moves the clock on by sleeping or reading it.
 */
#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A clock in microseconds that moves when the pacer sleeps, when a frame's work is done, and by
// a microsecond each time it is read (as the pacer spins out the last millisecond).
struct FakeClock {
    uint64_t now = 0;
    FramePacer::Clock Clock()
    {
        // The last value is the number of ticks per second. Both lambdas hold this object's
        // address, so it must outlive the pacer.
        return {[this] { return now++; }, [this](uint32_t ms) { now += uint64_t(ms) * 1000; }, 1e6};
    }
    void Work(double seconds) { now += static_cast<uint64_t>(seconds * 1e6); }
};

TEST(FramePacerTest, ACapSlowerThanTheDisplayKeepsToItsOwnBeatAndAFasterOneChangesNothing)
{
    const float display = 1.0f / 60;
    const struct {
        const char* name;
        bool vsyncWorks;
        // Caps are seconds per frame, and 0 means none.
        float cap;
        float frameTime; // what every frame takes, with 2 ms of work
    } cases[] = {
        {"no cap, no working vsync: the display's beat by timer", false, 0, display},
        {"30 on a 60 Hz display without vsync", false, 1.0f / 30, 1.0f / 30},
        {"30 with vsync: the pacer sleeps to the cap", true, 1.0f / 30, 1.0f / 30},
        {"60 on a 60 Hz display is the display's rate", false, 1.0f / 60, display},
        {"a cap faster than the display does not rush it", false, 1.0f / 144, display},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock fake;
        FramePacer pacer(display, c.vsyncWorks, true, fake.Clock());
        pacer.SetCap(c.cap);
        const uint64_t start = fake.now;
        for (int frame = 0; frame < 30; ++frame) {
            fake.Work(0.002);
            const float dt = pacer.NextFrameTime();
            EXPECT_FLOAT_EQ(dt, c.frameTime) << frame;
        }
        // Correct return values alone could hide a pacer that never waits, so the elapsed time is
        // checked too: 30 frames at 1/30 s must take about one second, give or take a frame.
        EXPECT_NEAR(static_cast<double>(fake.now - start) / 1e6, 30 * c.frameTime, c.frameTime);
    }
}

TEST(FramePacerTest, ACapSetOrLiftedMidRunTakesEffectAtTheNextFrame)
{
    FakeClock fake;
    FramePacer pacer(1.0f / 60, false, false, fake.Clock());
    fake.Work(0.004);
    EXPECT_NEAR(pacer.NextFrameTime(), 0.004, 1e-5) << "no vsync, no cap: as fast as it goes";
    // From here 4 ms of work is stretched to 33.3 ms; the tolerance allows ten clock reads.
    pacer.SetCap(1.0f / 30);
    fake.Work(0.004);
    EXPECT_NEAR(pacer.NextFrameTime(), 1.0f / 30, 1e-5);
    fake.Work(0.004);
    EXPECT_NEAR(pacer.NextFrameTime(), 1.0f / 30, 1e-5);
    pacer.SetCap(0);
    fake.Work(0.004);
    EXPECT_NEAR(pacer.NextFrameTime(), 0.004, 1e-5);
}

} // namespace
