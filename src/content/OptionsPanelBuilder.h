#pragma once

class GameObject;
class MainCanvas;
class OptionsManager;

// The options panel on the HUD canvas, its widgets handed to the options holder, and the options
// button under the counters that opens it.
void BuildOptionsPanel(GameObject& hud, MainCanvas& canvas, OptionsManager& options);
