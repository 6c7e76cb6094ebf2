#include "DrawnFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A battlefield the size of the game's, seen by the game's camera: `sprites` monsters lying on
// the ground in a disc of radius 8 (ten kinds of art, so the batch changes texture often) and
// `lines` zig-zag bolts.
void BuildField(Scene& scene, int sprites, int lines)
{
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform().localRotation = Quaternion::Euler(60, 0, 0);
    cam.transform().localPosition = cam.transform().localRotation * Vector3::forward() * -12.0f;
    cam.AddComponent<Camera>().orthographicSize = 5.2f;

    const char* kinds[] = {"slime1", "slime2", "beetle1", "beetle2", "wasp1", "wasp2", "ox1", "ox2", "urchin1", "urchin2"};
    std::vector<std::shared_ptr<Sprite>> art;
    for (const char* kind : kinds)
        art.push_back(Resources::LoadSprite(std::string("Sprites/Monsters/") + kind));
    for (int i = 0; i < sprites; ++i) {
        GameObject& o = scene.CreateObject("Monster");
        float angle = Random::Range(0.0f, 6.2831853f), radius = 8 * std::sqrt(Random::value());
        o.transform().localPosition = {radius * std::cos(angle), 0, radius * std::sin(angle)};
        o.transform().localRotation = Quaternion::Euler(90, Random::Range(0.0f, 360.0f), 0);
        o.transform().localScale = Vector3::one() * Random::Range(0.5f, 0.8f);
        o.AddComponent<SpriteRenderer>().sprite = art[static_cast<size_t>(i) % art.size()];
    }
    for (int i = 0; i < lines; ++i) {
        LineRenderer& line = scene.CreateObject("Bolt").AddComponent<LineRenderer>();
        Vector3 start{Random::Range(-7.0f, 7.0f), 0.1f, Random::Range(-5.0f, 5.0f)};
        for (int k = 0; k < 8; ++k)
            line.positions.push_back(start + Vector3{0.3f * k, 0, (k % 2) * 0.25f});
        line.startWidth = 0.06f;
        line.endWidth = 0.02f;
        line.startColor = Color::Hex(0xb8f4ff);
        line.sortingOrder = 5;
    }
}

// One frame as a player gets it: the runtime's step, the drawing, and the wait until the
// renderer (Mesa's llvmpipe under xvfb-run or the offscreen driver) has put every pixel down.
void BM_DrawFrame(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    SetLogQuiet(true);
    Runtime runtime(1);
    int sprites = static_cast<int>(state.range(0)), lines = static_cast<int>(state.range(1));
    runtime.RegisterScene("Field", [&](Scene& scene) { BuildField(scene, sprites, lines); });
    runtime.LoadScene("Field");
    OffscreenTarget target(1280, 720);
    if (!target.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    for (int warm = 0; warm < 3; ++warm)
        StepAndDraw(runtime, target);
    for (auto _ : state)
        StepAndDraw(runtime, target);
    state.SetLabel(target.rendererName());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = target.stats().drawCalls;
    state.counters["drawn"] = target.stats().worldObjects;
}
BENCHMARK(BM_DrawFrame)->Args({0, 200})->Args({2000, 200})->Args({5000, 200})->Unit(benchmark::kMillisecond)->UseRealTime();

}
