#pragma once

class Scene;

// Builds the game's one scene: the managers, the battlefield with the base and its weapons, the
// battle camera and the HUD.
void BuildMainScene(Scene& scene);
