#pragma once

#include "engine/core/Component.h"

// A node-like button inside the upgrade tree that closes it when a press on it ends, if the tree
// is still open then.
class UpdateRootShowHideButton : public ComponentOf<UpdateRootShowHideButton> {
public:
    void OnMouseUp() override;
};
