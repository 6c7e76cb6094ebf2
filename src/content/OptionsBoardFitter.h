#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Grows the options board on a screen taller than wide, where the canvas is laid out for 1920
// units of width and a board made for a landscape window would come out too small for a finger.
// The board keeps `margin` of the screen free on every side and never shrinks below its size.
class OptionsBoardFitter : public ComponentOf<OptionsBoardFitter> {
public:
    Vector2 boardSize{0, 0};
    float margin = 0.04f;

    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
};
