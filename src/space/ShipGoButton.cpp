/*
 * Guards and starts the departure. The showing flag decides both whether Update writes the pulse
 * and whether Click is accepted, while held makes Show keep the button at zero until Release.
 */
#include "space/ShipGoButton.h"

#include "economy/UpdateManager.h"
#include "mining/MinesManager.h"
#include "options/BGMPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "space/ChildShip.h"
#include "space/ShipState.h"

#include <cmath>

void ShipGoButton::Start()
{
    Show();
}

void ShipGoButton::Show()
{
    if (held) {
        showing = false;
        transform().localScale = Vector3::zero();
        return;
    }
    showing = true;
}

void ShipGoButton::Release()
{
    // Cleared before Show, which would otherwise shrink the button again.
    held = false;
    Show();
}

void ShipGoButton::Update()
{
    if (showing)
        transform().localScale = Vector3::one() * (1 + pulseAmplitude * std::cos(pulseRate * Time::time()));
}

void ShipGoButton::OnMouseUp()
{
    Click();
}

void ShipGoButton::Click()
{
    ChildShip* ship = ChildShip::instance;
    if (!showing || !ship || ship->thisShipState != ShipState::withMotherShip)
        return;
    // Clearing this first blocks a second click and stops Update from overwriting the shrinking
    // tween below.
    showing = false;
    if (UpdateManager::instance)
        UpdateManager::instance->HidePanel();
    Tweens::Scale(transform(), 0.0f, 0.25f);
    ship->ShipGO();
    if (MinesManager::instance)
        MinesManager::instance->GetMines();
    if (BGMPlayer::instance)
        BGMPlayer::instance->GetBGM();
}
