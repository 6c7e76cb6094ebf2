#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

// The full-screen catcher under the bubbles of a talking dialogue. It keeps a press that reached
// it, that is a press on the dialogue and not on a panel drawn over it, for the dialogue to take.
class DialogueTapCatcher : public ComponentOf<DialogueTapCatcher>, public PointerListener {
public:
    void OnPointerDown() override;
    void OnDisable() override;
    // Whether a press reached the catcher since the last call.
    bool TakePress();

private:
    bool pressed = false;
};
