/*
 * Drives a component's coroutine sequences and delayed calls through a Runtime with fixed frame
 * steps, and checks in which frame each goes on, or that it does not. The coroutines of Actor
 * report through Note into one shared log, stamped with the frame number, and the tests search
 * that log with Happened and FrameOf after running frames. Because the log outlives a test, the
 * fixture empties it before each one, and tests with several phases clear it in between.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Entries are in the order they happened and look like "one@12": a name and the frame it was noted
// in.
std::vector<std::string> events;

void Note(const std::string& what)
{
    events.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// The "@" is part of the match, so "real" is not found in "real while paused@60".
bool Happened(const std::string& what)
{
    for (const std::string& e : events) {
        if (e.rfind(what + "@", 0) == 0)
            return true;
    }
    return false;
}

// Gives the frame of the first match, or -1 if there is none. Two missing events would therefore
// compare equal, so check with Happened first where that matters.
long FrameOf(const std::string& what)
{
    for (const std::string& e : events) {
        if (e.rfind(what + "@", 0) == 0)
            return std::stol(e.substr(what.size() + 1));
    }
    return -1;
}

// A component with the kinds of sequences the game writes.
class Actor : public ComponentOf<Actor> {
public:
    // The sequence that StopsPartner stops; a test has to set it before that sequence runs.
    SequenceId partner = 0;

    // The name is taken by value so that the coroutine keeps its own copy. It is used frames
    // later, when a temporary passed by the caller is long gone.
    Sequence WaitScaled(float seconds, std::string name)
    {
        co_await WaitForSeconds{seconds};
        Note(name);
    }
    Sequence WaitReal(float seconds, std::string name)
    {
        co_await WaitForSecondsRealtime{seconds};
        Note(name);
    }
    Sequence Frames(int count)
    {
        // The wait comes before the note, so "tick0" belongs to the frame after the start, not to
        // the start itself.
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            Note("tick" + std::to_string(i));
        }
    }
    Sequence Inner()
    {
        Note("inner start");
        co_await WaitForSeconds{0.1f};
        Note("inner end");
    }
    Sequence Outer()
    {
        Note("outer start");
        // Awaiting another sequence suspends this one until the inner has finished, including the
        // inner's own waits.
        co_await Inner();
        Note("outer after inner");
        co_await WaitForSeconds{0.1f};
        Note("outer end");
    }
    Sequence StopsItself()
    {
        co_await NextFrame{};
        // The call returns into the running body, so the next note is still written; the wait
        // after it is where the sequence ends.
        StopAllSequences();
        Note("after stop");
        co_await NextFrame{};
        Note("resumed after stop");
    }
    Sequence StartsAnother()
    {
        co_await NextFrame{};
        StartSequence(WaitScaled(0.05f, "started from a sequence"));
        Note("starter goes on");
        co_await NextFrame{};
        Note("starter end");
    }
    Sequence StopsPartner()
    {
        Note("stopper runs");
        StopSequence(partner);
        co_await NextFrame{};
        Note("stopper end");
    }
    Sequence StartsItsOwnStopper()
    {
        // This wait lets StartSequence return first, so that the test can store the id in partner.
        // Without it the stopper would run while partner is still 0.
        co_await NextFrame{};
        StartSequence(StopsPartner());
        Note("stopped one went on");
        co_await NextFrame{};
        Note("stopped one resumed");
    }
    Sequence HidesItsObject()
    {
        co_await NextFrame{};
        // Hiding the object ends its sequences, this one included, but the body runs on to its
        // next wait.
        gameObject().SetActive(false);
        Note("hider went on");
        co_await NextFrame{};
        Note("hider resumed");
    }
    // The flag is held by reference and read again on later frames, so the caller's variable must
    // outlive the wait.
    Sequence WaitsForFlag(bool& flag)
    {
        co_await WaitUntil{[&flag] { return flag; }};
        Note("flag seen");
    }
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is shared by the whole program, so events of an earlier test would otherwise be
        // found here.
        events.clear();
        runtime.Frame(0.02f);
    }
    // The order of these three members matters: object is created from runtime's scene and actor
    // is added to object, and members are initialised in declaration order.
    Runtime runtime{3};
    GameObject& object = runtime.scene().CreateObject("actor");
    Actor& actor = object.AddComponent<Actor>();
};

TEST_F(SequenceTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsIgnoreIt)
{
    // At half speed a 0.02 s frame adds 0.01 s of game time, so the scaled second takes 100 frames
    // and the real one 50. The tolerance of one frame covers rounding in the summed steps.
    Time::SetTimeScale(0.5f);
    actor.StartSequence(actor.WaitScaled(1.0f, "scaled"));
    actor.StartSequence(actor.WaitReal(1.0f, "real"));
    long start = Time::frameCount();
    runtime.RunFrames(120, 0.02f);
    EXPECT_NEAR(FrameOf("scaled") - start, 100, 1) << "1 s of game time at half speed takes 2 s";
    EXPECT_NEAR(FrameOf("real") - start, 50, 1);

    events.clear();
    // With a scale of 0 the game clock stands still. The 50 frames are a full real second, ten
    // times what either wait asks for, so only the scaled one can still be pending.
    Time::SetTimeScale(0);
    actor.StartSequence(actor.WaitScaled(0.1f, "paused"));
    actor.StartSequence(actor.WaitReal(0.1f, "real while paused"));
    runtime.RunFrames(50, 0.02f);
    EXPECT_FALSE(Happened("paused"));
    EXPECT_TRUE(Happened("real while paused"));
    Time::SetTimeScale(1);
    runtime.RunFrames(6, 0.02f);
    EXPECT_TRUE(Happened("paused"));
}

TEST_F(SequenceTest, EveryWaitLastsAtLeastUntilTheNextFrame)
{
    actor.StartSequence(actor.WaitScaled(0, "zero wait"));
    // Even a wait of zero seconds does not finish inside StartSequence.
    EXPECT_FALSE(Happened("zero wait"));
    long start = Time::frameCount();
    actor.StartSequence(actor.Frames(3));
    runtime.RunFrames(5, 0.02f);
    EXPECT_EQ(FrameOf("zero wait"), start + 1);
    EXPECT_EQ(FrameOf("tick0"), start + 1);
    EXPECT_EQ(FrameOf("tick1"), start + 2);
    EXPECT_EQ(FrameOf("tick2"), start + 3);
}

TEST_F(SequenceTest, ANestedSequenceRunsToItsEndBeforeTheOuterGoesOn)
{
    long start = Time::frameCount();
    actor.StartSequence(actor.Outer());
    // No frame has run since the start: StartSequence itself runs the body up to its first wait,
    // going straight through into the inner sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"outer start@" + std::to_string(start), "inner start@" + std::to_string(start)}));
    runtime.RunFrames(20, 0.02f);
    ASSERT_TRUE(Happened("outer end"));
    EXPECT_EQ(FrameOf("outer after inner"), FrameOf("inner end")) << "the outer resumes in the frame the inner ends";
    EXPECT_NEAR(FrameOf("inner end") - start, 5, 1);
    EXPECT_NEAR(FrameOf("outer end") - FrameOf("inner end"), 5, 1);
}

TEST_F(SequenceTest, StoppedSequencesNeverResume)
{
    SequenceId one = actor.StartSequence(actor.WaitScaled(0.1f, "one"));
    actor.StartSequence(actor.WaitScaled(0.1f, "two"));
    actor.StopSequence(one);
    runtime.RunFrames(10, 0.02f);
    EXPECT_FALSE(Happened("one"));
    EXPECT_TRUE(Happened("two"));

    actor.StartSequence(actor.WaitScaled(0.1f, "three"));
    // Outer is suspended inside Inner at this point, so stopping has to end the nested pair
    // together.
    actor.StartSequence(actor.Outer());
    actor.StopAllSequences();
    runtime.RunFrames(20, 0.02f);
    EXPECT_FALSE(Happened("three"));
    EXPECT_FALSE(Happened("outer end"));
    EXPECT_FALSE(Happened("inner end"));
}

TEST_F(SequenceTest, SequencesEndWhenTheirObjectIsHiddenAndDoNotComeBack)
{
    actor.StartSequence(actor.Outer());
    actor.StartSequence(actor.WaitReal(0.1f, "real"));
    runtime.Frame(0.02f);
    // One sequence waits on game time inside a nested one, the other on real time; hiding ends
    // both, and showing the object again does not revive them.
    object.SetActive(false);
    runtime.RunFrames(5, 0.02f);
    object.SetActive(true);
    runtime.RunFrames(30, 0.02f);
    EXPECT_FALSE(Happened("inner end"));
    EXPECT_FALSE(Happened("outer end"));
    EXPECT_FALSE(Happened("real"));
    EXPECT_NE(actor.StartSequence(actor.WaitScaled(0.02f, "after showing")), 0u) << "a shown object starts sequences again";
    runtime.RunFrames(3, 0.02f);
    EXPECT_TRUE(Happened("after showing"));

    object.SetActive(false);
    // An id of 0 says that nothing was started, since the object is hidden.
    EXPECT_EQ(actor.StartSequence(actor.WaitScaled(0.02f, "while hidden")), 0u);
    runtime.RunFrames(3, 0.02f);
    EXPECT_FALSE(Happened("while hidden"));
}

TEST_F(SequenceTest, HidingTheParentEndsTheSequencesOfChildren)
{
    GameObject& child = runtime.scene().CreateObject("child", &object.transform());
    Actor& inner = child.AddComponent<Actor>();
    inner.StartSequence(inner.WaitScaled(0.1f, "child wait"));
    // No frame runs between hiding and showing, so the child's sequence must end at the moment of
    // hiding. A check made once per frame would miss it.
    object.SetActive(false);
    object.SetActive(true);
    runtime.RunFrames(10, 0.02f);
    EXPECT_FALSE(Happened("child wait"));
}

TEST_F(SequenceTest, SequencesEndWithTheirObjectsDestruction)
{
    actor.StartSequence(actor.Outer());
    actor.StartSequence(actor.Frames(10));
    runtime.Frame(0.02f);
    Destroy(object);
    runtime.Frame(0.02f); // still present during this frame; removed at its end
    // Frames(10) still has ticks to write here, so a sequence that survived its object would make
    // the log grow.
    size_t seen = events.size();
    runtime.RunFrames(20, 0.02f);
    EXPECT_EQ(events.size(), seen);
    EXPECT_FALSE(Happened("outer end"));
}

// Unlike hiding the object, disabling the component leaves its sequences alone.
TEST_F(SequenceTest, DisablingTheComponentKeepsItsSequencesRunning)
{
    actor.StartSequence(actor.WaitScaled(0.1f, "while disabled"));
    actor.SetEnabled(false);
    runtime.RunFrames(10, 0.02f);
    EXPECT_TRUE(Happened("while disabled"));
}

TEST_F(SequenceTest, ASequenceMayStopItselfOrStartAnother)
{
    actor.StartSequence(actor.StopsItself());
    runtime.RunFrames(5, 0.02f);
    EXPECT_TRUE(Happened("after stop")) << "stopping takes effect at the next wait";
    EXPECT_FALSE(Happened("resumed after stop"));

    events.clear();
    actor.StartSequence(actor.StartsAnother());
    runtime.RunFrames(10, 0.02f);
    EXPECT_TRUE(Happened("starter goes on"));
    EXPECT_TRUE(Happened("starter end"));
    EXPECT_TRUE(Happened("started from a sequence"));
}

TEST_F(SequenceTest, ASequenceStoppedByOneItStartedEndsAtItsNextWait)
{
    // In the next frame the sequence starts its stopper, which stops it at once while it is still
    // running. It writes one more note and ends at the wait that follows.
    actor.partner = actor.StartSequence(actor.StartsItsOwnStopper());
    runtime.RunFrames(5, 0.02f);
    EXPECT_TRUE(Happened("stopper runs"));
    EXPECT_TRUE(Happened("stopper end"));
    EXPECT_TRUE(Happened("stopped one went on"));
    EXPECT_FALSE(Happened("stopped one resumed"));
}

TEST_F(SequenceTest, ASequenceThatHidesItsOwnObjectEndsSafely)
{
    actor.StartSequence(actor.HidesItsObject());
    actor.StartSequence(actor.Frames(5));
    runtime.RunFrames(5, 0.02f);
    EXPECT_TRUE(Happened("hider went on"));
    EXPECT_FALSE(Happened("hider resumed"));
    // The object is hidden in the frame in which "tick0" is due, so whether that tick comes first
    // depends on the order of the two sequences. Only "tick1", a frame later, is certain to be
    // missing.
    EXPECT_FALSE(Happened("tick1"));
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrame)
{
    bool flag = false;
    actor.StartSequence(actor.WaitsForFlag(flag));
    runtime.RunFrames(5, 0.02f);
    EXPECT_FALSE(Happened("flag seen"));
    flag = true;
    // The flag changes between two frames, so the condition is first seen true in the very next
    // one.
    long now = Time::frameCount();
    runtime.RunFrames(2, 0.02f);
    EXPECT_EQ(FrameOf("flag seen"), now + 1);
}

// Delayed calls are bound to the object's existence, not to its being shown, which is where they
// differ from sequences.
TEST_F(SequenceTest, DelayedCallsSurviveHidingButNotDestruction)
{
    actor.Invoke(&Actor::Ping, 0.1f);
    object.SetActive(false);
    runtime.RunFrames(10, 0.02f);
    EXPECT_TRUE(Happened("ping"));

    events.clear();
    object.SetActive(true);
    actor.Invoke(&Actor::Ping, 0.1f);
    Destroy(object);
    runtime.RunFrames(10, 0.02f);
    EXPECT_FALSE(Happened("ping"));
}

TEST_F(SequenceTest, DelayedCallsUseScaledTimeAndCanBeCancelled)
{
    // The string is the label by which IsInvoking and CancelInvoke find a call, separately from
    // the method it runs.
    actor.Invoke(&Actor::Ping, 0.1f, "ping");
    actor.Invoke(&Actor::Pong, 0.1f, "pong");
    EXPECT_TRUE(actor.IsInvoking("ping"));
    actor.CancelInvoke("ping");
    EXPECT_FALSE(actor.IsInvoking("ping"));
    EXPECT_TRUE(actor.IsInvoking("pong"));
    Time::SetTimeScale(0);
    runtime.RunFrames(20, 0.02f);
    EXPECT_FALSE(Happened("pong"));
    Time::SetTimeScale(1);
    runtime.RunFrames(6, 0.02f);
    EXPECT_FALSE(Happened("ping"));
    EXPECT_TRUE(Happened("pong"));
    EXPECT_FALSE(actor.IsInvoking("pong")) << "a call that ran is no longer pending";

    events.clear();
    actor.Invoke(&Actor::Ping, 0.05f);
    actor.Invoke(&Actor::Pong, 0.05f);
    // Without a label this cancels all pending calls of the component, including those that were
    // given none.
    actor.CancelInvoke();
    runtime.RunFrames(10, 0.02f);
    EXPECT_TRUE(events.empty());
}

// Uses the same label repeatedly, so that what is left of a call that ran or was cancelled must
// not hide the new one or shield it from cancelling.
TEST_F(SequenceTest, ACallArmedAgainAfterOneRanOrWasCancelledIsPendingAndCancellable)
{
    actor.Invoke(&Actor::Ping, 0.02f, "ping");
    runtime.RunFrames(3, 0.02f);
    ASSERT_TRUE(Happened("ping"));
    struct Round {
        const char* what;
        bool cancelFirst;
    };
    for (const Round r : {Round{"after one ran", false}, Round{"after one was cancelled", true}}) {
        // The second round puts a cancelled call directly before the new one; the first round
        // relies on the "ping" that ran above.
        if (r.cancelFirst) {
            actor.Invoke(&Actor::Ping, 0.05f, "ping");
            actor.CancelInvoke("ping");
        }
        events.clear();
        actor.Invoke(&Actor::Ping, 0.05f, "ping");
        actor.Invoke(&Actor::Pong, 0.05f, "pong");
        EXPECT_TRUE(actor.IsInvoking("ping")) << r.what;
        actor.CancelInvoke("ping");
        EXPECT_FALSE(actor.IsInvoking("ping")) << r.what;
        EXPECT_TRUE(actor.IsInvoking("pong")) << r.what;
        runtime.RunFrames(5, 0.02f);
        EXPECT_FALSE(Happened("ping")) << r.what;
        EXPECT_TRUE(Happened("pong")) << r.what;
    }
}

}// Stopping works on exactly what it names: one sequence by its id (also after sequences
// started before it ended), one component's sequences, or one object's; everything else runs on.
TEST_F(SequenceTest, StoppingReachesOnlyTheNamedSequencesAmongMany)
{
    // Two components on one object and a third on another, so that stopping by id, by component
    // and by object each have a bystander that must run on.
    GameObject& other = runtime.scene().CreateObject("other");
    Actor& neighbour = other.AddComponent<Actor>();
    Actor& sibling = object.AddComponent<Actor>();
    // Shorter than one frame step, so it is over before the ids used below are handed out.
    actor.StartSequence(actor.WaitScaled(0.01f, "early"));
    runtime.RunFrames(2, 0.02f); // "early" has ended and is cleared away
    ASSERT_TRUE(Happened("early"));

    const SequenceId kept = actor.StartSequence(actor.WaitScaled(0.1f, "kept"));
    const SequenceId stopped = actor.StartSequence(actor.WaitScaled(0.1f, "stopped by id"));
    ASSERT_NE(kept, stopped);
    sibling.StartSequence(sibling.WaitScaled(0.1f, "sibling"));
    neighbour.StartSequence(neighbour.WaitScaled(0.1f, "neighbour"));
    neighbour.StartSequence(neighbour.WaitScaled(0.1f, "neighbour two"));
    actor.StopSequence(stopped);
    runtime.RunFrames(10, 0.02f);
    EXPECT_TRUE(Happened("kept"));
    EXPECT_FALSE(Happened("stopped by id"));
    EXPECT_TRUE(Happened("sibling"));
    EXPECT_TRUE(Happened("neighbour"));

    actor.StartSequence(actor.WaitScaled(0.1f, "actor's"));
    sibling.StartSequence(sibling.WaitScaled(0.1f, "sibling's"));
    neighbour.StartSequence(neighbour.WaitScaled(0.1f, "neighbour's"));
    actor.StopAllSequences();
    runtime.RunFrames(10, 0.02f);
    EXPECT_FALSE(Happened("actor's"));
    EXPECT_TRUE(Happened("sibling's")) << "another component of the same object";
    EXPECT_TRUE(Happened("neighbour's"));

    actor.StartSequence(actor.WaitScaled(0.1f, "hidden one"));
    sibling.StartSequence(sibling.WaitScaled(0.1f, "hidden two"));
    neighbour.StartSequence(neighbour.WaitScaled(0.1f, "shown"));
    object.SetActive(false);
    runtime.RunFrames(10, 0.02f);
    EXPECT_FALSE(Happened("hidden one"));
    EXPECT_FALSE(Happened("hidden two"));
    EXPECT_TRUE(Happened("shown"));
    // Stopped, hidden and finished sequences must all have left the running count, not merely
    // fallen silent.
    EXPECT_EQ(runtime.scene().sequences().RunningCount(), 0u);
}

// The frame in which the game clock, advancing `step` a frame from now, first reaches `seconds`
// from now.
long FrameWhenDue(float seconds, float step)
{
    // Adds the step frame by frame in double instead of dividing, because rounding decides the
    // result: five steps of 0.02f come to slightly less than 0.1f, so 0.1 s is due in the sixth
    // frame, not the fifth.
    double now = Time::time();
    const double due = now + seconds;
    long frame = Time::frameCount();
    // The body runs before the test, so a wait of 0 seconds is due in the next frame, never the
    // current one.
    do {
        now += step;
        ++frame;
    } while (now < due);
    return frame;
}

// A sequence waiting on seconds goes on in the first frame the time is up, however long it has
// been passed over, and of one nested inside another it is the inner wait that counts.
TEST_F(SequenceTest, WaitingSequencesGoOnInTheFrameTheirTimeIsUp)
{
    // Worked out in the same frame as the starts below, since the result counts from the current
    // clock.
    const long shortDue = FrameWhenDue(0.1f, 0.02f);
    const long longDue = FrameWhenDue(0.5f, 0.02f);
    actor.StartSequence(actor.WaitScaled(0.1f, "short"));
    actor.StartSequence(actor.WaitScaled(0.5f, "long"));
    actor.StartSequence(actor.Outer());
    runtime.RunFrames(40, 0.02f);
    EXPECT_EQ(FrameOf("short"), shortDue);
    EXPECT_EQ(FrameOf("long"), longDue);
    // Inner waits 0.1 s like "short", so both are due together, and Outer goes on in that same
    // frame.
    EXPECT_EQ(FrameOf("inner end"), shortDue);
    EXPECT_EQ(FrameOf("outer after inner"), shortDue);
}


