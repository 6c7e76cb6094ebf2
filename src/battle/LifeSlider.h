#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>

class SpriteRenderer;

// The small life bar that floats above every monster. The green part slides left as life drops
// and a trailing part follows it within a second; marks split the bar every few points of life.
// Both sliding parts hang from the bar's right end and are as wide as the part of them still
// inside the frame, so nothing shows beyond the bar's left end.
class LifeSlider : public ComponentOf<LifeSlider> {
public:
    // Distance the green part travels from full to empty life, in the bar's local units.
    static constexpr float travel = 0.965f;

    Handle<SpriteRenderer> separaterPrefab;
    Handle<SpriteRenderer> greenPart;
    Handle<SpriteRenderer> lifeSlow;
    // The monster the bar floats over; the bar goes with it (none: the bar stands alone).
    Handle<GameObject> owner;

    // Colour of the green part and one mark at the left end and after every step of life.
    void GetSepataters(int32_t _lifeMax);
    // Shows `_lifePercent` of the life; at 0 the bar removes itself 0.3 s later.
    void UpdataValue(float _lifePercent);
    // The bar belongs to `monster` from now on.
    void SetOwner(GameObject& monster);
    // Multiplies the bar's width.
    void SetScale(float scale);
    // Keeps the authored widths of the sliding parts.
    void Awake() override;
    // Moves the trailing part along its slide (eased out as a move tween, landing exactly on its
    // end), then trims the sliding parts to the frame; removes the bar in the frame its owner is
    // destroyed.
    void LateUpdate() override;

private:
    // The trailing part one frame further along its slide.
    void StepSlide();

    float greenWidth = 1;
    float slowWidth = 1;
    // The sliding parts' transforms, taken once: every bar trims both parts every frame, and
    // every hit moves them.
    Handle<Transform> greenTransform;
    Handle<Transform> slowTransform;
    bool hasOwner = false;
    // The trailing part's slide of one second from slideFrom to slideTo, stepped with the trim:
    // a new hit sets new ends and starts it over, so a crowd hit every frame makes no tweens.
    static constexpr double slideSeconds = 1;
    bool sliding = false;
    float slideFrom = 0;
    float slideTo = 0;
    double slideElapsed = 0;
};
