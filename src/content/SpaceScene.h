#pragma once

class GameObject;
class Scene;

// The space side of the "Main" scene: the backdrop with its drifting star field, the planet, the
// mother ship with its engine flame and its two buttons, and the child ship docked under it.
// It hangs high above the battlefield, facing the camera's view from the mother-ship height.
void BuildSpace(Scene& scene);

// The launch button at the bottom centre of the HUD canvas.
void BuildLunchButton(GameObject& canvas);

// "Prefab/diamondInSpace" (a diamond of the transfer).
void RegisterSpaceTemplates();
