/*
 * Keeps the upgrade button and the widgets beside the tree in step with the tree's state. A click
 * goes to the update manager, which toggles the tree and calls back into UpdateButtonState, so the
 * look follows the manager's state and not the click itself. The manager finds the panel through
 * the static instance.
 */
#include "economy/UpgradePanel.h"

#include "economy/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

namespace {

constexpr float buttonSeconds = 0.15f;

} // namespace

void UpgradePanel::Awake()
{
    instance = this;
    upgradeButton = gameObject().GetComponentInChildren<Button>(true);
    // The listener holds a handle rather than a bare pointer, so a click after the panel is gone
    // does nothing.
    if (Button* button = upgradeButton.get())
        button->onClick.AddListener([self = Handle<UpgradePanel>(this)] {
            if (UpgradePanel* panel = self.get())
                panel->UpgradeButtonClick();
        });
}

void UpgradePanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void UpgradePanel::UpgradeButtonClick()
{
    if (UpdateManager::instance)
        UpdateManager::instance->ShowOrHideButtonClick();
    if (Button* button = upgradeButton.get()) {
        // A click during a shake would otherwise start the next one from a tilted angle.
        button->transform().SetLocalEulerAngles(Vector3::zero());
        Tweens::ShakeRotation(button->transform(), buttonSeconds, {0, 0, 10}, 10, 10).SetUpdate(true);
    }
}

void UpgradePanel::AddTreeSideWidget(GameObject& widget)
{
    // The scale is read at this moment, so a widget has to be added while it stands at its normal
    // size. One added at 0.8 shrinks to 0 and later returns to 0.8.
    treeSideWidgets.push_back({&widget, widget.transform().localScale.x});
}

void UpgradePanel::UpdateButtonState()
{
    const bool open = UpdateManager::instance && UpdateManager::instance->thisUpdateManagerEnum == UpdateManagerEnum::Show;
    for (const TreeSideWidget& side : treeSideWidgets) {
        if (GameObject* widget = side.widget.get())
            Tweens::Scale(widget->transform(), open ? 0 : side.shownScale, buttonSeconds).SetUpdate(true);
    }
    Button* button = upgradeButton.get();
    if (!button)
        return;
    if (Image* image = button->targetGraphic.get())
        Tweens::Fade(*image, open ? 0.35f : 1, buttonSeconds).SetUpdate(true);
    Tweens::Scale(button->transform(), open ? 0.75f : 1, buttonSeconds).SetUpdate(true);
}

void UpgradePanel::ShowButton()
{
    if (Button* button = upgradeButton.get())
        button->gameObject().SetActive(true);
}

void UpgradePanel::HideButton()
{
    if (Button* button = upgradeButton.get())
        button->gameObject().SetActive(false);
}
