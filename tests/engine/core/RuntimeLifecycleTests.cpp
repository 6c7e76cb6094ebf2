/*
 * Pins down when the runtime calls a component's steps and when objects come and go. Probe
 * components append each step to the shared log `calls`, the tests drive frames by hand, and then
 * compare the log, the counters and what handles still reach. Later tests copy templates, reload
 * scenes and count all the work given to an object that is destroyed partway through a frame.
 * Order in the log is the point of many checks, so the order in which a test creates its objects
 * matters.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by every Probe and not owned by the fixture, so SetUp must empty it or one test would
// read another's steps.
std::vector<std::string> calls;

// Records every lifecycle step it receives as "<tag>.<Step>".
class Probe : public ComponentOf<Probe> {
public:
    std::string tag;
    Handle<GameObject> other;
    int fixedSteps = 0;
    int frames = 0;

    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override
    {
        ++frames;
        calls.push_back(tag + ".Update");
    }
    void FixedUpdate() override
    {
        ++fixedSteps;
        calls.push_back(tag + ".FixedUpdate");
    }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// The tag is set only after AddComponent returns, so a step run inside that call would be logged
// without it. The scene load test relies on this: seeing "a.Awake" there shows that creation steps
// waited for the scene to be built.
Probe& AddProbe(GameObject& o, const std::string& tag)
{
    Probe& p = o.AddComponent<Probe>();
    p.tag = tag;
    return p;
}

// Gives the first occurrence, or npos, which is greater than any real index, when the call was not
// logged.
size_t IndexOf(const std::string& call)
{
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == call)
            return i;
    }
    return std::string::npos;
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Runtime runtime{7};
};

TEST_F(RuntimeTest, SceneLoadRunsEveryCreationStepBeforeAnyStart)
{
    runtime.RegisterScene("Main", [](Scene& s) {
        AddProbe(s.CreateObject("a"), "a");
        GameObject& b = s.CreateObject("b");
        AddProbe(b, "b");
        AddProbe(s.CreateObject("c", &b.transform()), "c");
        GameObject& hidden = s.CreateObject("hidden");
        hidden.SetActive(false);
        AddProbe(hidden, "hidden");
    });
    runtime.LoadScene("Main");
    // Creation runs inside LoadScene, object by object, each Awake followed at once by its own
    // OnEnable. The inactive object logs nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    runtime.Frame(0.02f);
    // Steps go phase by phase across all objects: every Start, then every FixedUpdate, then every
    // Update. A frame of 0.02 s holds one fixed step, hence one FixedUpdate each.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.FixedUpdate", "b.FixedUpdate",
                                               "c.FixedUpdate", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(RuntimeTest, CopyRunsCreationInsideTheCallAndStartBeforeFirstStep)
{
    Scene templates("templates", Scene::Kind::TemplateStore);
    GameObject& tmpl = templates.CreateObject("coin");
    AddProbe(tmpl, "coin");
    EXPECT_TRUE(calls.empty()) << "a template store never runs steps";

    runtime.Frame(0.02f);
    // The copy goes into the running scene, so its creation steps finish before Instantiate
    // returns, while Start waits for the next frame.
    GameObject& copy = Instantiate(tmpl);
    EXPECT_EQ(calls, (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
    calls.clear();
    runtime.Frame(0.02f);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "coin.Start");
    EXPECT_LT(IndexOf("coin.Start"), IndexOf("coin.FixedUpdate"));
    EXPECT_EQ(copy.GetComponent<Probe>()->fixedSteps, 1);
}

TEST_F(RuntimeTest, InactiveObjectsGetNoStepsAndActivationRunsPendingCreation)
{
    GameObject& parent = runtime.scene().CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = runtime.scene().CreateObject("child", &parent.transform());
    Probe& p = AddProbe(child, "child");
    runtime.RunFrames(5, 0.02f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true; only the inactive parent keeps it from running.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // Creation was held back while the parent was inactive and is made up inside SetActive, before
    // any frame runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    runtime.Frame(0.02f);
    EXPECT_EQ(p.fixedSteps, 1);
    EXPECT_EQ(p.frames, 1);

    parent.SetActive(false);
    EXPECT_EQ(calls.back(), "child.OnDisable");
    runtime.RunFrames(3, 0.02f);
    EXPECT_EQ(p.fixedSteps, 1);
    parent.SetActive(true);
    EXPECT_EQ(calls.back(), "child.OnEnable");
    // Switching off and on again repeats OnEnable but not Awake, which happens once in a
    // component's life.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.Awake"), 1);
}

TEST_F(RuntimeTest, DisabledComponentSkipsStepsButStillAwakes)
{
    GameObject& o = runtime.scene().CreateObject("o");
    Probe& p = o.AddComponent<Probe>();
    p.tag = "p";
    p.SetEnabled(false);
    runtime.Frame(0.02f);
    EXPECT_EQ(p.frames, 0);
    p.SetEnabled(true);
    runtime.Frame(0.02f);
    EXPECT_EQ(p.frames, 1);
}

TEST_F(RuntimeTest, DestroyedObjectStaysFindableUntilFrameEndThenHandlesReadGone)
{
    GameObject& o = runtime.scene().CreateObject("monster");
    AddProbe(o, "m");
    GameObject& child = runtime.scene().CreateObject("bar", &o.transform());
    Handle<GameObject> handle(&o);
    Handle<GameObject> childHandle(&child);
    Handle<Probe> probeHandle(o.GetComponent<Probe>());
    runtime.Frame(0.02f);

    // Destroy only marks the object. Until the frame ends, handles, searches by type and searches
    // by name must all still reach it, so code that runs later in the frame can read it.
    Destroy(o);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(o.IsDestroyed());
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(runtime.scene().Find("monster"), &o);
    runtime.Frame(0.02f);
    EXPECT_FALSE(handle);
    // The child was never destroyed by name; it goes because its parent does.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(probeHandle.get(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(calls.back(), "m.OnDestroy");
    EXPECT_EQ(runtime.scene().ObjectCount(), 0u);
}

TEST_F(RuntimeTest, DestroyAfterDelayUsesScaledTime)
{
    GameObject& o = runtime.scene().CreateObject("effect");
    Handle<GameObject> h(&o);
    // Twenty frames of 0.02 s make 0.4 s, short of the delay. The 50 frames at scale 0 add
    // nothing, and six more bring the total to 0.52 s, past 0.5.
    Destroy(o, 0.5f);
    runtime.RunFrames(20, 0.02f);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    runtime.RunFrames(50, 0.02f);
    EXPECT_TRUE(h) << "no scaled time passes at time scale 0";
    Time::SetTimeScale(1);
    runtime.RunFrames(6, 0.02f);
    EXPECT_FALSE(h);
}

// Spawns a new object and destroys another from inside its own step.
class Spawner : public ComponentOf<Spawner> {
public:
    Handle<GameObject> victim;
    int spawned = 0;
    void Update() override
    {
        // The count rises before the tag is built, so the first three updates spawn s1, s2 and s3.
        // Later updates only count on.
        if (spawned++ < 3)
            AddProbe(scene().CreateObject("spawned"), "s" + std::to_string(spawned));
        if (GameObject* v = victim.get())
            Destroy(v);
    }
};

TEST_F(RuntimeTest, ChangingTheObjectListDuringStepsIsSafe)
{
    GameObject& victim = runtime.scene().CreateObject("victim");
    AddProbe(victim, "victim");
    Handle<GameObject> victimHandle(&victim);
    Spawner& sp = runtime.scene().CreateObject("spawner").AddComponent<Spawner>();
    sp.victim = &victim;
    runtime.Frame(0.02f);
    // The victim ran before the spawner this frame; it is gone after the frame ends.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "victim.Update"), 1);
    EXPECT_EQ(calls.back(), "victim.OnDestroy");
    EXPECT_FALSE(victimHandle);
    runtime.RunFrames(4, 0.02f);
    // Five frames have run but only the first three spawned, and the victim's own probe is gone,
    // which leaves three.
    EXPECT_EQ(runtime.scene().FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_NE(IndexOf("s1.Start"), std::string::npos);
    EXPECT_LT(IndexOf("s1.Start"), IndexOf("s1.Update"));
}

TEST_F(RuntimeTest, FindOfTypeSeesOnlyActiveObjectsUnlessAsked)
{
    AddProbe(runtime.scene().CreateObject("a"), "a");
    GameObject& b = runtime.scene().CreateObject("b");
    AddProbe(b, "b");
    b.SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Probe>()->tag, "a");
    EXPECT_EQ(FindObjectOfType<Spawner>(), nullptr);
}

class Holder : public ComponentOf<Holder> {
public:
    Handle<GameObject> inside;
    Handle<Transform> insideTransform;
    Handle<Probe> insideProbe;
    Handle<GameObject> outside;
    std::vector<Handle<GameObject>> list;
    int value = 0;
};

TEST_F(RuntimeTest, CopyingATemplateRedirectsInternalReferencesAndKeepsExternalOnes)
{
    Scene templates("templates", Scene::Kind::TemplateStore);
    GameObject& external = runtime.scene().CreateObject("base");
    GameObject& root = templates.CreateObject("monster");
    GameObject& bar = templates.CreateObject("lifeBar", &root.transform());
    bar.transform().localPosition = {0, 2, 0};
    bar.SetActive(false);
    Probe& barProbe = AddProbe(bar, "bar");
    Holder& h = root.AddComponent<Holder>();
    h.inside = &bar;
    h.insideTransform = &bar.transform();
    h.insideProbe = &barProbe;
    h.outside = &external;
    // Mixes a target inside the copied tree with one outside it, so redirection has to be decided
    // for each element, also within a vector.
    h.list = {&bar, &external};
    h.value = 42;

    GameObject& copy = runtime.scene().Instantiate(root, {5, 0, 0}, Quaternion::identity());
    Holder* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // Find reaches the child although it is inactive; the null check lets the assertion below
    // report a missing child instead of crashing.
    GameObject* copiedBar = copy.transform().Find("lifeBar") ? &copy.transform().Find("lifeBar")->gameObject() : nullptr;
    ASSERT_NE(copiedBar, nullptr);
    EXPECT_EQ(ch->value, 42);
    EXPECT_EQ(ch->inside.get(), copiedBar);
    EXPECT_EQ(ch->insideTransform.get(), &copiedBar->transform());
    EXPECT_EQ(ch->insideProbe.get(), copiedBar->GetComponent<Probe>());
    EXPECT_EQ(ch->outside.get(), &external);
    EXPECT_EQ(ch->list[0].get(), copiedBar);
    EXPECT_EQ(ch->list[1].get(), &external);
    EXPECT_FALSE(copiedBar->activeSelf());
    // The child keeps its local offset of (0, 2, 0) under a root placed at (5, 0, 0), which puts
    // it at (5, 2, 0).
    EXPECT_FLOAT_EQ(copiedBar->transform().position().x, 5);
    EXPECT_FLOAT_EQ(copiedBar->transform().position().y, 2);
    EXPECT_TRUE(calls.empty()) << "the inactive child has not been created yet";
    // The template itself is untouched.
    EXPECT_EQ(h.inside.get(), &bar);
}

TEST_F(RuntimeTest, ReferencesFollowTheCopyWhateverOrderTheTemplatesObjectsWereMadeIn)
{
    Scene templates("templates", Scene::Kind::TemplateStore);
    // Made leaf first and joined afterwards, so the tree runs against the order of creation.
    GameObject& leaf = templates.CreateObject("leaf");
    GameObject& twig = templates.CreateObject("twig");
    GameObject& branch = templates.CreateObject("branch");
    GameObject& root = templates.CreateObject("root");
    leaf.transform().SetParent(&twig.transform());
    twig.transform().SetParent(&root.transform());
    branch.transform().SetParent(&root.transform());
    Holder& h = root.AddComponent<Holder>();
    // The list follows neither the order of creation (leaf, twig, branch, root) nor the tree from
    // the root down, so pairing originals with copies by the wrong order would give wrong targets
    // here.
    h.list = {&leaf, &branch, &twig, &root};

    GameObject& copy = runtime.scene().Instantiate(root, Vector3::zero(), Quaternion::identity());
    const Holder* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    ASSERT_EQ(ch->list.size(), 4u);
    Transform* copiedTwig = copy.transform().Find("twig");
    ASSERT_NE(copiedTwig, nullptr);
    ASSERT_NE(copiedTwig->Find("leaf"), nullptr);
    ASSERT_NE(copy.transform().Find("branch"), nullptr);
    EXPECT_EQ(ch->list[0].get(), &copiedTwig->Find("leaf")->gameObject());
    EXPECT_EQ(ch->list[1].get(), &copy.transform().Find("branch")->gameObject());
    EXPECT_EQ(ch->list[2].get(), &copiedTwig->gameObject());
    EXPECT_EQ(ch->list[3].get(), &copy);
}

TEST_F(RuntimeTest, OnDestroyMayDestroyMoreObjects)
{
    // Asks for another destruction while its own object is being removed, so the list of objects
    // to remove grows while it is worked through.
    class Chain : public ComponentOf<Chain> {
    public:
        Handle<GameObject> next;
        void OnDestroy() override
        {
            if (GameObject* n = next.get())
                Destroy(n);
        }
    };
    GameObject& a = runtime.scene().CreateObject("a");
    GameObject& b = runtime.scene().CreateObject("b");
    AddProbe(b, "b");
    a.AddComponent<Chain>().next = &b;
    runtime.Frame(0.02f);
    Destroy(a);
    // One frame must clear both: the object destroyed from within OnDestroy does not wait for the
    // next frame.
    runtime.Frame(0.02f);
    EXPECT_EQ(runtime.scene().ObjectCount(), 0u);
    EXPECT_EQ(calls.back(), "b.OnDestroy");
}

TEST_F(RuntimeTest, SceneReloadRebuildsEverythingAndKeepsClassWideValues)
{
    // Being static, the counter is reachable from the lambda without a capture and outlives the
    // reload. It is set back to 0 so that running the test again in the same process starts
    // afresh.
    static int builds = 0;
    builds = 0;
    runtime.RegisterScene("Main", [](Scene& s) {
        ++builds;
        AddProbe(s.CreateObject("manager"), "m" + std::to_string(builds));
    });
    runtime.LoadScene("Main");
    runtime.Frame(0.02f);
    Handle<Probe> first(FindObjectOfType<Probe>());
    runtime.RequestLoadScene("Main");
    runtime.Frame(0.02f);
    // By the end of the frame the old scene's object is gone and the builder has run a second
    // time, so the probe found below is a new one with the tag "m2".
    EXPECT_FALSE(first);
    EXPECT_EQ(builds, 2);
    ASSERT_NE(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>()->tag, "m2");
    EXPECT_NE(IndexOf("m1.OnDestroy"), std::string::npos);
}

// Every kind of work the runtime hands a component.
struct Work {
    int fixedSteps = 0;
    int frames = 0;
    int lateFrames = 0;
    int sequenceResumes = 0;
    int delayedCalls = 0;
    int tweenEnds = 0;
    // Where the object stood when it was removed at the end of the frame.
    float xAtRemoval = 0;
    // Compares every tally and the position exactly, so one extra call of any kind, or a slight
    // move by a tween, makes the test fail.
    bool operator==(const Work&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Work. It makes a failed comparison name the tally that differs.
void PrintTo(const Work& w, std::ostream* os)
{
    *os << "{fixed " << w.fixedSteps << ", frames " << w.frames << ", late " << w.lateFrames << ", sequence "
        << w.sequenceResumes << ", delayed " << w.delayedCalls << ", tween ends " << w.tweenEnds << ", x at removal "
        << w.xAtRemoval << "}";
}

// Arrives like a coin on its first armed fixed step and destroys itself. Its sequence, delayed
// call and tween all fall due in the frame after the first. It tallies into the test's `work`,
// which outlives it.
class Arriving : public ComponentOf<Arriving> {
public:
    bool armed = false;
    // Must be set before the first frame, since the steps write through it without a null check.
    Work* work = nullptr;

    void Start() override
    {
        // Two frames at fourfold speed hold about 0.133 s, so the 0.1 s call and tween are still
        // pending after the first frame and would run out in the second.
        StartSequence(Pulse());
        Invoke([this] { ++work->delayedCalls; }, 0.1f);
        Tweens::MoveX(transform(), 10, 0.1f).SetEase(Ease::Linear).OnComplete([this] { ++work->tweenEnds; });
    }
    void FixedUpdate() override
    {
        ++work->fixedSteps;
        // Further fixed steps may be left in this frame; none of them may reach this object any
        // more.
        if (armed)
            Destroy(gameObject());
    }
    void Update() override { ++work->frames; }
    void LateUpdate() override { ++work->lateFrames; }
    // Runs at the actual removal, not at the Destroy call, so it catches anything that moved the
    // object in between.
    void OnDestroy() override { work->xAtRemoval = transform().position().x; }

private:
    Sequence Pulse()
    {
        for (;;) {
            // Counted before the wait, so the sequence's first run is in the tally as well as each
            // later resume.
            ++work->sequenceResumes;
            co_await NextFrame{};
        }
    }
};

// Destroys its target from its own fixed step, then reads it back, as a bullet reads the monster
// it has just killed.
class Killer : public ComponentOf<Killer> {
public:
    Handle<GameObject> target;
    bool targetStillFound = false;
    std::string targetName;
    void FixedUpdate() override
    {
        GameObject* victim = target.get();
        // A frame can hold several fixed steps. After the kill the target is still reachable but
        // marked, and this check keeps the later steps from destroying it again and overwriting
        // the results below.
        if (!victim || victim->IsDestroyed())
            return;
        Destroy(victim);
        // Read after Destroy on purpose: both the handle and the search by type must still find
        // the target within the same frame.
        targetStillFound = target && !FindObjectsOfType<Arriving>().empty();
        targetName = victim->name;
    }
};

class FourTimesSpeedTest : public RuntimeTest {
protected:
    // 4/60 s of game time a frame: three or four fixed steps each.
    static constexpr float frame = 1.0f / 60;
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Time::SetTimeScale(4);
    }
    // Time is shared by the whole process and not owned by the fixture, so the scale is put back
    // for whatever runs next.
    void TearDown() override { Time::SetTimeScale(1); }
};

TEST_F(FourTimesSpeedTest, AnObjectDestroyingItselfInAStepGetsNoMoreWorkThatFrame)
{
    Work work;
    GameObject& coin = runtime.scene().CreateObject("coin");
    Arriving& arriving = coin.AddComponent<Arriving>();
    arriving.work = &work;
    // An unarmed first frame lets Start set up the sequence, the call and the tween, and gives a
    // baseline to compare with.
    runtime.Frame(frame);
    // Without several fixed steps in a frame, the test could not show that the steps after the
    // destruction are skipped.
    ASSERT_GE(work.fixedSteps, 3);
    Work expected = work;
    // Only the step that destroys the coin may be added. From a baseline of 3 fixed steps and 1
    // frame, the second frame must leave 4 and still 1, with no resume, delayed call or tween end.
    ++expected.fixedSteps;
    // Not moved on by the tween after it was destroyed.
    expected.xAtRemoval = coin.transform().position().x;
    // Set between frames, so the very first fixed step of the next frame is the one that destroys
    // the coin.
    arriving.armed = true;

    runtime.Frame(frame);
    EXPECT_EQ(work, expected);
}

TEST_F(FourTimesSpeedTest, AnObjectDestroyedByAnotherStaysReadableButIsNotSteppedAgain)
{
    Work work;
    GameObject& monster = runtime.scene().CreateObject("monster");
    monster.AddComponent<Arriving>().work = &work;
    runtime.Frame(frame);
    // Created after the monster's first frame, so the kill falls in the second frame, when the
    // monster's timers are due as well.
    Killer& killer = runtime.scene().CreateObject("bullet").AddComponent<Killer>();
    killer.target = &monster;
    Handle<GameObject> handle(&monster);
    // Created before the bullet, the monster still has its own step of the killing step.
    Work expected = work;
    // The monster takes its step before the bullet does, then is destroyed, so one fixed step is
    // added and the rest of the frame's work is not.
    ++expected.fixedSteps;
    expected.xAtRemoval = monster.transform().position().x;

    runtime.Frame(frame);
    EXPECT_TRUE(killer.targetStillFound);
    EXPECT_EQ(killer.targetName, "monster");
    EXPECT_EQ(work, expected);
    EXPECT_FALSE(handle) << "removed when the frame ended";
}

}
