#pragma once

class CoinsManager;
class GameObject;
class MainCanvas;
struct HudParts;
class SettleMentPanel;

// The templates of the panels that close the opening, a play-through and the whole progress:
// "Prefab/UI/GameModeChoosePanel", "Prefab/UI/GameEndPanel" and "Prefab/UI/EmptyDataPanelPrefab".
void RegisterCanvasTemplates();

// The main canvas on the HUD canvas, with the panels that stay in the scene: the game-over panel
// and the developer input. It shows and hides the HUD's wave panel, damage statistics (when the
// HUD has them) and currency counters.
MainCanvas& BuildMainCanvas(const HudParts& hud, SettleMentPanel* settlement);
