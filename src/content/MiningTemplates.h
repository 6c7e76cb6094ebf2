#pragma once

class GameObject;
class RobotManager;
class Scene;

// Templates of the mining: "Robots/RobotGold", "Robots/RobotDiamond" and the floating delivery
// text "Prefab/GetMineralValueText".
void RegisterMiningTemplates();

// The mines manager with the gold mine and the diamond mine on the landing site.
void BuildMines(Scene& scene);

// The robot manager under the base; the base shows it during a landing.
RobotManager& BuildRobotManager(GameObject& base);
