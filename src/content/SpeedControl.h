#pragma once

class GameObject;
class GameSpeedManager;
class Scene;

// The game-speed control of the HUD, at the top right: a tinted label that reads "速度× 1" and,
// under it, the changer with a down and an up button (shown during a landing only).
GameSpeedManager& BuildSpeedControl(Scene& scene, GameObject& canvas);
