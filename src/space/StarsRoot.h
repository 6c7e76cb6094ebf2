#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "space/starsState.h"

#include <vector>

class GameObject;
class Star;

// The star field behind the mother ship and the mother ship's engine flame. The stars drift to
// the left at `speed` and wrap from the left edge of the field to the right one; the field
// slows to a stop in the opening and speeds up again when the mother ship sets sail.
class StarsRoot : public ComponentOf<StarsRoot> {
public:
    // Null when the field does not exist, also after the space scene has been destroyed at the
    // end of the game: readers must check it (or use CurrentState).
    static inline StarsRoot* instance = nullptr;

    // Full drift speed, world units per second; the flame burns at 20 particles per second.
    static constexpr float fullSpeed = 50;
    static constexpr float fullEmission = 20;
    // The field wraps between these local x.
    static constexpr float leftEdge = -25;
    static constexpr float rightEdge = 25;

    std::vector<Handle<Star>> stars;
    // Drift speed in world units per second of game time.
    float speed = 0;
    starsState thisStarState = starsState::stop;
    // Its particle systems form the mother ship's engine flame.
    Handle<GameObject> motherShipFireEffect;

    // The state of the live star field; sailAway once the field is gone, so a reader that only
    // acts while the field has stopped does nothing after the end of the game.
    static starsState CurrentState();

    // Registers and collects every star of the field.
    void Awake() override;
    // The opening's first step, when the state is moving.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The opening: the stars rush by and come to a stop, then the "gameOpen" dialogue.
    void StartGameOpenAnimation();
    void SlowDown();
    // The end of the game: the flame comes on and the stars speed up, then "gameEnd".
    void MotherShipSetSail();
    // One drift step of every star.
    void StarsMove();

private:
    void SetFlameEmission();
    void StartDialogue(const char* theme);
};
