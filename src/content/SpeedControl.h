#pragma once

class GameObject;
class GameSpeedManager;
class Scene;

// The game-speed control of the HUD, at the top right: a tinted label that reads "速度× 1" (a click
// on it goes to the next speed) and, under it, the changer with a down and an up button (shown
// during a landing only), or in its place for a moment the note that the speed changes during a
// landing.
GameSpeedManager& BuildSpeedControl(Scene& scene, GameObject& canvas);
