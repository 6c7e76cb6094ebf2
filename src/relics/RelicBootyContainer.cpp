/*
 * Fills one relic card and reacts to the pointer on it. GetData stores the relic's name, which the
 * panel later reads when a press hands the card to ChooseRelic; hovering only scales the card.
 */
#include "relics/RelicBootyContainer.h"

#include "options/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicDataSO.h"
#include "relics/RelicShower.h"

namespace {

constexpr float hoverScale = 1.1f;
constexpr float hoverSeconds = 0.1f;

} // namespace

void RelicBootyContainer::GetData(const RelicDataSO& _relicDataSO)
{
    relicName = _relicDataSO.relicName;
    if (Text* name = relicNameText.get())
        name->text = LanguageManager::GetTextOrEmpty(relicName);
    // The relic's name doubles as the text key: "hammer" looks up its title and "hammerDetail" its
    // description, so renaming a relic needs both texts renamed.
    if (Text* detail = relicDetailText.get())
        detail->text = LanguageManager::GetTextOrEmpty(relicName + "Detail");
    if (Image* icon = relicIconImage.get())
        RelicShower::ShowAtPixelSize(*icon, _relicDataSO.relicSprite);
}

void RelicBootyContainer::OnPointerEnter()
{
    Tweens::Scale(transform(), hoverScale, hoverSeconds).SetUpdate(true);
}

void RelicBootyContainer::OnPointerExit()
{
    Tweens::Scale(transform(), 1, hoverSeconds).SetUpdate(true);
}

void RelicBootyContainer::OnPointerDown()
{
    if (RelicBootyPanel* panel = gameObject().GetComponentInParent<RelicBootyPanel>())
        panel->ChooseRelic(*this);
}
