#pragma once

// The game's clocks. Scaled time runs at the global time scale (the game speed); unscaled time
// follows the real frame times given to the runtime. Inside a fixed step, deltaTime() is the
// fixed step length and time() the time of that step.
class Time {
public:
    static float deltaTime() { return inFixedStep ? fixedStep : frameDelta; }
    static float unscaledDeltaTime() { return unscaledFrameDelta; }
    static float fixedDeltaTime() { return fixedStep; }
    static float time() { return inFixedStep ? fixedTime : scaledTime; }
    static float unscaledTime() { return realTime; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }
    static long frameCount() { return frames; }
    static bool InFixedStep() { return inFixedStep; }

    // Longest real frame time taken into account; a longer stall is clamped to it.
    static constexpr float maximumDeltaTime = 0.1f;
    // At most this many fixed steps run in one frame; the rest of the backlog is dropped.
    static constexpr int maximumFixedStepsPerFrame = 16;

    // Puts every clock back to zero with the given fixed step (a new run or test).
    static void Reset(float fixedStepLength = 0.02f);

private:
    friend class Runtime;

    static inline float fixedStep = 0.02f;
    static inline float scale = 1.0f;
    static inline float frameDelta = 0;
    static inline float unscaledFrameDelta = 0;
    static inline float scaledTime = 0;
    static inline float fixedTime = 0;
    static inline float realTime = 0;
    static inline float accumulator = 0;
    static inline long frames = 0;
    static inline bool inFixedStep = false;
};
