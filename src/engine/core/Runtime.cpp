/*
 * Owns the current scene and steps it on two clocks fed by scaled time: one follows the frames,
 * the other advances in equal steps paid for from an accumulator. Frame sets the Time fields
 * before running the scene code that may read them. A requested reload waits until the end of the
 * frame, when the scene's own steps are done.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

Runtime::Runtime(uint64_t seed, float fixedStep) : current(std::make_unique<Scene>("Empty"))
{
    Time::Reset(fixedStep);
    Random::InitState(seed);
    currentRuntime = this;
    Scene::SetActive(current.get());
}

Runtime::~Runtime()
{
    // OnDestroy callbacks run here, while Current() and scene() still work.
    current->Clear();
    current.reset();
    if (currentRuntime == this)
        currentRuntime = nullptr;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder)
{
    builders[name] = std::move(builder);
}

void Runtime::LoadScene(const std::string& name)
{
    // Looked up before anything is torn down, so an unknown name leaves the current scene whole.
    auto it = builders.find(name);
    if (it == builders.end()) {
        LogError("no scene named \"" + name + "\" is registered; keeping the current scene");
        return;
    }
    current->Clear();
    current = std::make_unique<Scene>(name);
    Scene::SetActive(current.get());
    // Objects built from here on stay asleep until EndLoad, so an Awake finds the whole scene.
    current->BeginLoad();
    it->second(*current);
    current->EndLoad();
}

void Runtime::RequestLoadScene(const std::string& name)
{
    pendingLoad = name;
}

void Runtime::Frame(float realDelta)
{
    Scene::SetActive(current.get());
    if (!std::isfinite(realDelta))
        realDelta = 0;
    realDelta = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    Time::frames++;
    Time::unscaledFrameDelta = realDelta;
    Time::realTime += realDelta;
    float scaled = realDelta * Time::scale;
    Time::frameDelta = scaled;
    Time::accumulator += scaled;
    // The game time this frame reaches; every fixed step's time is read back from it.
    const double frameEnd = Time::scaledTime + scaled;

    Scene& s = *current;
    s.RunPendingStarts();
    int steps = 0;
    // A small tolerance keeps frame times that are whole multiples of the step from losing one.
    while (Time::accumulator + 1e-6 >= Time::fixedStep && steps < Time::maximumFixedStepsPerFrame) {
        Time::accumulator -= Time::fixedStep;
        // From time 1.0 with an empty accumulator, a 0.05 frame with step 0.02 ends at 1.05: the
        // fixed times are 1.02 and 1.04, and 0.01 carries over.
        Time::fixedTime = frameEnd - Time::accumulator;
        Time::inFixedStep = true;
        s.FixedStep();
        Time::inFixedStep = false;
        ++steps;
    }
    if (steps == Time::maximumFixedStepsPerFrame) {
        // The dropped steps are skipped, not owed: the fixed clock jumps over them.
        Time::accumulator = std::min(Time::accumulator, static_cast<double>(Time::fixedStep));
        Time::fixedTime = frameEnd - Time::accumulator;
    }
    Time::scaledTime = frameEnd;

    s.FrameStep();
    s.sequences().TickInvokes();
    s.sequences().Tick();
    s.tweens().Tick(scaled, realDelta);
    s.LateStep();
    s.DestroyDue(Time::time());
    s.FlushDestroyed();

    if (!pendingLoad.empty()) {
        // Emptied before loading, so a request made while the new scene wakes is kept for the end
        // of the next frame.
        std::string name = std::exchange(pendingLoad, {});
        LoadScene(name);
    }
}

void Runtime::RunFrames(int count, float realDelta)
{
    for (int i = 0; i < count; ++i)
        Frame(realDelta);
}
