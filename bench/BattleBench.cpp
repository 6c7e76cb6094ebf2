#include "BenchLanding.h"
#include "DrawnFrame.h"
#include "battle/Base.h"
#include "battle/DamageValueText.h"
#include "battle/EffectAnimation.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "content/DevArsenal.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "options/OptionsManager.h"
#include "persistence/HistoryManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"
#include "weapons/Bullet.h"
#include "weapons/LaserBullet.h"
#include "weapons/Missile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// The real scene in a heavy moment of a landing: `monsters` monsters in view, 8 guns firing
// four times a second and their bullets in flight; with `arsenal` every main weapon instead, all
// upgrades at level 15, with their missiles, beams, chains and blasts. The monsters stand still
// (speed 0) and cannot die, and the base cannot fall, so every step costs the same.
// `monsters` slimes that stand still and cannot die, 1.5 to 3.9 units from the base.
void SpawnStillCrowd(int monsters)
{
    const GameObject* slime = Resources::LoadTemplate("Monsters/slime");
    for (int i = 0; i < monsters; ++i) {
        const float a = Random::Range(0.0f, 6.2831853f);
        const float r = Random::Range(1.5f, 3.9f);
        Monster& m = *Instantiate(*slime, {r * std::cos(a), 0, r * std::sin(a)}, Quaternion::identity())
                          .GetComponent<Monster>();
        m.speed = 0;
        m.lifeMax = 1000000000;
        m.lifeCurrent = static_cast<float>(m.lifeMax);
    }
}

void SetUpHeavyLanding(Runtime& runtime, int monsters, bool arsenal = false)
{
    SetLogQuiet(true);
    UseFreshSaveFolder("motherlode-battle-bench");
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    DataManager::gunCountLevel = 7;  // 8 guns
    DataManager::gunSpeedLevel = 10; // 4 shots a second each
    if (arsenal)
        DevArsenal::Apply(15);

    LoadAndLand(runtime);
    Base::instance->InvincibleShieldSwitchOn();

    SpawnStillCrowd(monsters);
    runtime.RunFrames(arsenal ? 150 : 50, 0.02f); // projectiles in flight
}

void ReportAndReset(benchmark::State& state)
{
    state.counters["monsters"] = static_cast<double>(MonsterManager::AllMonsters().size());
    state.counters["bullets"] = static_cast<double>(FindObjectsOfType<Bullet>().size());
    state.counters["missiles"] = static_cast<double>(FindObjectsOfType<Missile>().size());
    state.counters["beams"] = static_cast<double>(FindObjectsOfType<LaserBullet>().size());
    state.counters["effects"] = static_cast<double>(FindObjectsOfType<EffectAnimation>().size());
    state.counters["numbers"] = static_cast<double>(FindObjectsOfType<DamageValueText>().size());
    state.counters["objects"] = static_cast<double>(Scene::Active()->ObjectCount());
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}

// One fixed step (a frame of exactly one step), without drawing.
void BM_BattleStep(benchmark::State& state)
{
    Runtime runtime(3);
    SetUpHeavyLanding(runtime, static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.Frame(0.02f);
    ReportAndReset(state);
}

// The same with every main weapon at level 15: the step and, from its time, how many times
// faster than real time a headless run goes there.
void BM_ArsenalStep(benchmark::State& state)
{
    Runtime runtime(3);
    SetUpHeavyLanding(runtime, static_cast<int>(state.range(0)), true);
    // Second argument 0: the player has switched hit effects and damage numbers off.
    OptionsManager::effectOn = OptionsManager::damageValueTextOn = state.range(1) != 0;
    runtime.RunFrames(100, 0.02f);
    for (auto _ : state)
        runtime.Frame(0.02f);
    state.counters["realTimeFactor"] =
        benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Seconds of a step per monster: flat when a crowd's cost grows with its size alone.
    state.counters["perMonster"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ReportAndReset(state);
}

// The frame in which a whole crowd is removed at once (a lost landing), with the guns built.
void BM_CrowdRemovedInOneFrame(benchmark::State& state)
{
    Runtime runtime(3);
    SetUpHeavyLanding(runtime, 0);
    for (auto _ : state) {
        state.PauseTiming();
        SpawnStillCrowd(static_cast<int>(state.range(0)));
        runtime.Frame(0.02f);
        state.ResumeTiming();
        MonsterManager::instance->DestroyAliveMonsters();
        runtime.Frame(0.02f);
    }
    ReportAndReset(state);
}

// A 60 fps frame of the same moment as a player gets it: the step and the drawing at 1280x720,
// on Mesa's OpenGL under xvfb-run, or with the offscreen driver when there is no display.
void BM_BattleFrameDrawn(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    Runtime runtime(3);
    SetUpHeavyLanding(runtime, static_cast<int>(state.range(0)));
    OffscreenTarget target(1280, 720);
    if (!target.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    for (int warm = 0; warm < 3; ++warm)
        StepAndDraw(runtime, target); // the sprites are rasterised on first use
    for (auto _ : state)
        StepAndDraw(runtime, target);
    state.SetLabel(target.rendererName());
    ReportAndReset(state);
}

} // namespace

BENCHMARK(BM_BattleStep)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArsenalStep)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({3000, 1})
    ->Args({10000, 1})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdRemovedInOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameDrawn)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
