#pragma once

#include "engine/timing/Tween.h"

#include <memory>
#include <vector>

class GameObject;

// Runs the tweens of one scene once per frame, after the sequences and before LateUpdate.
// A tween advances from the first tween step after its creation; one created during this step
// (in a completion callback) starts with the next frame. Callbacks may create and kill tweens.
// Tweens on a hidden object keep running; they end, without their callbacks, as soon as the
// object is destroyed.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenRef Add(std::shared_ptr<Tween> tween);
    void Tick(float scaledDelta, float unscaledDelta);
    // Kills every tween whose target is `object`; with complete each jumps to its end value and
    // runs its completion callback first. Returns how many were running.
    int Kill(const GameObject& object, bool complete);
    // Running tweens of this scene.
    size_t ActiveCount() const;
    void Clear();

private:
    std::vector<std::shared_ptr<Tween>> tweens;
    bool ticking = false;
};
