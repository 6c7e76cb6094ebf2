/*
 * Creates the basic interface elements the panel builders are made of. Rect makes the child object
 * and places it; Picture and Label add an image or a text to such an object, and RoundButton
 * combines two pictures with a button. Each returns the new component, so callers change the
 * defaults afterwards.
 */
#include "content/PanelBuilding.h"

#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"

#include <utility>

namespace PanelBuilding {

// The new object becomes a child of `parent` in the same scene; `position` is an offset from the
// anchor point, with y growing upwards.
RectTransform& Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(anchor);
    rect.sizeDelta = size;
    object.transform().localPosition = {position.x, position.y, 0};
    return rect;
}

Image& Picture(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& sprite, Color color)
{
    Image& image = Rect(parent, name, anchor, position, size).gameObject().AddComponent<Image>();
    image.color = color;
    // Decoration must not block the widgets under it, so a pressable image has to turn this on
    // again.
    image.raycastTarget = false;
    if (!sprite.empty()) {
        image.sprite = Resources::LoadSprite(sprite);
        // Set for sprites alone; an image that gets its sprite later has to set it itself.
        image.preserveAspect = true;
    }
    return image;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
            Color color, TextAnchor alignment, const std::string& content)
{
    Text& text = Rect(parent, name, anchor, position, size).gameObject().AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.bold = true;
    text.wrap = false;
    return text;
}

Button& RoundButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, float size,
                    const std::string& icon, std::function<void()> onClick)
{
    Image& face = Picture(parent, name, anchor, position, {size, size}, "Sprites/UI/buttonRound");
    face.raycastTarget = true;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    button.onClick.AddListener(std::move(onClick));
    // The icon takes 62 % of the face, about 69 units on a button of 112, and sits 3 units above
    // the centre.
    Picture(face.gameObject(), "Icon", {0.5f, 0.5f}, {0, 3}, {size * 0.62f, size * 0.62f}, icon);
    return button;
}

} // namespace PanelBuilding
