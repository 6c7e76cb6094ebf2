#pragma once

#include "battle/LiveCap.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"

#include <string>

class TextMesh;

// The number that pops up over a monster that was hit: it grows in, rises a little, shrinks
// and fades away, and is gone 0.8 s of game time after it appeared.
class DamageValueText : public ComponentOf<DamageValueText> {
public:
    // Template the monsters copy for every hit while the damage numbers are switched on.
    static inline std::string prefabPath = "Prefab/DamageValueText";
    // Hits of at least this much show in the heavy-hit colour.
    static constexpr float heavyHit = 10;
    // At most this many numbers are up at once; a new one retires the oldest.
    static constexpr size_t liveLimit = 240;
    static inline LiveCap live{liveLimit};

    // The label that shows the number (found among the children when not set).
    Handle<TextMesh> textMesh;

    // Shows `value` in its shortest form (up to 7 significant digits), above the battlefield.
    void SetText(float value);
    void Start() override;

    // `value` as the label writes it: 1.5 -> "1.5", 20 -> "20".
    static std::string Format(float value);

private:
    Sequence PopUp();
};
