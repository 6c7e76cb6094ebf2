/*
 * Plays a value over time by passing eased progress to a setter. Step takes the frame time, uses
 * up the delay, counts finished rounds and hands the rest to ApplyLoop, which picks the direction
 * and applies the ease. Reaching the last round or killing with completion goes through Finish,
 * which sets the end value and then calls back. TweenRef changes or kills a tween through a weak
 * reference, so its calls do nothing once the tween is gone.
 */
#include "engine/timing/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float backOvershoot = 1.70158f;

// Four arcs of one parabola, each reaching 1 at its right end. For t = 0.5 the second applies: t
// becomes about -0.0455 and the result is about 0.7656.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Tweens shorter than this finish at their first step.
constexpr float instantDuration = 1e-6f;
}

float EaseValue(Ease ease, float t)
{
    // The negated test also sends NaN to 0. The exact ends matter: OutElastic's formula alone
    // gives about 1.0005 at t = 1.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    constexpr float pi = Mathf::PI;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack:
        // Dips below 0 first: about -0.088 at t = 0.5. OutBack mirrors it and passes 1.
        return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (backOvershoot + 1) * u * u * u + backOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = backOvershoot * 1.525f;
        if (t < 0.5f)
            return (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2;
        return (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutElastic:
        // Swings around 1 while the power damps it: t = 0.1 gives 0.5 * sin(30 degrees) + 1 =
        // 1.25.
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

Tween::Tween(const GameObject& target_, float duration_, Setter setter_)
    : target(&target_), duration(duration_), setter(std::move(setter_))
{
}

bool Tween::Step(float scaledDelta, float unscaledDelta)
{
    if (!active)
        return false;
    // A destroyed target ends the tween at once, without its callback, as its removal would.
    if (!target || target->IsDestroyed()) {
        active = false;
        return false;
    }
    float dt = unscaled ? unscaledDelta : scaledDelta;
    if (!(dt > 0))
        dt = 0;
    if (delay > 0) {
        delay -= dt;
        if (delay > 0)
            return true;
        // Time beyond the delay counts towards the tween: 0.1 left and a step of 0.25 play 0.15.
        dt = -delay;
        delay = 0;
    }
    // Also catches NaN and keeps the divisions below away from zero; even an endless tween ends
    // here.
    if (!(duration > instantDuration)) {
        Finish();
        return false;
    }
    elapsed += dt;
    // Frame times rarely add up to the duration exactly; a hair short of it counts as the end.
    double tolerance = 1e-5 * std::max(1.0, static_cast<double>(duration));
    // With a duration of 0.5, an elapsed 1.2 is 2 rounds and leaves 0.2, so progress is 0.4.
    auto rounds = static_cast<long>(std::floor((elapsed + tolerance) / duration));
    if (rounds > 0) {
        if (loops >= 0 && loopsDone + rounds >= loops) {
            Finish();
            return false;
        }
        loopsDone += rounds;
        if (loops < 0)
            loopsDone %= 2; // only the direction of an endless yoyo matters
        // The tolerance can count a round slightly early, which would leave a negative rest.
        elapsed = std::max(0.0, elapsed - static_cast<double>(rounds) * duration);
    }
    ApplyLoop(loopsDone, static_cast<float>(elapsed / duration));
    // The setter may have killed the tween.
    return active;
}

void Tween::ApplyLoop(long loopIndex, float progress)
{
    bool backwards = yoyo && loopIndex % 2 == 1;
    setter(EaseValue(ease, backwards ? 1 - progress : progress));
}

void Tween::Finish()
{
    // A count of 0 plays once, like 1. With yoyo and 2 loops the last round is index 1, which runs
    // backwards and ends at 0.
    long last = loops < 0 ? loopsDone : std::max(loops, 1) - 1;
    active = false; // before the setter and callback, so neither can finish it a second time
    ApplyLoop(last, 1);
    if (onComplete) {
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

void Tween::Kill(bool complete)
{
    if (!active)
        return;
    if (complete && target)
        Finish();
    active = false;
}

TweenRef& TweenRef::SetEase(Ease ease)
{
    if (auto t = tween.lock())
        t->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetUpdate(bool unscaledTime)
{
    if (auto t = tween.lock())
        t->unscaled = unscaledTime;
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds)
{
    if (auto t = tween.lock())
        t->delay = seconds;
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback)
{
    if (auto t = tween.lock())
        t->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::SetLoops(int count, bool yoyo)
{
    if (auto t = tween.lock()) {
        t->loops = count < 0 ? -1 : count;
        t->yoyo = yoyo;
    }
    return *this;
}

void TweenRef::Kill(bool complete)
{
    // The locked pointer keeps the tween alive while its setter and callback run.
    if (auto t = tween.lock())
        t->Kill(complete);
}

bool TweenRef::IsActive() const
{
    auto t = tween.lock();
    return t && t->IsActive();
}
