#pragma once

#include "panels/WaveDataSettleMentContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerListener.h"
#include "engine/math/Vector2.h"

#include <vector>

class GameObject;
class RectTransform;
class Text;

// The window the settlement's rows are seen through. A long list first shrinks to fit it; past
// half size it scrolls instead (mouse wheel, or a drag with the mouse or a finger), following
// the newest row while the list fills. Rows outside the window are hidden.
// The view sits on the window, which stays put and takes the presses; it moves and scales the
// window's content, the parent of the rows.
class SettleMentRowsView : public ComponentOf<SettleMentRowsView>, public PointerListener {
public:
    // The list never shrinks below this, so its numbers stay readable.
    static constexpr float smallestScale = 0.5f;
    // One notch of the wheel, in the window's units.
    static constexpr float wheelStep = 90;

    // The rows' parent inside the window.
    Handle<RectTransform> content;
    // The column heads over the window: scaled with the rows, so the table stays one piece.
    Handle<GameObject> header;
    // "▲ n" and "▼ n": how many rows lie beyond the window's top and bottom; hidden at 0.
    Handle<Text> moreAbove;
    Handle<Text> moreBelow;
    // The window's height, in its parent's units.
    float rowsHeight = 720;
    // Rows stand this far apart at full size; each is `rowHeight` tall.
    float rowStep = 90;
    float rowHeight = 78;
    // How far the list is scrolled down from its first row, in the window's units.
    float offset = 0;

    void Awake() override;
    // Wheel and drag, while the panel is open.
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    // Lays out `rows` (in order) after a row was added; the newest stays in view unless the
    // player has scrolled away from the end.
    void Fit(const std::vector<Handle<WaveDataSettleMentContainer>>& rows);
    // Back to full size, scrolled to the top, no rows.
    void Clear();
    void ScrollBy(float units);
    float listScale() const { return scale; }
    float maximumOffset() const;

private:
    void Apply();
    static void ShowCount(Text* label, const char* arrow, int count);
    bool PanelShown() const;
    float PixelsPerUnit() const;

    std::vector<Handle<WaveDataSettleMentContainer>> shownRows;
    Vector2 home;
    float scale = 1;
    bool dragging = false;
    float dragStartPointer = 0;
    float dragStartOffset = 0;
};
