/*
 * Passes a mouse release on to the toggle of UpdateManager, if one is registered.
 */
#include "economy/UpdateRootShowHideButton.h"

#include "economy/UpdateManager.h"

void UpdateRootShowHideButton::OnMouseUp()
{
    if (UpdateManager::instance)
        UpdateManager::instance->ShowOrHideButtonClick();
}
