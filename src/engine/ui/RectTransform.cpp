/*
 * Reads and writes x and y of the transform's local position, leaving its z untouched.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

Vector2 RectTransform::anchoredPosition() const
{
    return {transform().localPosition.x, transform().localPosition.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p)
{
    transform().localPosition.x = p.x;
    transform().localPosition.y = p.y;
}
