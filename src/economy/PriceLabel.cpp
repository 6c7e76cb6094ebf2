/*
 * Shows a price as digits and switches between the gold and diamond icons, with each piece reached
 * through a handle that is tested first, so a label with an unset piece still updates the others.
 */
#include "economy/PriceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace {

void SetOrder(const Handle<SpriteRenderer>& sprite, int order)
{
    if (SpriteRenderer* s = sprite.get())
        s->sortingOrder = order;
}

void SetShown(const Handle<SpriteRenderer>& sprite, bool shown)
{
    if (SpriteRenderer* s = sprite.get())
        s->gameObject().SetActive(shown);
}

} // namespace

void PriceLabel::Awake()
{
    // A higher order draws in front: outline, background, icons, then the digits on top.
    SetOrder(containerOutLine, 309);
    SetOrder(bg, 310);
    SetOrder(icon, 311);
    SetOrder(diamondIcon, 311);
    if (TextMesh* text = priceText.get())
        text->sortingOrder = 312;
}

void PriceLabel::UpdatePriceTextMesh(int32_t price)
{
    UpdatePriceTextMesh(price, PriceType::Gold);
}

void PriceLabel::UpdatePriceTextMesh(int32_t price, PriceType type)
{
    // At most one of the two icons is left active.
    SetShown(diamondIcon, type == PriceType::Diamond);
    SetShown(goldIcon, type == PriceType::Gold);
    if (TextMesh* text = priceText.get())
        text->text = std::to_string(price);
}

void PriceLabel::Show()
{
    transform().localScale = Vector3::one();
}

void PriceLabel::Hide()
{
    transform().localScale = Vector3::zero();
}
