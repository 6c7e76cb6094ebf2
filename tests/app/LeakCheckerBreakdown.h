#pragma once

#include <string>

// In the sanitizer build the game's leak check runs when the process exits. Under a heavy load
// the checker itself can break down ("LeakSanitizer has encountered a fatal error": its tracer
// lost a thread that was exiting), which aborts a run that did nothing wrong. Tests that run the
// executable try such a run once more; a leak the checker does find is reported as always.
inline bool LeakCheckerBrokeDown(const std::string& output)
{
    return output.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}
