/*
 * Makes a label with its text already looked up, then attaches the component that keeps the key
 * for later language changes.
 */
#include "content/CanvasLabels.h"

#include "content/PanelBuilding.h"
#include "options/LanguageManager.h"
#include "options/TextLoader.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"

Text& KeyedLabel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 int fontSize, Color color, TextAnchor alignment, const std::string& key)
{
    Text& text = PanelBuilding::Label(parent, name, anchor, position, size, fontSize, color, alignment,
                                      LanguageManager::GetTextOrEmpty(key));
    // The key is stored, not the text, so the label can be looked up again.
    text.gameObject().AddComponent<TextLoader>().textKey = key;
    return text;
}
