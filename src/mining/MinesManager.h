#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

#include <vector>

class Mine;

// The mines of the landing site. In the normal mode they are shown; in pickDiamond they are
// hidden (diamonds come from spawners there instead).
class MinesManager : public ComponentOf<MinesManager> {
public:
    static inline MinesManager* instance = nullptr;

    std::vector<Handle<Mine>> mines;

    // Registers as instance and collects the mines among its descendants.
    void Awake() override;
    // Lays the mines out for the current game mode.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;

    // Shows the mines in the normal mode and hides them in pickDiamond.
    void GetMines();
};
