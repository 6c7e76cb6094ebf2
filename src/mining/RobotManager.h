#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

class Robot;

// Owns the mining robots of a landing: builds them by the catalogue's counts, staggers their
// departures and removes them all when the landing ends.
class RobotManager : public ComponentOf<RobotManager> {
public:
    static inline RobotManager* instance = nullptr;

    // Robots of one kind at most: more would crowd the field and cost every step for no play.
    static constexpr size_t maxRobotsPerKind = 100;

    std::vector<Handle<Robot>> goldMiningRobotList;
    std::vector<Handle<Robot>> diamondMiningRobotList;

    // Registers as instance.
    void Awake() override;
    // Builds the robots and staggers them.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;

    // Adds robots up to the catalogue's counts (never removes any); in pickDiamond removes all.
    void GetRobots();
    void AddGoldMiningRobot();
    void AddDiamondRobot();
    // Every robot re-reads its speeds.
    void UpdateRobotData();
    // Robot i of a list of n leaves 2i / (n + 1) seconds after the first.
    void SetRobotsReadyTime();
    void EmptyAllRobots();

private:
    // False when the template is missing or holds no robot (the store logs the missing path), or
    // when the list is full (logged).
    bool AddRobot(const std::string& templatePath, std::vector<Handle<Robot>>& list);
};
