/*
 * Recomputes the root's local position in LateUpdate from the main camera's orthographic
 * half-height: size 5 on a 16:9 screen puts it at x = -8.89.
 */
#include "content/UpgradeTreeFraming.h"

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

void UpgradeTreeFraming::LateUpdate()
{
    const Camera* camera = Camera::main();
    if (!camera || Screen::height() <= 0)
        return;
    const float size = camera->orthographicSize;
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float scale = transform().localScale.y;
    // drop is in the tree's own units, so the root's scale converts it to the camera's.
    transform().localPosition = {-size * aspect, -drop * scale, depth};
}
