#pragma once

#include "autoplay/AutoPointer.h"
#include "autoplay/ShoppingPolicy.h"
#include "autoplay/VoyageLog.h"
#include "core/GameState.h"
#include "space/ShipState.h"
#include "weapons/WeaponKillTally.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>

class ContainerBase;
class Scene;

// The built-in player (--autoplay). Once per frame, before the pointer is routed, it looks at
// the game and does what a patient player would, through the same inputs a person uses (clicks
// on the buttons, the ship and the tree's nodes, presses on dialogues, Tab for the speed):
//  - reads every dialogue line (and the mode choice and game-over panels) for readSeconds,
//    then presses on;
//  - chooses the normal mode after the opening;
//  - at the mother ship buys the most useful affordable permanent upgrade (UpgradeChoice)
//    until none is left, then departs; watches a flight for watchFlightSeconds and then skips it
//    with a click on the ship;
//  - during a landing sets the speed to x4, presses the reinforcement call when the base is in
//    danger (life below callShare of its maximum) during a wave with monsters in view and the
//    call's gauge full (the free call, then the advert one), buys the most useful affordable
//    upgrade with gold whenever there is one, and launches home after a cleared wave when the base is in danger
//    (life below dangerShare of its maximum) or after wavesPerLanding cleared waves (unless it
//    was told never to launch);
//  - on a relic choice presses the card RelicChoice prefers (the close button when none came);
//  - after a defeat closes the settlement and takes the game-over panel's way home; after the
//    end of a play-through brings in the game-end buttons and starts a new play-through.
// The shopping policy may change what it buys (income first, nothing) or keep it from ever
// launching (stay). It keeps a VoyageLog of the landings (with the levels at their start and the
// gold's levels at their end, the kills by weapon, the wave the base fell below half), of every
// purchase the catalogue confirms and of every relic the inventory confirms. The scene
// may be reloaded under it: it holds no pointer into the scene from one frame to the next, only
// the key of the purchase and the name of the relic it waits to see confirmed.
class AutoPlayer {
public:
    static constexpr float readSeconds = 1.5f;
    static constexpr float watchFlightSeconds = 3;
    static constexpr int defaultWavesPerLanding = 5;
    static constexpr float dangerShare = 0.5f;
    static constexpr float callShare = 0.4f;
    // A tree visit gives up on a node it could not reach or buy after this long.
    static constexpr float reachSeconds = 2;
    // The settlement is closed once its rows have stood still this long.
    static constexpr float settleSeconds = 1;
    // Time given to a root's branch to open before its root is clicked again.
    static constexpr float rootSeconds = 0.7f;
    // How often the player looks at the game and decides.
    static constexpr float thinkSeconds = 0.1f;

    // Launches home after `wavesPerLanding` cleared waves; 0 or the stay policy: never, so that
    // every landing ends in a defeat. `policy` says what it buys (ShoppingPolicy).
    explicit AutoPlayer(int wavesPerLanding = defaultWavesPerLanding, ShoppingPolicy policy = ShoppingPolicy::standard)
        : wavesPerLanding(policy == ShoppingPolicy::stay ? 0 : wavesPerLanding), policy(policy)
    {
    }

    // Acts for the frame about to run on the active scene.
    void Frame(Scene& scene);
    // Ends the log: an open landing counts as unfinished, the catalogue levels are read.
    void Finish(Scene& scene);

    const VoyageLog& log() const { return voyageLog; }

private:
    void Observe(Scene& scene);
    void BeginLanding(Scene& scene);
    // Closes the open landing of the log with what the scene holds now.
    void EndLanding(Scene& scene, const std::string& cause);
    void Act(Scene& scene);
    bool ReadDialogue();
    bool HandlePanels(Scene& scene);
    bool SpacePanels(Scene& scene);
    enum class Panel { none, modeChoice, gameOver };
    // True once the panel has been on screen for readSeconds.
    bool Read(Panel panel);
    void InSpace(Scene& scene);
    void Landed(Scene& scene);
    // Presses the reinforcement call when the base needs it; true when it pressed.
    bool CallReinforcement(Scene& scene);
    // Presses the preferred card of an open relic choice; true while one is open.
    bool ChooseRelic(Scene& scene);
    // A visit to the tree: opens it, buys what the policy picks, closes it. True while busy.
    bool Shop(Scene& scene, bool permanent);
    void OpenTree(Scene& scene);
    void CloseTree(Scene& scene);
    void ConfirmPurchase();
    void ConfirmRelic();
    bool Waited(float seconds) const { return clock - since >= seconds; }
    void Restart() { since = clock; }

    int wavesPerLanding;
    ShoppingPolicy policy;
    AutoPointer pointer;
    VoyageLog voyageLog;
    // Real seconds of play, and the moment the current wait began.
    float clock = 0;
    float since = 0;
    float lastThought = -1;
    GameState lastState = GameState::inSpace;
    bool stateSeen = false;
    // The line of the dialogue being read, and the ship's state being watched.
    int32_t lineShown = -1;
    Panel panelRead = Panel::none;
    std::string themeShown;
    ShipState shipSeen = ShipState::withMotherShip;
    // The tree visit: nodes given up on, the node being reached and since when.
    std::set<std::string> givenUp;
    std::string reaching;
    float reachingSince = 0;
    // The purchase waiting for the catalogue's confirmation.
    std::string pendingKey;
    bool pendingWithDiamonds = false;
    int32_t pendingLevel = 0;
    bool pendingUnlocked = false;
    // The relic whose card was pressed, and its count before the press.
    std::string pendingRelic;
    int32_t pendingRelicCount = 0;
    // The settlement's rows and since when their number stands.
    size_t settlementRows = 0;
    float settlementSince = 0;
    // The kill tally when the open landing began.
    std::array<int64_t, WeaponKillTally::typeCount> killsAtStart{};
};
