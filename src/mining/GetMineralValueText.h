#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class TextMesh;

// The floating "+ n" over the base after a mining delivery: it rises one unit and goes after 1 s.
class GetMineralValueText : public ComponentOf<GetMineralValueText> {
public:
    enum class MineralType : int32_t { gold = 0, diamond = 1 };

    Handle<TextMesh> valueText;
    Color goldColor = Color::White();
    Color diamondColor = Color::White();
    MineralType thisMineralType = MineralType::gold;

    // Starts the rise and the removal.
    void Awake() override;

    void SetValue(int32_t value, MineralType _mineralType);
};
