#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"

// An on/off switch; a click flips isOn, shows `graphic` while on and invokes onValueChanged.
// The graphic (a check mark) is shown and hidden by activating and deactivating its object.
class Toggle : public ComponentOf<Toggle>, public PointerListener {
public:
    bool isOn = false;
    bool interactable = true;
    Handle<GameObject> graphic;
    Event<bool> onValueChanged;

    void Awake() override;
    void OnPointerClick() override;
    // Sets the value; invokes onValueChanged when it changed unless `notify` is false.
    void SetIsOn(bool value, bool notify = true);

private:
    void ShowGraphic();
};
