/*
 * Keeps the graphic in step with isOn: clicks go through SetIsOn, which updates the graphic before
 * notifying, while Awake applies the initial state silently.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

void Toggle::Awake()
{
    ShowGraphic();
}

void Toggle::OnPointerClick()
{
    if (interactable)
        SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value, bool notify)
{
    bool changed = value != isOn;
    isOn = value;
    ShowGraphic();
    if (changed && notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic()
{
    if (GameObject* g = graphic.get())
        g->SetActive(isOn);
}
