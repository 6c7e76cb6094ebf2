/*
 * Runs one robot's round trip as a state machine stepped by FixedUpdate: wait in the base, drive
 * to the mine, dig, drive back, deliver. A single timer serves both the wait and the digging, so
 * each change between them resets it. The carryMineral flag links the end of a dig to the payment
 * in ArriveAtBase, and BackToBaseFast can force the return from outside.
 */
#include "mining/Robot.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "mining/Mine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "weapons/WeaponCDIcon.h"

namespace {

// Distance at which a robot counts as arrived at its mine or at the base.
constexpr float arriveDistance = 0.5f;
// Seconds a robot waits in the base before it sets off.
constexpr float readyTime = 0.5f;
// Dig progress a load needs.
constexpr float digWork = 1.5f;
// The digging ring is this many times a weapon's cool-down ring.
constexpr float digRingSize = 3;
// Units per second for each point of moveSpeed: a speed of 5 covers 1.5 units a second.
constexpr float driveFactor = 0.3f;
// Dig progress per second for each point of miningSpeed: a speed of 2 adds 0.5 a second, so a load
// takes about 3 s.
constexpr float digFactor = 0.25f;

Vector3 BasePosition()
{
    // Without a base, robots head for the world origin.
    return Base::instance ? Base::instance->transform().position() : Vector3::zero();
}

bool MayLeaveBase()
{
    if (DataManager::miningIgnoreMonsterUnlocked)
        return true;
    // With no monster manager the robot stays in, unless the unlock above applies.
    return MonsterManager::instance && MonsterManager::instance->thisGameState == MonsterManager::GameState::MiningTime;
}

} // namespace

void Robot::Awake()
{
    robotSpriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    weaponCDIcon = WeaponCDIcon::SpawnOn(transform());
    if (WeaponCDIcon* icon = weaponCDIcon.get())
        icon->SetRadiusMultiplier(digRingSize);
}

void Robot::Start()
{
    GetData();
}

void Robot::GetData()
{
    miningSpeed = DataManager::getCurrentValueByString("miningSpeed");
    moveSpeed = DataManager::getCurrentValueByString("miningMovingSpeed");
}

void Robot::SetReadyTime(float _timeValue)
{
    // The wait counts up from here to readyTime, so a value of 1 means 1.5 s in the base. Digging
    // uses the same timer, so a call during a dig would set its progress back.
    timer = -_timeValue;
}

void Robot::BackToBaseFast()
{
    if (DataManager::miningIgnoreMonsterUnlocked)
        return;
    thisRobotState = RobotState::Back;
    // Progress on an unfinished dig is lost; carryMineral is left alone, which is what keeps a
    // finished load.
    timer = 0;
    ShowSprite(true);
    SetDigRing(0);
}

void Robot::FixedUpdate()
{
    const float dt = Time::deltaTime();
    switch (thisRobotState) {
    case RobotState::InBase:
        // The timer keeps its value while the robot may not leave, so the wait resumes where it
        // stopped.
        if (!MayLeaveBase() || !targetMine())
            return;
        timer += dt;
        if (timer > readyTime) {
            thisRobotState = RobotState::ToMine;
            timer = 0;
            ShowSprite(true, toMineSprite);
        }
        return;
    case RobotState::ToMine:
        // The mine can vanish during the drive; the robot then turns back without digging.
        if (!targetMine()) {
            thisRobotState = RobotState::Back;
            return;
        }
        transform().Translate(dirToMine() * (dt * moveSpeed * driveFactor));
        if (distanceToTargetMine() < arriveDistance) {
            thisRobotState = RobotState::Mining;
            transform().SetPosition(targetMine()->transform().position());
            ShowSprite(false);
        }
        return;
    case RobotState::Mining:
        timer += dt * miningSpeed * digFactor;
        // The ring shows the share done: a timer of 0.75 fills it to 0.5.
        SetDigRing(timer / digWork);
        if (timer > digWork) {
            thisRobotState = RobotState::Back;
            timer = 0;
            carryMineral = true;
            ShowSprite(true, backBaseSprite);
            SetDigRing(0);
        }
        return;
    case RobotState::Back:
        transform().Translate(dirToBase() * (dt * moveSpeed * driveFactor));
        if (distanceToBase() < arriveDistance)
            ArriveAtBase();
        return;
    }
}

void Robot::ArriveAtBase()
{
    thisRobotState = RobotState::InBase;
    transform().SetPosition(BasePosition());
    ShowSprite(false);
    if (!carryMineral)
        return;
    // Cleared before paying, so a load counts once; with no base it is simply lost.
    carryMineral = false;
    if (!Base::instance)
        return;
    if (thisRobotType == RobotType::DiamondRobot)
        Base::instance->GetDiamondMineral();
    else
        Base::instance->GetGoldMineral();
}

void Robot::ShowSprite(bool shown, const std::shared_ptr<Sprite>& picture)
{
    SpriteRenderer* renderer = robotSpriteRenderer.get();
    if (!renderer)
        return;
    // No picture given means the current one stays and just its visibility changes.
    if (picture)
        renderer->sprite = picture;
    renderer->SetEnabled(shown);
}

void Robot::SetDigRing(float fill)
{
    if (WeaponCDIcon* icon = weaponCDIcon.get())
        icon->SetCDCircle(fill);
}

Mine* Robot::targetMine() const
{
    return thisRobotType == RobotType::GoldRobot ? Mine::goleMine : Mine::diamondMine;
}

Vector3 Robot::dirToMine() const
{
    const Mine* mine = targetMine();
    return mine ? (mine->transform().position() - transform().position()).normalized() : Vector3::zero();
}

float Robot::distanceToTargetMine() const
{
    const Mine* mine = targetMine();
    // Without a mine the distance is 0, which would pass as arrived, so FixedUpdate tests
    // targetMine first.
    return mine ? (mine->transform().position() - transform().position()).magnitude() : 0;
}

Vector3 Robot::dirToBase() const
{
    return (BasePosition() - transform().position()).normalized();
}

float Robot::distanceToBase() const
{
    return (BasePosition() - transform().position()).magnitude();
}
