/*
 * Runs the button through a cycle shared between a press and the frame update. A press stops the
 * pulse, shrinks the button and asks the update manager to open the tree. Update then watches the
 * manager's state and, once the tree is closed, grows the button back; the pulse restarts when
 * that tween completes.
 */
#include "economy/ShipUpgradeButton.h"

#include "economy/UpdateManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float shrinkSeconds = 0.25f;

bool TreeOpen()
{
    return UpdateManager::instance && UpdateManager::instance->thisUpdateManagerEnum == UpdateManagerEnum::Show;
}

} // namespace

void ShipUpgradeButton::OnMouseDown()
{
    // While the ship is away the button stays as it is: the tree would not open.
    if (!UpdateManager::instance || !UpdateManager::MayOpen())
        return;
    // Update writes the scale while showing is true, so the pulse must stop or it would overwrite
    // the shrinking tween.
    showing = false;
    treeOpened = true;
    Tweens::Scale(transform(), 0, shrinkSeconds).SetUpdate(true);
    UpdateManager::instance->ShowPanel();
}

void ShipUpgradeButton::Update()
{
    if (treeOpened && !TreeOpen()) {
        // Cleared at once so that the growing tween starts a single time, not on every following
        // frame.
        treeOpened = false;
        Tweens::Scale(transform(), 1, shrinkSeconds).SetUpdate(true).OnComplete([self = Handle<ShipUpgradeButton>(this)] {
            if (ShipUpgradeButton* button = self.get())
                button->Show();
        });
    }
    // The scale swings between 0.85 and 1.15.
    if (showing)
        transform().localScale =
            Vector3::one() * (1 + 0.15f * std::cos(5 * Time::time() + std::numbers::pi_v<float> / 4));
}

void ShipUpgradeButton::Show()
{
    showing = true;
}

void ShipUpgradeButton::Hide()
{
    showing = false;
    treeOpened = false;
    transform().localScale = Vector3::zero();
}
