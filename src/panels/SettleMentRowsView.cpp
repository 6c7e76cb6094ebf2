/*
 * Lays out, scrolls and clips the settlement rows. Input and Fit change the offset, the scale or
 * the row list and then call Apply, which clamps the offset, moves the content and decides which
 * rows are active. Offsets are in window units, while row positions are in unscaled list units, so
 * Apply divides by the scale to compare them.
 */
#include "panels/SettleMentRowsView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <string>

void SettleMentRowsView::Awake()
{
    if (const RectTransform* rect = content.get())
        home = rect->anchoredPosition();
}

void SettleMentRowsView::Update()
{
    if (!PanelShown()) {
        dragging = false;
        return;
    }
    if (const float notches = Input::mouseScrollDelta(); notches != 0)
        ScrollBy(-notches * wheelStep);
    if (dragging && !Input::GetMouseButton(0))
        dragging = false;
    if (dragging) {
        const float pixels = PixelsPerUnit();
        if (pixels > 0) {
            // Taken from the values at the press, not added up per frame: 180 pixels upwards at 2
            // pixels per unit scroll the list 90 units down.
            offset = dragStartOffset + (Input::mousePosition().y - dragStartPointer) / pixels;
            Apply();
        }
    }
}

void SettleMentRowsView::OnPointerDown()
{
    dragging = true;
    dragStartPointer = Input::mousePosition().y;
    dragStartOffset = offset;
}

void SettleMentRowsView::OnPointerUp()
{
    dragging = false;
}

void SettleMentRowsView::Fit(const std::vector<Handle<WaveDataSettleMentContainer>>& rows)
{
    // Has to be read before the rows and the scale change, because maximumOffset depends on both;
    // afterwards the old end would look like a scrolled-away position.
    const bool followNewest = offset >= maximumOffset() - 0.5f;
    shownRows = rows;
    const float extent = rowStep * static_cast<float>(rows.size());
    // With the default sizes 8 rows fill 720 units at full size, 10 rows need 900 and shrink to
    // 0.8, and 20 rows would need 0.4 but stop at 0.5, which leaves 180 units to scroll.
    scale = extent > rowsHeight ? std::max(rowsHeight / extent, smallestScale) : 1;
    if (followNewest)
        offset = maximumOffset();
    Apply();
}

void SettleMentRowsView::Clear()
{
    shownRows.clear();
    scale = 1;
    offset = 0;
    dragging = false;
    Apply();
}

void SettleMentRowsView::ScrollBy(float units)
{
    offset += units;
    Apply();
}

float SettleMentRowsView::maximumOffset() const
{
    return std::max(0.0f, rowStep * static_cast<float>(shownRows.size()) * scale - rowsHeight);
}

void SettleMentRowsView::Apply()
{
    offset = std::clamp(offset, 0.0f, maximumOffset());
    if (GameObject* heads = header.get())
        heads->transform().localScale = Vector3(scale, scale, 1);
    if (RectTransform* rect = content.get()) {
        rect->transform().localScale = Vector3(scale, scale, 1);
        rect->SetAnchoredPosition(home + Vector2(0, offset));
    }
    // A row is shown only when all of it lies in the window.
    const float top = offset / scale - 0.5f;
    // The half unit on both edges absorbs rounding, so a row that ends exactly at the edge is not
    // hidden.
    const float bottom = (offset + rowsHeight) / scale + 0.5f;
    int above = 0;
    int below = 0;
    for (size_t i = 0; i < shownRows.size(); ++i) {
        const float rowTop = rowStep * static_cast<float>(i);
        above += rowTop < top;
        below += rowTop + rowHeight > bottom;
        if (WaveDataSettleMentContainer* row = shownRows[i].get())
            row->gameObject().SetActive(rowTop >= top && rowTop + rowHeight <= bottom);
    }
    ShowCount(moreAbove.get(), "\u25B2 ", above);
    ShowCount(moreBelow.get(), "\u25BC ", below);
}

void SettleMentRowsView::ShowCount(Text* label, const char* arrow, int count)
{
    if (!label)
        return;
    label->gameObject().SetActive(count > 0);
    label->text = arrow + std::to_string(count);
}

bool SettleMentRowsView::PanelShown() const
{
    const Transform* panel = transform().parent();
    return panel && panel->localScale.x > 0.5f;
}

float SettleMentRowsView::PixelsPerUnit() const
{
    const RectTransform* window = gameObject().GetComponent<RectTransform>();
    return window ? UiLayout::Place(*window).axisY.magnitude() : 0;
}
