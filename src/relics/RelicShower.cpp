/*
 * Draws a relic icon with its count, and sizes pictures for the relic cards as well.
 */
#include "relics/RelicShower.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "relics/RelicDataSO.h"

#include <string>

void RelicShower::Refresh()
{
    // If no asset matches the name, relicIcon keeps the picture it had.
    for (const auto& relic : Resources::LoadAllAssets<RelicDataSO>("RelicSOs")) {
        if (relic->relicName == relicName)
            relicIcon = relic->relicSprite;
    }
    if (auto* text = relicCountText.get())
        text->text = std::to_string(relicCount);
    if (auto* image = relicIconImage.get())
        ShowAtPixelSize(*image, relicIcon);
}

void RelicShower::ShowAtPixelSize(Image& image, const std::shared_ptr<Sprite>& sprite)
{
    // Sprites are sized at 100 pixels to the unit.
    constexpr float pixelsPerUnit = 100;
    // A null sprite clears the picture but leaves the size alone. A sprite of 0.64 by 0.32 units
    // becomes 64 by 32.
    image.sprite = sprite;
    if (!sprite)
        return;
    if (auto* rect = image.gameObject().GetComponent<RectTransform>())
        rect->sizeDelta = sprite->size * pixelsPerUnit;
}
