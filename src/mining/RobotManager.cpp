/*
 * Keeps one list of robots per mineral and tops each up to the count from the data catalogue.
 * Start builds the robots before staggering them, as the gap depends on the list's size. Growth
 * goes through AddRobot, which enforces the limit and reports failure so that the filling loops
 * can end. Switching to pickDiamond empties both lists.
 */
#include "mining/RobotManager.h"

#include "core/DataManager.h"
#include "mining/Robot.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cmath>
#include <string>

namespace {

void DestroyAll(std::vector<Handle<Robot>>& robots)
{
    for (const Handle<Robot>& robot : robots) {
        if (robot)
            Destroy(robot->gameObject());
    }
    robots.clear();
}

void StaggerDepartures(const std::vector<Handle<Robot>>& robots)
{
    // Three robots give a gap of 0.5, so they get 0, 0.5 and 1 s of extra wait. The + 1 keeps the
    // last delay below 2 s and avoids dividing by zero for an empty list.
    const float gap = 2.0f / (static_cast<float>(robots.size()) + 1);
    for (size_t i = 0; i < robots.size(); ++i) {
        // A robot that is gone still uses up its slot, leaving a gap in the departures.
        if (robots[i])
            robots[i]->SetReadyTime(gap * static_cast<float>(i));
    }
}

size_t RobotCount(const char* key)
{
    const float value = std::trunc(DataManager::getCurrentValueByString(key));
    // Fractions are dropped, and zero or negative values give 0 rather than being cast to an
    // unsigned type.
    return value > 0 ? static_cast<size_t>(value) : 0;
}

} // namespace

void RobotManager::Awake()
{
    instance = this;
}

void RobotManager::Start()
{
    GetRobots();
    SetRobotsReadyTime();
}

void RobotManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void RobotManager::GetRobots()
{
    if (DataManager::thisGameMode() == GameMode::pickDiamond) {
        EmptyAllRobots();
        return;
    }
    const size_t goldCount = RobotCount("miningGoldRobot");
    // The loop also ends when AddRobot fails; otherwise a missing template or a full list would
    // keep it running forever.
    while (goldMiningRobotList.size() < goldCount && AddRobot("Robots/RobotGold", goldMiningRobotList)) {
    }
    const size_t diamondCount = RobotCount("miningDiamondRobot");
    while (diamondMiningRobotList.size() < diamondCount && AddRobot("Robots/RobotDiamond", diamondMiningRobotList)) {
    }
}

void RobotManager::AddGoldMiningRobot()
{
    // Adds one robot regardless of the catalogue's count; departures are not spread anew until
    // SetRobotsReadyTime is called.
    AddRobot("Robots/RobotGold", goldMiningRobotList);
}

void RobotManager::AddDiamondRobot()
{
    AddRobot("Robots/RobotDiamond", diamondMiningRobotList);
}

bool RobotManager::AddRobot(const std::string& templatePath, std::vector<Handle<Robot>>& list)
{
    if (list.size() >= maxRobotsPerKind) {
        LogInfo("RobotManager: " + templatePath + " stays at " + std::to_string(maxRobotsPerKind) +
                " robots, however many the upgrades ask for");
        return false;
    }
    const GameObject* original = Resources::LoadTemplate(templatePath);
    Robot* robot = original ? Instantiate(*original, &transform()).GetComponent<Robot>() : nullptr;
    if (!robot)
        return false;
    // Starts at the manager's own position, being its child.
    robot->transform().localPosition = Vector3::zero();
    list.push_back(robot);
    return true;
}

void RobotManager::UpdateRobotData()
{
    for (const auto* list : {&goldMiningRobotList, &diamondMiningRobotList}) {
        for (const Handle<Robot>& robot : *list) {
            // Robots read their speeds once in Start, so later changes reach them through this
            // call.
            if (robot)
                robot->GetData();
        }
    }
}

void RobotManager::SetRobotsReadyTime()
{
    StaggerDepartures(goldMiningRobotList);
    StaggerDepartures(diamondMiningRobotList);
}

void RobotManager::EmptyAllRobots()
{
    DestroyAll(goldMiningRobotList);
    DestroyAll(diamondMiningRobotList);
}
