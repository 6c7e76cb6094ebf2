#pragma once

#include "platform/Component.h"

#include <string>

// The speaker's name under a bubble's portrait, in the current language each time the bubble shows.
class DialogueNamePlate : public ComponentOf<DialogueNamePlate> {
public:
    // Text key of the name.
    std::string textKey;

    void OnEnable() override;
};
