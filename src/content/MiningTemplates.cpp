#include "content/MiningTemplates.h"

#include "content/SceneBuilding.h"
#include "mining/GetMineralValueText.h"
#include "mining/Mine.h"
#include "mining/MinesManager.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

#include <string>

namespace {

// Standing art touches the ground 10 % above its bottom edge, so its centre stands this share
// of its height above the object's position.
constexpr float standingLift = 0.4f;
constexpr float robotHeight = 0.56f;
constexpr float mineHeight = 0.96f;

// Behind the base, on either side, close enough for a robot's trip to fit between two waves.
constexpr Vector3 goldMinePosition{-1.75f, 0, 0.85f};
constexpr Vector3 diamondMinePosition{1.8f, 0, 0.8f};

void BuildRobot(GameObject& root, Robot::RobotType type, const std::string& art)
{
    Robot& robot = root.AddComponent<Robot>();
    robot.thisRobotType = type;
    robot.toMineSprite = Resources::LoadSprite(art);
    robot.backBaseSprite = Resources::LoadSprite(art + "Loaded");
    // A robot waiting in the base is out of sight.
    SpriteRenderer& picture = AddSpriteChild(root, "Picture", art, Sorting::monster, {0, robotHeight * standingLift, 0});
    picture.SetEnabled(false);
}

void BuildMineralValueText(GameObject& root)
{
    GetMineralValueText& label = root.AddComponent<GetMineralValueText>();
    label.goldColor = Color::Hex(0xFFC83D);
    label.diamondColor = Color::Hex(0x5EE8FF);
    // Above the base's dome, so the number doesn't sit on the turrets.
    TextMesh& text = AddChild(root, "Value", {0, 1.1f, 0}).AddComponent<TextMesh>();
    text.characterSize = 0.42f;
    text.bold = true;
    text.sortingOrder = Sorting::lifeBar + 5;
    label.valueText = &text;
}

void AddMine(GameObject& manager, const char* name, Mine::MineType type, const char* art, Vector3 position)
{
    GameObject& object = AddChild(manager, name, position);
    object.AddComponent<Mine>().thisMineType = type;
    AddSpriteChild(object, "Picture", art, Sorting::monster, {0, mineHeight * standingLift, 0});
}

} // namespace

void RegisterMiningTemplates()
{
    Resources::RegisterTemplate("Robots/RobotGold", [](GameObject& root) {
        BuildRobot(root, Robot::RobotType::GoldRobot, "Sprites/Battle/robotGold");
    });
    Resources::RegisterTemplate("Robots/RobotDiamond", [](GameObject& root) {
        BuildRobot(root, Robot::RobotType::DiamondRobot, "Sprites/Battle/robotDiamond");
    });
    Resources::RegisterTemplate("Prefab/GetMineralValueText", BuildMineralValueText);
}

void BuildMines(Scene& scene)
{
    GameObject& manager = scene.CreateObject("MinesManager");
    AddMine(manager, "GoldMine", Mine::MineType::Gold, "Sprites/Battle/mineGold", goldMinePosition);
    AddMine(manager, "DiamondMine", Mine::MineType::Diamond, "Sprites/Battle/mineDiamond", diamondMinePosition);
    manager.AddComponent<MinesManager>();
}

RobotManager& BuildRobotManager(GameObject& base)
{
    return AddChild(base, "RobotManager").AddComponent<RobotManager>();
}
