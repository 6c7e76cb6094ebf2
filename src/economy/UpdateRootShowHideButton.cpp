#include "economy/UpdateRootShowHideButton.h"

#include "economy/UpdateManager.h"

void UpdateRootShowHideButton::OnMouseUp()
{
    // A press whose tree was closed before the release does not open it again.
    if (UpdateManager::instance && UpdateManager::instance->thisUpdateManagerEnum == UpdateManagerEnum::Show)
        UpdateManager::instance->ShowOrHideButtonClick();
}
