/*
 * Keeps the four public colours equal to the authored or the safe set by polling the choice in
 * Update and rewriting them only when it flips.
 */
#include "economy/ColorManagerObject.h"

#include "economy/ColorManagerPalette.h"

void ColorManagerObject::Awake()
{
    instance = this;
}

void ColorManagerObject::Update()
{
    const bool safe = ColorManagerPalette::SafeChosen();
    if (safe == safeShown)
        return;
    // Captured at each switch to safe, before the overwrite below, so the colours in use until
    // then are what comes back.
    if (safe)
        authored = {upgradeContainerDefaultColor, upgradeMoneyEnoughColor, upgradeLockedColor, upgradeSoldOutColor};
    const std::array<Color, 4>& shown = safe ? ColorManagerPalette::safeTree : authored;
    upgradeContainerDefaultColor = shown[0];
    upgradeMoneyEnoughColor = shown[1];
    upgradeLockedColor = shown[2];
    upgradeSoldOutColor = shown[3];
    safeShown = safe;
}

void ColorManagerObject::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}
