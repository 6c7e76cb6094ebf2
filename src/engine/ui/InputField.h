#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerListener.h"
#include "engine/text/Text.h"

#include <string>

// A one-line text input: a click focuses it, typed text (UTF-8) is appended up to
// characterLimit characters (0: no limit), Backspace deletes one character, Return or a press
// anywhere else ends editing and invokes onEndEdit. textComponent always shows `text`. While
// focused it asks for text input (the on-screen keyboard on phones) through UiEvents.
class InputField : public ComponentOf<InputField>, public PointerListener {
public:
    std::string text;
    int characterLimit = 64;
    Handle<Text> textComponent;
    Event<std::string> onEndEdit;
    Event<std::string> onValueChanged;

    bool isFocused() const { return focused; }
    void OnPointerDown() override;
    void OnPointerClick() override;
    void Update() override;
    void OnDisable() override;

private:
    void Type(const std::string& typed);
    void EndEdit();
    bool focused = false;
    bool pressedHere = false;
};
