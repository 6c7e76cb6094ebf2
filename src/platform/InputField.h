#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerListener.h"
#include "platform/Text.h"

#include <string>

// A one-line text input: a click focuses it, typed text is appended, Backspace deletes,
// Return (or a click elsewhere) ends editing and invokes onEndEdit.
class InputField : public ComponentOf<InputField>, public PointerListener {
public:
    std::string text;
    int characterLimit = 64;
    Handle<Text> textComponent;
    Event<std::string> onEndEdit;
    Event<std::string> onValueChanged;

    bool isFocused() const { return focused; }
    void OnPointerClick() override;
    void Update() override;
    void OnDisable() override;

private:
    void EndEdit();
    bool focused = false;
};
