#pragma once

class CoinsManager;
class GameObject;
class MainCanvas;
class SettleMentPanel;

// The templates of the panels that close the opening, a play-through and the whole progress:
// "Prefab/UI/GameModeChoosePanel", "Prefab/UI/GameEndPanel" and "Prefab/UI/EmptyDataPanelPrefab".
void RegisterCanvasTemplates();

// The main canvas on the HUD canvas `hud`, with the panels that stay in the scene: the
// game-over panel and the developer input. `wavePanel` and `wallet` are the HUD's wave panel
// and currency counters.
MainCanvas& BuildMainCanvas(GameObject& hud, GameObject& wavePanel, GameObject& wallet, SettleMentPanel* settlement);
