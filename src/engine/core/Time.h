#pragma once

// The game's clocks. Scaled time runs at the global time scale (the game speed); unscaled time
// follows the real frame times given to the runtime. Inside a fixed step, deltaTime() is the
// fixed step length and time() the time of that step. The clocks are kept in double precision,
// so that a session left running for days still times a 0.02 s step exactly; the time of a
// fixed step is always read off the scaled clock (it lags it by what the accumulator holds),
// so a wait timed inside a fixed step and checked in a frame step measures one clock.
class Time {
public:
    static float deltaTime() { return inFixedStep ? fixedStep : frameDelta; }
    static float unscaledDeltaTime() { return unscaledFrameDelta; }
    static float fixedDeltaTime() { return fixedStep; }
    static double time() { return inFixedStep ? fixedTime : scaledTime; }
    static double unscaledTime() { return realTime; }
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
    // Moves the scaled, fixed-step and real clocks forward by `seconds` at once, without running
    // a step or counting a frame: how tests put a scene into a session hours or days long.
    static void SkipAhead(double seconds);

private:
    friend class Runtime;

    static inline float fixedStep = 0.02f;
    static inline float scale = 1.0f;
    static inline float frameDelta = 0;
    static inline float unscaledFrameDelta = 0;
    static inline double scaledTime = 0;
    static inline double fixedTime = 0;
    static inline double realTime = 0;
    static inline double accumulator = 0;
    static inline long frames = 0;
    static inline bool inFixedStep = false;
};
