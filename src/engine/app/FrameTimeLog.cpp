/*
 * Collects two lists of frame durations in milliseconds and turns them into a text report when the
 * log is destroyed. FrameStart measures from one call to the next, so n calls give n - 1 whole
 * frames. WorkStart and WorkDone bracket a part of the frame, so each WorkDone needs a WorkStart
 * before it. Both lists then go through Histogram, which numbers frames by their position in the
 * list, starting at 0.
 */
#include "engine/app/FrameTimeLog.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Upper bounds of the histogram's rows, in milliseconds; the last row takes the rest.
constexpr double bucketEnds[] = {2, 4, 8, 12, 16, 20, 30, 50};

double Milliseconds(FrameTimeLog::Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string Histogram(const char* title, std::vector<double> times)
{
    std::ostringstream out;
    out << title << ": " << times.size() << " frames";
    if (times.empty())
        return out.str() + "\n";
    // A time equal to a bound counts in the row that starts there: 4.0 ms gives index 2, the row 4
    // - 8, and 55 ms gives index 8, the extra last row.
    std::vector<size_t> counts(std::size(bucketEnds) + 1, 0);
    for (double t : times)
        ++counts[static_cast<size_t>(std::upper_bound(std::begin(bucketEnds), std::end(bucketEnds), t) - std::begin(bucketEnds))];
    // A copy is sorted because the slowest list below needs the times in frame order. With an even
    // count the median is the upper middle one: of four times, the third smallest.
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    char line[96];
    std::snprintf(line, sizeof line, ", median %.2f ms, max %.2f ms\n", sorted[sorted.size() / 2], sorted.back());
    out << line;
    double from = 0;
    for (size_t b = 0; b < counts.size(); ++b) {
        if (b < std::size(bucketEnds))
            std::snprintf(line, sizeof line, "  %5.0f - %3.0f ms %8zu\n", from, bucketEnds[b], counts[b]);
        else
            std::snprintf(line, sizeof line, "  %5.0f ms -     %8zu\n", from, counts[b]);
        out << line;
        from = b < std::size(bucketEnds) ? bucketEnds[b] : from;
    }
    // The slowest frames by index, so a long one can be matched with what the game did then.
    std::vector<size_t> order(times.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const size_t shown = std::min<size_t>(10, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
        [&times](size_t a, size_t b) { return times[a] > times[b]; });
    out << "  slowest:";
    for (size_t i = 0; i < shown; ++i) {
        std::snprintf(line, sizeof line, " #%zu %.1f", order[i], times[order[i]]);
        out << line;
    }
    out << "\n";
    return out.str();
}

} // namespace

FrameTimeLog::FrameTimeLog()
{
    if (const char* file = std::getenv("MOTHERLODE_FRAME_TIMES"))
        path = file;
}

FrameTimeLog::~FrameTimeLog()
{
    if (!enabled())
        return;
    // Closes the last frame, which no later FrameStart would do.
    FrameStart();
    std::ofstream out(path, std::ios::trunc);
    out << Histogram("frame work (input, interface events, game frame)", work) << Histogram("whole frame", whole);
    if (!out)
        LogError("cannot write the frame times to " + path);
}

void FrameTimeLog::FrameStart()
{
    if (!enabled())
        return;
    const Clock::time_point now = Clock::now();
    // A zero time point means that no frame has started yet, so the first call records nothing.
    if (frameStart != Clock::time_point{})
        whole.push_back(Milliseconds(now - frameStart));
    frameStart = now;
}

void FrameTimeLog::WorkStart()
{
    if (enabled())
        workStart = Clock::now();
}

void FrameTimeLog::WorkDone()
{
    if (enabled())
        work.push_back(Milliseconds(Clock::now() - workStart));
}
