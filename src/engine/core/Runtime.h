#pragma once

#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Drives the active scene one frame at a time. A frame, in order: pending Starts, 0..n fixed
// steps from the accumulator of scaled time, Update, delayed calls, sequences, tweens,
// LateUpdate, due delayed destructions, removal of destroyed objects, a requested scene reload.
// Nothing here blocks or loops: the platform layer (a window, a test, a headless run) calls
// Frame once per frame with the real time that passed.
class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Runtime(uint64_t seed = 1, float fixedStep = 0.02f);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Builds the named scene now, replacing the current one.
    void LoadScene(const std::string& name);
    // Reloads a scene by name at the end of the current frame: every object is destroyed and
    // the scene is built again; class-wide fields keep their values.
    void RequestLoadScene(const std::string& name);
    void Frame(float realDelta);
    // Runs `count` frames of `realDelta` seconds each.
    void RunFrames(int count, float realDelta);

    Scene& scene() { return *current; }
    static Runtime* Current() { return currentRuntime; }

private:
    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> current;
    std::string pendingLoad;
    static inline Runtime* currentRuntime = nullptr;
};
