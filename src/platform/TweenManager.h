#pragma once

// Runs the tweens of one scene. (The full tween set is being written; this keeps the runtime whole.)
class TweenManager {
public:
    void Tick(float scaledDelta, float unscaledDelta);
    void Clear();
};
