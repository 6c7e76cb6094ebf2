#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"

class SpriteRenderer;

// A reinforcement fighter: it drops in from above, fires gun bullets at the monster in view
// nearest to it about eight times a second for 5 s, and climbs away again.
class FighterPlane final : public ComponentOf<FighterPlane> {
public:
    static constexpr float fadeTime = 1;
    static constexpr float arrivalHeight = 5;
    static constexpr float stayTime = 6;
    // Shot timer filled per second of game time.
    static constexpr float fireRate = 8;

    float timer = 0;
    bool working = false;
    Handle<SpriteRenderer> planeSpriteRenderer;

    // Takes the sprite and fades the plane in.
    void Awake() override;
    // A plane right of the centre is turned to face it.
    void Start() override;
    void FixedUpdate() override;
    void FadeOut();

private:
    Sequence StartWorking();
    void Fire();
};
