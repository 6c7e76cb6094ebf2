#include "BenchLanding.h"
#include "DrawnFrame.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/io/PngEncoder.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The pixels of a screenshot as the encoder gets them: RGBA rows of a real landing (the field,
// the base, the guns and the panels), drawn at the given size.
struct LandingPixels {
    int width = 0, height = 0, pitch = 0;
    std::vector<uint8_t> rgba;

    LandingPixels(int w, int h)
    {
        SetLogQuiet(true);
        UseFreshSaveFolder("motherlode-png-bench");
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        Runtime runtime(3);
        LoadAndLand(runtime);
        OffscreenTarget target(w, h);
        if (!target.ok())
            return;
        runtime.Frame(1.0f / 60);
        target.Draw(runtime.scene());
        // Read back through the game's own screenshot, then decoded to plain rows.
        const std::vector<uint8_t> png = target.EncodePng();
        SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
        SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!surface)
            return;
        width = surface->w;
        height = surface->h;
        pitch = surface->pitch;
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        rgba.assign(pixels, pixels + static_cast<size_t>(pitch) * static_cast<size_t>(height));
        SDL_FreeSurface(surface);
    }
};

// One screenshot of that landing encoded as PNG, at 1280 x 720 and at 1920 x 1080.
void BM_EncodeScreenshot(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    const LandingPixels shot(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (shot.rgba.empty()) {
        state.SkipWithError("no renderer");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = PngEncoder::EncodeOpaque(shot.rgba.data(), shot.width, shot.height, shot.pitch);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}

}

BENCHMARK(BM_EncodeScreenshot)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
