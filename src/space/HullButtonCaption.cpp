/*
 * Derives the caption's scale from the button's each frame, after the Update calls have set it.
 */
#include "space/HullButtonCaption.h"

#include <algorithm>

float HullButtonCaption::ScaleFor(float buttonScale)
{
    // pulseLow is 0.85: a button at 1.15 clamps to 1, one at 0.425 gives 0.5.
    return std::clamp(buttonScale / pulseLow, 0.0f, 1.0f);
}

void HullButtonCaption::LateUpdate()
{
    const Transform* shown = button.get();
    const GameObject* picture = face.get();
    const bool visible = shown && picture && picture->activeInHierarchy();
    transform().localScale = Vector3::one() * (visible ? ScaleFor(shown->localScale.x) : 0.0f);
}
