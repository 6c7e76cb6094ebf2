/*
 * Holds its object at the left edge of the main camera's view, lowered by the scaled drop, by
 * setting the local position anew in each LateUpdate.
 */
#include "content/UpgradeTreeFraming.h"

#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

void UpgradeTreeFraming::LateUpdate()
{
    const Camera* camera = Camera::main();
    // Also guards the division by the height below; the last position then stays.
    if (!camera || Screen::height() <= 0)
        return;
    const float size = camera->orthographicSize;
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float scale = transform().localScale.y;
    // Size times aspect is half the view's width: 6.65 at 16:9 gives x of about -11.8.
    transform().localPosition = {-size * aspect, -drop * scale, depth};
}
