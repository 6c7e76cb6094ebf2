#pragma once

#include "engine/core/Component.h"

// A node-like button inside the upgrade tree that opens or closes it when a press on it ends.
class UpdateRootShowHideButton : public ComponentOf<UpdateRootShowHideButton> {
public:
    void OnMouseUp() override;
};
