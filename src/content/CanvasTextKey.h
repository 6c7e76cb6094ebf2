#pragma once

#include "platform/Component.h"

#include <string>

// Shows the canvas text of `key` in the label on its object, in the language of the options as
// they stand when the label first becomes active (the options load after the scene is built).
class CanvasTextKey : public ComponentOf<CanvasTextKey> {
public:
    std::string key;

    void Start() override;
    // Writes the text again, for a change of language.
    void Refresh();
};

#include "platform/Color.h"
#include "platform/TextAnchor.h"
#include "platform/Vector2.h"

class GameObject;
class Text;

// A label (see PanelBuilding::Label) that shows the canvas text of `key`.
Text& KeyedLabel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 int fontSize, Color color, TextAnchor alignment, const std::string& key);
