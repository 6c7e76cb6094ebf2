#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextAnchor.h"
#include "engine/math/Vector2.h"

#include <string>

class GameObject;
class Text;

// A label (see PanelBuilding::Label) that shows the language text of `key` and follows every
// change of language.
Text& KeyedLabel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 int fontSize, Color color, TextAnchor alignment, const std::string& key);
