/*
 * Writes prefixed lines to stderr; one shared flag mutes the info lines, while error lines do not
 * look at it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
bool quietLog = false;
}

void LogInfo(const std::string& message)
{
    if (!quietLog)
        std::fprintf(stderr, "[motherlode] %s\n", message.c_str());
}

void LogError(const std::string& message)
{
    std::fprintf(stderr, "[motherlode] error: %s\n", message.c_str());
}

void SetLogQuiet(bool quiet)
{
    quietLog = quiet;
}
