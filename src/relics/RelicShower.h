#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

#include <cstdint>
#include <memory>
#include <string>

// One icon of the relic row on the HUD: the kind's picture and how many are held.
class RelicShower : public ComponentOf<RelicShower> {
public:
    std::string relicName;
    std::shared_ptr<Sprite> relicIcon;
    int32_t relicCount = 0;
    Handle<Text> relicCountText;
    Handle<Image> relicIconImage;

    // Takes the picture of the kind's relic data asset (the last if several) and shows the count.
    void Refresh();
    // Shows `sprite` on `image` at the picture's own pixel size.
    static void ShowAtPixelSize(Image& image, const std::shared_ptr<Sprite>& sprite);
};
