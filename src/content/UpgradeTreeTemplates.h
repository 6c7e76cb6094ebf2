#pragma once

// Templates of the upgrade tree's widgets: "Prefab/PriceLabel" (a price tag with a gold and a
// diamond icon) and "Prefab/UpgradeProcess" (the level dots with their well).
void RegisterUpgradeTreeTemplates();
