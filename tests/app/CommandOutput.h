#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

// What a shell command printed and how it ended, for the tests that run the game executable.
struct RunResult {
    int exitCode = -1; // -1 when it did not exit by itself (a signal)
    std::string output;
};

// Runs `command` through the shell and collects what it writes to its standard output.
inline RunResult RunOnce(const std::string& command)
{
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// How often `part` occurs in `text`, overlaps included.
inline size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
