/*
 * Shows or hides the launch button purely through its scale. ShowButton and HideButton only set a
 * flag, which Update turns into a pulse or zero scale on its next run; Click checks the game state
 * again before firing onLaunch.
 */
#include "space/LunchButton.h"

#include "core/GameManager.h"
#include "options/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {
bool Playing()
{
    return GameManager::instance && GameManager::instance->thisGameState == GameState::playing;
}
} // namespace

void LunchButton::Awake()
{
    instance = this;
    HideButtonFast();
}

void LunchButton::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void LunchButton::Update()
{
    // Swings between 0.95 and 1.05 while shown.
    transform().localScale =
        scaling ? Vector3::one() * (1 + pulseAmplitude * std::cos(pulseRate * Time::time())) : Vector3::zero();
}

void LunchButton::ShowButton()
{
    if (Playing())
        scaling = true;
}

void LunchButton::HideButton()
{
    scaling = false;
}

void LunchButton::HideButtonFast()
{
    scaling = false;
    // Written here too, so the button vanishes without waiting for Update.
    transform().localScale = Vector3::zero();
}

void LunchButton::Click()
{
    if (!Playing()) {
        LogInfo("launch ignored: no battle is being played");
        return;
    }
    AudioManager::PlayClip("shipLaunch");
    onLaunch.Invoke();
}
