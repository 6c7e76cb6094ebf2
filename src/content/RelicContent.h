#pragma once

class GameObject;

// The relic data assets: one per relic kind in "RelicSOs/<name>", each with its picture
// "Sprites/Relics/<name>".
void RegisterRelicAssets();
// The choice panel's template "Prefab/UI/RelicBootyPanel_prefab".
void RegisterRelicBootyPanel();
// The relic manager with its icon row on the HUD canvas, at the bottom left.
GameObject& BuildRelicRow(GameObject& hudCanvas);
