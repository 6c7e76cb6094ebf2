#pragma once

#include "../content/LandingFixture.h"
#include "autoplay/AutoPlayer.h"
#include "space/ChildShip.h"

#include <functional>

// The real "Main" scene played by the built-in player, frame by frame through the scene rig:
// the player feeds Input, the pointer is routed, the frame runs.
class AutoPlayerFixture : public LandingFixture {
protected:
    SceneRig Played() { return SceneRig(*runtime, [this](Scene& scene) { player.Frame(scene); }); }
    void Frame() { Played().Frame(); }
    // Plays until `done` holds or `seconds` of real time (frames of 1/60 s) have passed; true
    // if it held.
    bool PlayUntil(const std::function<bool()>& done, float seconds)
    {
        return Played().FramesUntil(done, static_cast<int>(seconds / frame));
    }
    void Play(float seconds)
    {
        PlayUntil([] { return false; }, seconds);
    }
    // Plays until the battle of a landing runs and the player has seen it begin.
    bool PlayToTheLanding()
    {
        const bool landed = PlayUntil([&] { return Landed(); }, 90);
        Frame();
        return landed;
    }
    bool Landed() const { return GameManager::instance && GameManager::instance->thisGameState == GameState::playing; }
    bool Docked() const
    {
        return GameManager::instance && GameManager::instance->thisGameState == GameState::inSpace &&
               ChildShip::instance && ChildShip::instance->thisShipState == ShipState::withMotherShip;
    }

    AutoPlayer player;
};
