#pragma once

class Scene;

// Templates of the loose diamonds: "Prefab/DiamondFromMine" (from a spawner into the base) and
// "Prefab/DiamondDrop" (thrown out of a destroyed base).
void RegisterDiamondTemplates();

// The hidden diamond spawner template under the mines manager, for the pickDiamond mode.
void BuildDiamondSpawnerTemplate(Scene& scene);

// The extra-diamonds offer on the mother ship's hull.
void BuildAdditionalDiamondsButton(Scene& scene);
