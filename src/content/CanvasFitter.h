#pragma once

#include "engine/ui/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Keeps the interface laid out for 1920 units of width on screens narrower than 16:9 (a phone
// held upright, a square window), so no two panels ever overlap there: the canvas then scales
// by the screen's width alone. Wider screens scale by width and height alike. The player's
// interface scale (100-150 %) draws everything that much larger by laying the canvas out for a
// smaller screen.
class CanvasFitter : public ComponentOf<CanvasFitter> {
public:
    static constexpr float landscapeMatch = 0.5f;
    static constexpr float referenceAspect = 16.0f / 9.0f;
    static constexpr Vector2 referenceResolution{1920, 1080};

    Handle<Canvas> canvas;

    void Awake() override;
    void LateUpdate() override;

    // The canvas's match between width (0) and height (1) for a screen of this shape.
    static float MatchFor(int screenWidth, int screenHeight);

private:
    void Fit();
};
