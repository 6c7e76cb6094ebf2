#include "BenchLanding.h"
#include "DrawnFrame.h"
#include "battle/Base.h"
#include "battle/DamageValueText.h"
#include "battle/EffectAnimation.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "options/OptionsManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int monstersInView = 300;
// A busy wave: ten kills a second at 60 fps.
constexpr int framesPerKill = 6;

// Every kind that stands and shows (the digger hides, the ox would leave).
const char* const kinds[] = {"slime", "urchin", "wasp", "beetle", "brute", "bomb", "shooter"};

Monster& Place(int i)
{
    const GameObject* prefab = Resources::LoadTemplate(std::string("Monsters/") + kinds[i % std::size(kinds)]);
    const float a = Random::Range(0.0f, 6.2831853f);
    const float r = Random::Range(1.5f, 3.9f);
    Monster& m = *Instantiate(*prefab, {r * std::cos(a), 0, r * std::sin(a)}, Quaternion::identity()).GetComponent<Monster>();
    m.speed = 0;
    m.lifeMax = 1000000000;
    m.lifeCurrent = static_cast<float>(m.lifeMax);
    return m;
}

// A busy moment of a landing: a field of monsters of every kind, 8 guns firing four times a
// second, ten monsters dying a second and new ones taking their places. With `shown` the
// effects and the damage numbers are on, without both are off: the same moment otherwise.
void SetUpMoment(Runtime& runtime, bool shown)
{
    SetLogQuiet(true);
    UseFreshSaveFolder("motherlode-effect-bench");
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    DataManager::gunCountLevel = 7;
    DataManager::gunSpeedLevel = 10;
    LoadAndLand(runtime);
    Base::instance->InvincibleShieldSwitchOn();
    OptionsManager::effectOn = shown;
    OptionsManager::damageValueTextOn = shown;
    for (int i = 0; i < monstersInView; ++i)
        Place(i);
}

int frames = 0;

void KillAndReplace()
{
    if (++frames % framesPerKill != 0)
        return;
    std::vector<Monster*> monsters = MonsterManager::AllMonsters();
    Monster* victim = monsters[static_cast<size_t>(Random::Range(0, static_cast<int>(monsters.size())))];
    if (!victim->IsDead()) {
        // A last hit of an ordinary size, so its number reads as in play.
        victim->lifeCurrent = 2;
        victim->Hitted(2);
        Place(frames);
    }
}

// MOTHERLODE_BENCH_SHOTS=<folder> keeps a picture of each moment to look at.
void KeepPicture(OffscreenTarget& target, const std::string& name)
{
    const char* folder = std::getenv("MOTHERLODE_BENCH_SHOTS");
    if (!folder)
        return;
    const std::vector<uint8_t> png = target.EncodePng();
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// A 60 fps frame of that moment at 1280x720: the step and the drawing (Mesa's llvmpipe).
void BM_BattleMomentDrawn(benchmark::State& state)
{
    const bool shown = state.range(0) != 0;
    UseOffscreenVideoWithoutDisplay();
    Runtime runtime(5);
    SetUpMoment(runtime, shown);
    OffscreenTarget target(1280, 720);
    if (!target.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    // Long enough for the effects of five seconds to pile up as they do in play.
    for (int warm = 0; warm < 330; ++warm) {
        KillAndReplace();
        StepAndDraw(runtime, target);
    }
    KeepPicture(target, shown ? "moment-effects" : "moment-plain");
    for (auto _ : state) {
        KillAndReplace();
        StepAndDraw(runtime, target);
    }
    state.SetLabel(std::string(shown ? "effects and numbers, " : "none, ") + target.rendererName());
    state.counters["effects"] = static_cast<double>(FindObjectsOfType<EffectAnimation>().size());
    state.counters["numbers"] = static_cast<double>(FindObjectsOfType<DamageValueText>().size());
    state.counters["drawn"] = target.stats().worldObjects;
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}

} // namespace

BENCHMARK(BM_BattleMomentDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
