#include "battle/Base.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "content/DevArsenal.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "persistence/HistoryManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "relics/RelicManager.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/Shuriken.h"
#include "weapons/StunedMissile.h"
#include "weapons/TopLaserBullet.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

// Relics held of each weapon kind, and hourglasses: far more than a landing offers, so every
// relic weapon fires as often and as wide as it ever will (ten shurikens a fan, ten strikes).
constexpr int32_t relicCount = 10;
constexpr int32_t hourglassCount = 5;

// The real scene with every main weapon at level 15 and every relic weapon at `relicCount`,
// `monsters` monsters in view that stand still and cannot die, and a base that cannot fall; run
// until shurikens, strikes, stun missiles and mushroom bombs are all in play.
void SetUpRelicLanding(Runtime& runtime, int monsters)
{
    SetLogQuiet(true);
    const auto saves = std::filesystem::temp_directory_path() / "motherlode-relic-bench";
    std::filesystem::create_directories(saves);
    Application::SetPersistentDataPath(saves.string());
    DataManager::ResetTest();
    DevArsenal::Apply(15);
    // A later start (the opening seen): the ship-go button sends the ship down, a click on the
    // ship skips the flight.
    HistoryManager::ResetData();
    HistoryManager::openingAnimationShowed = true;
    HistoryManager::SaveData();
    RegisterGameScenes(runtime);
    runtime.LoadScene("Main");
    runtime.Frame(1.0f / 60);
    SpaceRoot::instance->shipGoButton->Click();
    runtime.Frame(1.0f / 60);
    SpaceRoot::instance->ChildShipClick();
    runtime.RunFrames(90, 1.0f / 60);
    Base::instance->InvincibleShieldSwitchOn();
    RelicManager& relics = *RelicManager::instance;
    for (const char* kind : {"stunedMissileLuncher", "energyShield", "mushroomBomb", "shuriken", "topLaser"}) {
        *relics.CounterOf(kind) = relicCount;
    }
    relics.hourglassCount = hourglassCount;
    relics.GetRelic("oldDiamond"); // switches the relic weapons to match the counters

    const GameObject* brute = Resources::LoadTemplate("Monsters/brute");
    for (int i = 0; i < monsters; ++i) {
        const float a = Random::Range(0.0f, 6.2831853f);
        const float r = Random::Range(1.5f, 3.9f);
        Monster& m = *Instantiate(*brute, {r * std::cos(a), 0, r * std::sin(a)}, Quaternion::identity())
                          .GetComponent<Monster>();
        m.speed = 0;
        m.lifeMax = 1000000000;
        m.lifeCurrent = static_cast<float>(m.lifeMax);
    }
    runtime.RunFrames(250, 0.02f);
}

template <typename T>
double CountOf()
{
    return static_cast<double>(FindObjectsOfType<T>().size());
}

void Report(benchmark::State& state)
{
    state.counters["shurikens"] = CountOf<Shuriken>();
    state.counters["strikes"] = CountOf<TopLaserBullet>();
    state.counters["stunMissiles"] = CountOf<StunedMissile>();
    state.counters["bombs"] = CountOf<MushRoomBomb>();
    state.counters["objects"] = static_cast<double>(Scene::Active()->ObjectCount());
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}

// One fixed step of that moment, without drawing.
void BM_RelicArsenalStep(benchmark::State& state)
{
    Runtime runtime(5);
    SetUpRelicLanding(runtime, static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.Frame(0.02f);
    Report(state);
}

} // namespace

BENCHMARK(BM_RelicArsenalStep)->Arg(1000)->Unit(benchmark::kMillisecond);
