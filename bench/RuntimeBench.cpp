#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A typical small per-step component: moves by its velocity every fixed step.
class Mover : public ComponentOf<Mover> {
public:
    Vector3 velocity{0.5f, 0, 0.25f};
    void FixedUpdate() override { transform().localPosition += velocity * Time::deltaTime(); }
};

// Holds a reference into its own tree, as a monster holds its life bar.
class Holder : public ComponentOf<Holder> {
public:
    Handle<GameObject> part;
};

void FillScene(Runtime& runtime, int count)
{
    for (int i = 0; i < count; ++i)
        runtime.scene().CreateObject("mover").AddComponent<Mover>();
    runtime.Frame(0); // Start runs
}

// One fixed step over 10,000 live components.
void BM_FixedStepOfTenThousandComponents(benchmark::State& state)
{
    Runtime runtime{1};
    FillScene(runtime, 10000);
    for (auto _ : state)
        runtime.scene().FixedStep();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FixedStepOfTenThousandComponents)->Unit(benchmark::kMicrosecond);

// A whole 50 fps frame (one fixed step, frame steps, sequences, tweens, late steps) of the same scene.
void BM_FrameOfTenThousandComponents(benchmark::State& state)
{
    Runtime runtime{1};
    FillScene(runtime, 10000);
    for (auto _ : state)
        runtime.Frame(0.02f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfTenThousandComponents)->Unit(benchmark::kMicrosecond);

// 1,000 copies of a three-object template created and destroyed in one frame.
void BM_CopyAndDestroyThousandTemplatesPerFrame(benchmark::State& state)
{
    Runtime runtime{1};
    Scene templates("templates", Scene::Kind::TemplateStore);
    GameObject& root = templates.CreateObject("coin");
    GameObject& glow = templates.CreateObject("glow", &root.transform());
    GameObject& shadow = templates.CreateObject("shadow", &root.transform());
    root.AddComponent<Mover>();
    root.AddComponent<Holder>().part = &glow;
    root.AddComponent<SpriteRenderer>();
    glow.AddComponent<SpriteRenderer>();
    shadow.AddComponent<SpriteRenderer>();
    runtime.Frame(0);
    std::vector<GameObject*> copies(1000);
    for (auto _ : state) {
        for (auto& c : copies)
            c = &Instantiate(root, Vector3{1, 0, 2}, Quaternion::identity());
        for (GameObject* c : copies)
            Destroy(c);
        runtime.Frame(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CopyAndDestroyThousandTemplatesPerFrame)->Unit(benchmark::kMicrosecond);

// Resolving weak handles to components (a bullet checking its target, every step).
void BM_ResolveHandles(benchmark::State& state)
{
    Runtime runtime{1};
    std::vector<Handle<Mover>> handles;
    for (int i = 0; i < 10000; ++i)
        handles.emplace_back(&runtime.scene().CreateObject("target").AddComponent<Mover>());
    for (auto _ : state) {
        int alive = 0;
        for (const Handle<Mover>& h : handles)
            alive += h.get() != nullptr;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(handles.size()));
}
BENCHMARK(BM_ResolveHandles)->Unit(benchmark::kMicrosecond);

}
