#pragma once

// SDL's video subsystem for as long as this lives. The first one that starts also keeps the
// video and OpenGL drivers loaded for the rest of the process: loading Mesa's driver takes a
// good part of a second, and unloading it loses track of memory it never frees (tests and
// benchmarks open many hidden windows in one process).
class VideoSystem {
public:
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    bool started() const { return running; }

private:
    bool running;
};
