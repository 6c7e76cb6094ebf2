#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Scene;

// A hidden picture of a fixed size that frames are drawn into: an OpenGL renderer in a hidden
// window (under xvfb-run, or SDL's offscreen driver without any display), else SDL's software
// renderer on a surface, which needs no video driver at all. Screenshots and benchmarks use it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when not even the software renderer could start (the reason is logged).
    bool ok() const;
    const std::string& rendererName() const;
    int width() const;
    int height() const;

    // Draws one frame of the scene; sets Screen to this target's size first.
    void Draw(const Scene& scene);
    const RenderStats& stats() const;
    // Ends the frame as a window would show it, after waiting for it to be drawn: nothing
    // else throttles a hidden window, and Mesa's llvmpipe would queue frames without bound.
    // The next Draw starts a new frame.
    void Present();
    // The frame drawn last (before any Present) as PNG bytes; empty, logged, if it cannot be
    // read back or encoded.
    std::vector<uint8_t> EncodePng();

private:
    // Waits until the frame drawn last is complete (reads a pixel of it back).
    void WaitUntilDrawn();

    struct Parts;
    std::unique_ptr<Parts> parts;
};
