#pragma once

#include "economy/PriceType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

// The price tag of an upgrade node: the price in digits beside a gold or a diamond icon.
class PriceLabel : public ComponentOf<PriceLabel> {
public:
    Handle<TextMesh> priceText;
    Handle<SpriteRenderer> bg;
    Handle<SpriteRenderer> containerOutLine;
    Handle<SpriteRenderer> icon;
    PriceType thisPriceType = PriceType::Gold;
    Handle<SpriteRenderer> goldIcon;
    Handle<SpriteRenderer> diamondIcon;

    // Sets the drawing orders of its pieces (outline 309 up to the text at 312).
    void Awake() override;

    void UpdatePriceTextMesh(int32_t price);
    // Shows the icon of the currency and hides the other; the text becomes the price.
    void UpdatePriceTextMesh(int32_t price, PriceType type);
    // Local scale 1 / 0, at once.
    void Show();
    void Hide();
};
