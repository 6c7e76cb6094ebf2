#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

class Mine;
class Sprite;
class SpriteRenderer;
class WeaponCDIcon;

// A mining robot. It waits in the base while monsters are about, then drives to its mine, digs,
// and carries one load back to the base. A wave calls it back unless robots ignore monsters.
class Robot : public ComponentOf<Robot> {
public:
    enum class RobotType : int32_t { GoldRobot = 0, DiamondRobot = 1 };
    enum class RobotState : int32_t { InBase = 0, ToMine = 1, Mining = 2, Back = 3 };

    RobotType thisRobotType = RobotType::GoldRobot;
    RobotState thisRobotState = RobotState::InBase;
    // Wait in the base or dig progress, by state.
    float timer = 0;
    float miningSpeed = 0;
    float moveSpeed = 0;
    bool carryMineral = false;
    Handle<SpriteRenderer> robotSpriteRenderer;
    std::shared_ptr<Sprite> toMineSprite;
    std::shared_ptr<Sprite> backBaseSprite;
    // The digging ring: it closes as a load is dug out.
    Handle<WeaponCDIcon> weaponCDIcon;

    // Takes the first sprite among its children and puts an empty digging ring on itself.
    void Awake() override;
    // Reads its speeds.
    void Start() override;
    // One step of the state machine.
    void FixedUpdate() override;

    void GetData();
    // timer = -_timeValue: the robot leaves _timeValue seconds later than the first one.
    void SetReadyTime(float _timeValue);
    // A wave begins: turn back at once (a load already dug is still delivered).
    void BackToBaseFast();

    Mine* targetMine() const;
    Vector3 dirToMine() const;
    float distanceToTargetMine() const;
    Vector3 dirToBase() const;
    float distanceToBase() const;

private:
    // Placed on the base and hidden; a load it carries is delivered.
    void ArriveAtBase();
    // Shows or hides the robot's picture, switching it to `picture` if one is given.
    void ShowSprite(bool shown, const std::shared_ptr<Sprite>& picture = nullptr);
    void SetDigRing(float fill);
};
