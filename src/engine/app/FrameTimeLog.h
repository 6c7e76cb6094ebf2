#pragma once

#include <chrono>
#include <string>
#include <vector>

// Frame times of a windowed run for the engineer, kept only when MOTHERLODE_FRAME_TIMES names a
// file: each frame's own work (the built-in player's input, the interface events and the
// runtime's frame, where the game's saves happen) and the whole frame (start to start, drawing
// and pacing included). At the end of the run
// the file gets a histogram of both, the median and the slowest frames.
class FrameTimeLog {
public:
    using Clock = std::chrono::steady_clock;

    // Reads MOTHERLODE_FRAME_TIMES; without it every call does nothing.
    FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;
    // Writes the file.
    ~FrameTimeLog();

    bool enabled() const { return !path.empty(); }
    // The frame starts: ends the previous whole frame.
    void FrameStart();
    // The frame's own work starts (after the pacing wait) and ends.
    void WorkStart();
    void WorkDone();

private:
    std::string path;
    Clock::time_point frameStart{};
    Clock::time_point workStart{};
    std::vector<double> work;
    std::vector<double> whole;
};
