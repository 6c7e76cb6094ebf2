#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>

class GameObject;

// Easing curves of tweens: progress in, eased progress out.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// The eased value of progress t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween
// lands on its end value. Back and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

// One running animation: a setter called with the eased progress every frame until the duration
// has passed. The target object is held weakly; once it is destroyed the tween ends without
// calling its completion callback. Created by the Tweens functions, run by the scene's
// TweenManager.
class Tween {
public:
    using Setter = std::function<void(float eased)>;

    Tween(const GameObject& target, float duration, Setter setter);

    // Advances by one frame; returns false once the tween is over (finished, killed, target gone).
    bool Step(float scaledDelta, float unscaledDelta);
    // Stops the tween; with complete it first jumps to its end value and runs the callback.
    void Kill(bool complete);
    // Running: neither finished nor killed, and its target is still there.
    bool IsActive() const { return active && target; }
    bool Targets(const GameObject& object) const { return target.get() == &object; }

    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    float delay = 0;
    int loops = 1; // -1 repeats forever
    bool yoyo = false;
    std::function<void()> onComplete;

private:
    void ApplyLoop(long loopIndex, float progress);
    void Finish();

    Handle<GameObject> target;
    float duration;
    Setter setter;
    double elapsed = 0;
    long loopsDone = 0;
    bool active = true;
};

// The caller's weak reference to a tween, for chaining settings right after creation:
// Tweens::Scale(t, 1, 0.25f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(...).
// Every call on a tween that is over does nothing.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween(std::move(tween)) {}

    TweenRef& SetEase(Ease ease);
    // true: runs on real (unscaled) time, so it keeps going while the game is paused.
    TweenRef& SetUpdate(bool unscaledTime);
    // Waits this many seconds (on the tween's own clock) before starting.
    TweenRef& SetDelay(float seconds);
    // Runs once when the tween reaches its end (not when it is killed or its target is gone).
    TweenRef& OnComplete(std::function<void()> callback);
    // Plays `count` times (-1: forever); yoyo plays every second round backwards.
    TweenRef& SetLoops(int count, bool yoyo = false);
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::weak_ptr<Tween> tween;
};
