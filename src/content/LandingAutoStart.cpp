#include "content/LandingAutoStart.h"

#include "battle/Base.h"
#include "core/GameManager.h"

void LandingAutoStart::Start()
{
    Invoke(&LandingAutoStart::Land, delay);
}

void LandingAutoStart::Land()
{
    // Only a ship waiting in space lands (not the upgrade-tree test set-up).
    if (Base::instance && GameManager::instance && GameManager::instance->thisGameState == GameState::inSpace)
        Base::instance->SwitchOn();
}
