#include "engine/save/NrbfReader.h"
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The record class each save file of the game holds.
const std::pair<const char*, const char*> saveFiles[] = {
    {"player.fun", "GameData"},
    {"options.fun", "OptionsData"},
    {"history.fun", "HistroryData"},
    {"gamePlaythrough.fun", "GamePlaythroughData"},
};

// Starts the built-in player headless on `data`, quiet; returns its process id.
pid_t StartGame(const fs::path& data, int seed)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string seedText = std::to_string(seed);
        ::execl(MOTHERLODE_BINARY, MOTHERLODE_BINARY, "--headless", "--autoplay", "--frames", "1000000", "--seed",
            seedText.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Waits until `count` more files have been put in place in the folder watched by `watch` (or a
// generous while has passed); how many were.
int WaitForWrites(int watch, int count)
{
    int seen = 0;
    alignas(inotify_event) char buffer[4096];
    for (int second = 0; seen < count && second < 120; ++second) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 1000) <= 0)
            continue;
        for (ssize_t got = ::read(watch, buffer, sizeof buffer), at = 0; got > 0 && at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            seen += (event->mask & IN_MOVED_TO) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return seen;
}

// The game killed outright right after its 1st, 2nd ... 8th write of a run (a save or a backup
// put in place, the next one often under way), each run going on from the saves the killed one
// left: wherever the kill falls, every save and backup is whole.
TEST(KilledGameTest, AKillAtAnyMomentLeavesEverySaveAndBackupWhole)
{
    std::string pattern = (fs::temp_directory_path() / "motherlode-killed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path data = pattern;
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, data.c_str(), IN_MOVED_TO), 0);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE("kill after write " + std::to_string(run + 1));
        const pid_t game = StartGame(data, run + 1);
        ASSERT_GT(game, 0);
        const int writes = WaitForWrites(watch, run + 1);
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        // Writes that ended between the count and the kill belong to this run.
        alignas(inotify_event) char rest[4096];
        while (::read(watch, rest, sizeof rest) > 0) {
        }
        ASSERT_GE(writes, run + 1) << "the game stopped saving";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game was still playing when it was killed";
        for (const auto& [name, className] : saveFiles) {
            for (const std::string& file : {std::string(name), std::string(name) + ".bak"}) {
                const AtomicFile::Content content = AtomicFile::Read(data / file);
                if (content.status == AtomicFile::ReadStatus::missing)
                    continue;
                std::string why;
                EXPECT_TRUE(NrbfReader::Read(content.bytes, className, &why)) << file << ": " << why;
            }
        }
    }
    ::close(watch);
    EXPECT_TRUE(fs::exists(data / "player.fun")) << "the runs got as far as saving progress";
    std::error_code ignored;
    fs::remove_all(data, ignored);
}

} // namespace
