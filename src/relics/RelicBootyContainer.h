#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"
#include "engine/text/Text.h"

#include <string>

class RelicDataSO;

// One card of the relic choice: the relic's picture, name and what it does. Pressing it picks
// the relic on the panel that holds the card.
class RelicBootyContainer : public ComponentOf<RelicBootyContainer>, public PointerListener {
public:
    Handle<Text> relicNameText;
    Handle<Text> relicDetailText;
    Handle<Image> relicIconImage;
    std::string relicName;

    // Fills the card from a relic data asset, with the texts of the current language.
    void GetData(const RelicDataSO& _relicDataSO);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
};
