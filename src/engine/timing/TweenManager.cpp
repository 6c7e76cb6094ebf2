#include "engine/timing/TweenManager.h"

#include <algorithm>

TweenRef TweenManager::Add(std::shared_ptr<Tween> tween)
{
    TweenRef ref{std::weak_ptr<Tween>(tween)};
    tweens.push_back(std::move(tween));
    return ref;
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta)
{
    // Tweens added by callbacks are appended past `count`. Clear from a callback only kills them
    // all; the list lets them go below, so none is freed while it steps.
    size_t count = tweens.size();
    ticking = true;
    for (size_t i = 0; i < count && i < tweens.size(); ++i)
        tweens[i]->Step(scaledDelta, unscaledDelta);
    ticking = false;
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

int TweenManager::Kill(const GameObject& object, bool complete)
{
    // Completion callbacks may add tweens: walk a copy.
    std::vector<std::shared_ptr<Tween>> snapshot = tweens;
    int killed = 0;
    for (auto& tween : snapshot) {
        if (tween->IsActive() && tween->Targets(object)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

size_t TweenManager::ActiveCount() const
{
    return std::count_if(tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) { return t->IsActive(); });
}

void TweenManager::Clear()
{
    for (auto& tween : tweens)
        tween->Kill(false);
    if (!ticking)
        tweens.clear();
}
