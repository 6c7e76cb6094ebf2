#pragma once

#include "persistence/SaveSystem.h"

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// What a child process that played a part of a test reports back.
struct ChildRun {
    int code; // 0: the child's checks held
    std::string log;
};

// Runs body in a child process after restrict (which may drop to another user or limit file
// sizes). The child's log comes back through a pipe, which no file size limit applies to. Both
// sides write their saves out first: a child has no writer thread of its parent's.
inline ChildRun InChild(const std::function<void()>& restrict, const std::function<int()>& body)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {101, "no pipe"};
    SaveSystem::Flush();
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        ::dup2(pipe[1], STDERR_FILENO);
        restrict();
        const int code = body();
        SaveSystem::Flush();
        ::_exit(code);
    }
    ::close(pipe[1]);
    ChildRun run{100, {}};
    char chunk[512];
    for (ssize_t got; (got = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        run.log.append(chunk, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    return run;
}

inline void BecomeNobody()
{
    // Root reads and writes anywhere, so the test run as root tries as nobody.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
}

// A restriction for InChild: files grow to `bytes` at most, a full disk as the game meets it
// (the write fails, no signal); `most` is how far the child may raise the limit again.
inline std::function<void()> FilesUpTo(rlim_t bytes, rlim_t most)
{
    return [bytes, most] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, most};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(99);
    };
}
