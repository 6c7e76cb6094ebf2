/*
 * Puts the key itself into a new label and replaces it with the text in the current language when
 * the component starts. Refresh can be called again after a change of language.
 */
#include "content/CanvasTextKey.h"

#include "content/CanvasTexts.h"
#include "content/PanelBuilding.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void CanvasTextKey::Start()
{
    Refresh();
}

void CanvasTextKey::Refresh()
{
    // Without a Text on the same object nothing is written.
    if (Text* text = gameObject().GetComponent<Text>())
        text->text = CanvasTexts::Get(key);
}

Text& KeyedLabel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                 int fontSize, Color color, TextAnchor alignment, const std::string& key)
{
    Text& text = PanelBuilding::Label(parent, name, anchor, position, size, fontSize, color, alignment, key);
    text.gameObject().AddComponent<CanvasTextKey>().key = key;
    return text;
}
