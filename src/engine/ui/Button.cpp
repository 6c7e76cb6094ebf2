/*
 * Fades a tint between state colours and forwards clicks. Pointer handlers only record flags;
 * Update derives the wanted tint from them and moves `shown` towards it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Button::OnEnable()
{
    // All three colours match and the fade counts as finished, so a newly shown button does not
    // fade in.
    shown = fadeFrom = fadeTo = StateTint();
    fadeElapsed = fadeDuration;
}

void Button::OnDisable()
{
    // A hidden button gets no exit or release; it starts afresh when shown again.
    hovered = pressed = false;
}

void Button::OnPointerEnter()
{
    hovered = true;
}

void Button::OnPointerExit()
{
    hovered = false;
}

void Button::OnPointerDown()
{
    pressed = true;
}

void Button::OnPointerUp()
{
    pressed = false;
}

void Button::OnPointerClick()
{
    if (interactable)
        onClick.Invoke();
}

void Button::Update()
{
    Color target = StateTint();
    if (!(target == fadeTo)) {
        // Starting from the tint on screen avoids a jump when a fade is interrupted halfway.
        fadeFrom = shown;
        fadeTo = target;
        fadeElapsed = 0;
    }
    fadeElapsed += Time::unscaledDeltaTime();
    shown = fadeDuration > 0 ? Color::Lerp(fadeFrom, fadeTo, fadeElapsed / fadeDuration) : fadeTo;
}

Color Button::StateTint() const
{
    if (!interactable)
        return disabledColor;
    // Dragging off a held button gives normalColor; dragging back restores pressedColor.
    if (pressed && hovered)
        return pressedColor;
    if (hovered)
        return highlightedColor;
    return normalColor;
}

Color Button::TintOf(const Image& image)
{
    const Button* button = image.gameObject().GetComponentInParent<Button>();
    return button && button->targetGraphic == &image ? button->CurrentTint() : Color::White();
}
