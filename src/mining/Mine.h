#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// A mine on the landing site. The last mine created of each kind is the one its robots drive to.
class Mine : public ComponentOf<Mine> {
public:
    enum class MineType : int32_t { Diamond = 0, Gold = 1 };

    static inline Mine* goleMine = nullptr;
    static inline Mine* diamondMine = nullptr;

    MineType thisMineType = MineType::Gold;

    // Becomes the gold or diamond mine by its type.
    void Awake() override;
    // Clears goleMine or diamondMine if it is still this.
    void OnDestroy() override;
};
