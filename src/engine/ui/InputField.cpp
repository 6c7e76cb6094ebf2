/*
 * Edits one line of text while focused. A click grants focus; Update then applies typed
 * characters, Backspace and Return in that order and copies the result to the text component.
 * Every way of losing focus goes through EndEdit, which pairs with BeginTextInput.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/UiEvents.h"
#include "engine/text/Utf8.h"

#include <utility>

void InputField::OnPointerDown()
{
    pressedHere = true;
}

void InputField::OnPointerClick()
{
    if (focused)
        return;
    focused = true;
    UiEvents::BeginTextInput();
}

void InputField::Update()
{
    // Cleared on each update, focused or not, so an old press cannot excuse a later one made
    // elsewhere.
    bool pressOnField = std::exchange(pressedHere, false);
    if (focused && Input::GetMouseButtonDown(0) && !pressOnField) {
        EndEdit();
    } else if (focused) {
        std::string before = text;
        Type(Input::inputString());
        if (Input::GetKeyDown(KeyCode::Backspace))
            Utf8::PopBack(text);
        // Compared after both edits, so a letter typed and deleted in the same frame raises no
        // event.
        if (text != before)
            onValueChanged.Invoke(text);
        if (Input::GetKeyDown(KeyCode::Return))
            EndEdit();
    }
    if (Text* shown = textComponent.get(); shown && shown->text != text)
        shown->text = text;
}

void InputField::OnDisable()
{
    pressedHere = false;
    if (focused)
        EndEdit();
}

void InputField::Type(const std::string& typed)
{
    size_t count = Utf8::CharacterCount(text);
    bool malformed = false;
    for (size_t at = 0; at < typed.size();) {
        std::string_view character = Utf8::NextCharacter(typed, at);
        if (character.empty()) {
            malformed = true;
            continue;
        }
        // One line: control characters (line breaks, tabs) are not typed into the field.
        auto lead = static_cast<unsigned char>(character[0]);
        if (lead < 0x20 || lead == 0x7F)
            continue;
        // Counts characters, not bytes. Text already over the limit is kept; it just cannot grow.
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit))
            break;
        text += character;
        ++count;
    }
    if (malformed)
        LogError("InputField " + gameObject().name + ": typed bytes that are not UTF-8 were dropped");
}

void InputField::EndEdit()
{
    // Cleared before the callbacks, so they already see the field as unfocused.
    focused = false;
    UiEvents::EndTextInput();
    onEndEdit.Invoke(text);
}
