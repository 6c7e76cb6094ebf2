#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextAnchor.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// Small helpers for building interface panels in canvas units (1920 x 1080 reference). Every
// element is anchored at one point of its parent (`anchor`, 0..1), which is also its pivot, and
// placed `position` canvas units from there.
namespace PanelBuilding {

RectTransform& Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// An image of the sprite at `sprite` ("Sprites/UI/..."), or a plain tinted box when empty.
// It lets presses through unless made a raycast target.
Image& Picture(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& sprite, Color color = Color::White());
Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
            Color color, TextAnchor alignment, const std::string& content = {});
// A round button with a white icon on it that calls `onClick`.
Button& RoundButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, float size,
                    const std::string& icon, std::function<void()> onClick);

// The palette of the interface (docs/art.md).
namespace Palette {
constexpr Color text = Color(0.949f, 0.957f, 1, 1);         // #F2F4FF
constexpr Color textSecondary = Color(0.663f, 0.698f, 0.851f, 1); // #A9B2D9
constexpr Color ink = Color(0.110f, 0.090f, 0.188f, 1);      // #1C1730
constexpr Color gold = Color(1, 0.784f, 0.239f, 1);           // #FFC83D
constexpr Color diamond = Color(0.369f, 0.910f, 1, 1);        // #5EE8FF
constexpr Color button = Color(0.290f, 0.388f, 0.878f, 1);    // #4A63E0
constexpr Color heal = Color(0.212f, 0.761f, 0.404f, 1);      // #36C267
}

} // namespace PanelBuilding
