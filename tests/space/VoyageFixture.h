#pragma once

#include "../content/LandingFixture.h"
#include "battle/EffectManager.h"
#include "panels/DialoguePanel.h"
#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "space/ChildShip.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"
#include "space/StarsRoot.h"

#include <string>

// The real "Main" scene, flown through its voyage: departures, flights, launches, arrivals.
class VoyageFixture : public LandingFixture {
protected:
    static ChildShip& Ship() { return *ChildShip::instance; }
    static ShipGoButton& GoButton() { return *SpaceRoot::instance->shipGoButton; }
    static GameState State() { return GameManager::instance->thisGameState; }
    // The theme the dialogue panel is talking, or "" when it is silent.
    static std::string Talking()
    {
        const DialoguePanel* panel = DialoguePanel::instance;
        return panel && panel->thisDialogueState == DialogueState::talking ? panel->currentDialogusTheme : "";
    }
    // Copies of the touch-down effect in the scene.
    static size_t LandedEffects() { return EffectManager::instance->LiveCopies("shipLandedEffect"); }
    // A landing with the flight down skipped, then the launch back with `diamonds` carried.
    void LandAndLaunch(int diamonds)
    {
        Land();
        CoinsManager::instance->AddDiamond(diamonds);
        SpaceRoot::instance->ShipLunch();
        runtime->Frame(frame);
    }
    // Frames at `step` seconds until `done` holds or `seconds` of game time have passed.
    bool RunAt(float step, const std::function<bool()>& done, float seconds)
    {
        const double end = Time::time() + seconds;
        while (!done()) {
            if (Time::time() > end)
                return false;
            runtime->Frame(step);
        }
        return true;
    }
};
