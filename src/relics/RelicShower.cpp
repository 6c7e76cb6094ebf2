#include "relics/RelicShower.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "relics/RelicDataSO.h"

#include <string>

void RelicShower::Refresh()
{
    for (const auto& relic : Resources::LoadAllAssets<RelicDataSO>("RelicSOs")) {
        if (relic->relicName == relicName)
            relicIcon = relic->relicSprite;
    }
    if (auto* text = relicCountText.get())
        text->text = std::to_string(relicCount);
    if (auto* image = relicIconImage.get()) {
        image->sprite = relicIcon;
        if (relicIcon) {
            if (auto* rect = image->gameObject().GetComponent<RectTransform>())
                rect->sizeDelta = relicIcon->size;
        }
    }
}
