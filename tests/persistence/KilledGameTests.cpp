#include "engine/save/NrbfReader.h"
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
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

// The game killed outright at moments spread over its first seconds, each run going on from the
// saves the killed one left: whenever the kill falls, every save and backup is whole.
TEST(KilledGameTest, AKillAtAnyMomentLeavesEverySaveAndBackupWhole)
{
    std::string pattern = (fs::temp_directory_path() / "motherlode-killed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path data = pattern;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        const pid_t game = StartGame(data, run + 1);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(120 + 110 * run));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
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
    EXPECT_TRUE(fs::exists(data / "player.fun")) << "the runs got as far as saving progress";
    std::error_code ignored;
    fs::remove_all(data, ignored);
}

} // namespace
