#pragma once

#include "engine/ui/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Asks before all progress is erased (the play-through count stays). Created from its template.
class EmptyDataPanel : public ComponentOf<EmptyDataPanel> {
public:
    static constexpr const char* templatePath = "Prefab/UI/EmptyDataPanelPrefab";

    Handle<Button> emptyDataButton;
    Handle<Button> cancelButton;

    // Binds the two buttons.
    void Awake() override;

    // Erases diamonds, upgrades, history flags and options, then loads the scene again.
    void EmptyDataButtonClick();
    void CancelDataButtonClick();
};
