/*
 * Enlarges its object evenly to fill the parent's rectangle less a margin, refitting at Awake and
 * in every LateUpdate.
 */
#include "content/OptionsBoardFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

void OptionsBoardFitter::Awake()
{
    Fit();
}

void OptionsBoardFitter::LateUpdate()
{
    Fit();
}

void OptionsBoardFitter::Fit()
{
    const Transform* parent = transform().parent();
    const RectTransform* area = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!area || boardSize.x <= 0 || boardSize.y <= 0)
        return;
    const Vector2 room = UiLayout::Place(*area).Size() * (1 - 2 * margin);
    // The tighter axis decides: room 1500 x 900 for a 1000 x 500 board gives min(1.5, 1.8) = 1.5.
    const float grow = std::max(1.0f, std::min(room.x / boardSize.x, room.y / boardSize.y));
    transform().localScale = Vector3(grow, grow, 1);
}
