#include "content/LandingAutoStart.h"

#include "battle/Base.h"
#include "core/GameManager.h"
#include "mining/MinesManager.h"
#include "options/BGMPlayer.h"

void LandingAutoStart::Start()
{
    Invoke(&LandingAutoStart::Land, delay);
}

void LandingAutoStart::Land()
{
    // Only a ship waiting in space lands (not the upgrade-tree test set-up).
    if (!Base::instance || !GameManager::instance || GameManager::instance->thisGameState != GameState::inSpace)
        return;
    // The departure lays the mines out and chooses the music for the game mode.
    if (MinesManager::instance)
        MinesManager::instance->GetMines();
    if (BGMPlayer::instance)
        BGMPlayer::instance->GetBGM();
    Base::instance->SwitchOn();
}
