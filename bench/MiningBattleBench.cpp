#include "BenchLanding.h"
#include "battle/Base.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "core/GameSpeedManager.h"
#include "economy/CoinsManager.h"
#include "mining/Robot.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr int monsterCount = 1000;

// A landing at four times the speed with 1,000 monsters standing in view, 8 guns firing and ten
// robots (five of each kind) that mine through the wave. Nothing can die and the base cannot
// fall, so every frame costs about the same.
void SetUpMiningLanding(Runtime& runtime)
{
    SetLogQuiet(true);
    UseFreshSaveFolder("motherlode-mining-bench");
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    DataManager::gunCountLevel = 7;
    DataManager::gunSpeedLevel = 10;
    DataManager::miningGoldRobotLevel = 5;
    DataManager::miningDiamondRobotLevel = 4;
    DataManager::miningIgnoreMonsterUnlocked = true;

    LoadAndLand(runtime);
    Base::instance->InvincibleShieldSwitchOn();

    // Ten rings of monsters between the mines and the edge of the battlefield.
    const GameObject* slime = Resources::LoadTemplate("Monsters/slime");
    for (int i = 0; i < monsterCount; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / monsterCount;
        const float radius = 2.6f + 0.12f * static_cast<float>(i % 10);
        Monster& monster = *Instantiate(*slime, {radius * std::cos(angle), 0, radius * std::sin(angle)},
                                        Quaternion::identity())
                                .GetComponent<Monster>();
        monster.speed = 0;
        monster.lifeMax = 1000000000;
        monster.lifeCurrent = static_cast<float>(monster.lifeMax);
    }
    // The speed control's up button, twice.
    GameSpeedManager::instance->SpeedDownOrUpButton(true);
    GameSpeedManager::instance->SpeedDownOrUpButton(true);
    runtime.RunFrames(30, Time::fixedDeltaTime());
}

// One frame of four fixed steps, without drawing.
void BM_MiningBattleFrameAtFourTimesSpeed(benchmark::State& state)
{
    Runtime runtime(5);
    SetUpMiningLanding(runtime);
    const int32_t diamondsBefore = CoinsManager::instance->diamondCount;
    const long framesBefore = Time::frameCount();
    const float gameTimeBefore = Time::time();
    for (auto _ : state)
        runtime.Frame(Time::fixedDeltaTime());
    const float frames = static_cast<float>(Time::frameCount() - framesBefore);
    int robotsOut = 0;
    const std::vector<Robot*> robots = FindObjectsOfType<Robot>();
    for (const Robot* robot : robots)
        robotsOut += robot->thisRobotState != Robot::RobotState::InBase;
    state.counters["monsters"] = static_cast<double>(MonsterManager::AllMonsters().size());
    state.counters["guns"] = static_cast<double>(FindObjectsOfType<GunController>().size());
    state.counters["bullets"] = static_cast<double>(FindObjectsOfType<Bullet>().size());
    state.counters["robots"] = static_cast<double>(robots.size());
    state.counters["robotsOut"] = robotsOut;
    state.counters["timeScale"] = Time::timeScale();
    state.counters["stepsPerFrame"] = (Time::time() - gameTimeBefore) / Time::fixedDeltaTime() / frames;
    state.counters["diamondsMined"] = CoinsManager::instance->diamondCount - diamondsBefore;
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}

} // namespace

BENCHMARK(BM_MiningBattleFrameAtFourTimesSpeed)->Unit(benchmark::kMillisecond);
