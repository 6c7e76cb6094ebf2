#include "DrawnFrame.h"
#include "RecordedFrame.h"
#include "engine/app/VideoSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Loads the field of the run's size and draws three frames, so that every picture is ready;
// false, the run skipped, without a renderer.
bool WarmField(benchmark::State& state, Runtime& runtime, OffscreenTarget& target)
{
    int sprites = static_cast<int>(state.range(0)), lines = static_cast<int>(state.range(1));
    runtime.RegisterScene("Field", [sprites, lines](Scene& scene) { BuildField(scene, sprites, lines); });
    runtime.LoadScene("Field");
    if (!target.ok()) {
        state.SkipWithError("no renderer");
        return false;
    }
    for (int warm = 0; warm < 3; ++warm)
        StepAndDraw(runtime, target);
    return true;
}

// One frame as a player gets it: the runtime's step, the drawing, and the wait until the
// renderer (Mesa's llvmpipe under xvfb-run or the offscreen driver) has put every pixel down.
void BM_DrawFrame(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    SetLogQuiet(true);
    Runtime runtime(1);
    OffscreenTarget target(1280, 720);
    if (!WarmField(state, runtime, target))
        return;
    for (auto _ : state)
        StepAndDraw(runtime, target);
    state.SetLabel(target.rendererName());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = target.stats().drawCalls;
    state.counters["drawn"] = target.stats().worldObjects;
}
BENCHMARK(BM_DrawFrame)->Args({0, 200})->Args({2000, 200})->Args({5000, 200})->Unit(benchmark::kMillisecond)->UseRealTime();

// The geometry of one BM_DrawFrame frame (the same field), replayed by a program that does
// nothing else: a hidden window and renderer made as the game's are, textures of the same sizes,
// the same geometry calls, the same wait for the pixels. BM_DrawFrame over this is what the
// game's own drawing costs; its CPU column is the main thread's work alone.
void BM_ReplayFrame(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    SetLogQuiet(true);
    RecordedFrame frame;
    struct Look {
        SDL_Texture* original;
        int width, height;
        SDL_ScaleMode scale;
        SDL_BlendMode blend;
    };
    std::vector<Look> looks;
    {
        Runtime runtime(1);
        OffscreenTarget target(1280, 720);
        if (!WarmField(state, runtime, target))
            return;
        frame.Start();
        StepAndDraw(runtime, target);
        frame.Stop();
        for (const RecordedFrame::Call& call : frame.calls) {
            Look look{call.texture, 0, 0, SDL_ScaleModeNearest, SDL_BLENDMODE_BLEND};
            if (call.texture && SDL_QueryTexture(call.texture, nullptr, nullptr, &look.width, &look.height) == 0 &&
                SDL_GetTextureScaleMode(call.texture, &look.scale) == 0 &&
                SDL_GetTextureBlendMode(call.texture, &look.blend) == 0)
                looks.push_back(look);
        }
    }
    VideoSystem video;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Window* window = SDL_CreateWindow("replay", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no renderer");
        if (window)
            SDL_DestroyWindow(window);
        return;
    }
    // The game's textures are gone with its renderer: stand-ins of the same sizes, filtering and
    // blending, every other pixel covered.
    std::vector<std::pair<SDL_Texture*, SDL_Texture*>> standIns;
    for (const Look& look : looks) {
        if (std::any_of(standIns.begin(), standIns.end(), [&](const auto& s) { return s.first == look.original; }))
            continue;
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, look.width, look.height);
        std::vector<Uint32> pixels(static_cast<size_t>(look.width) * static_cast<size_t>(look.height));
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = i % 2 ? 0xffffffffu : 0u;
        if (t) {
            SDL_UpdateTexture(t, nullptr, pixels.data(), look.width * 4);
            SDL_SetTextureScaleMode(t, look.scale);
            SDL_SetTextureBlendMode(t, look.blend);
        }
        standIns.emplace_back(look.original, t);
    }
    auto standInFor = [&](SDL_Texture* original) -> SDL_Texture* {
        for (auto& [from, to] : standIns) {
            if (from == original)
                return to;
        }
        return nullptr;
    };
    auto replay = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const RecordedFrame::Call& call : frame.calls) {
            const int stride = 2 * static_cast<int>(sizeof(float));
            SDL_RenderGeometryRaw(renderer, standInFor(call.texture), call.xy.data(), stride, call.colors.data(),
                                  static_cast<int>(sizeof(SDL_Color)), call.uv.empty() ? nullptr : call.uv.data(),
                                  stride, static_cast<int>(call.colors.size()), call.indices.data(),
                                  static_cast<int>(call.indices.size()), static_cast<int>(sizeof(int)));
        }
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_RenderPresent(renderer);
    };
    for (int warm = 0; warm < 3; ++warm)
        replay();
    for (auto _ : state)
        replay();
    state.counters["drawCalls"] = static_cast<double>(frame.calls.size());
    for (auto& standIn : standIns) {
        if (standIn.second)
            SDL_DestroyTexture(standIn.second);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_ReplayFrame)->Args({0, 200})->Args({2000, 200})->Args({5000, 200})->Unit(benchmark::kMillisecond)->UseRealTime();

}
