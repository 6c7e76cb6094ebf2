#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game executable with a private data folder and collects what it prints.
RunResult RunGame(const std::string& arguments)
{
    static const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "motherlode-exe-tests";
    std::filesystem::create_directories(dataDir);
    std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + MOTHERLODE_BINARY + "\" --data-dir \"" +
                          dataDir.string() + "\" " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ExecutableTest, WrongFlagsPrintUsageAndExitWithTwo)
{
    for (const char* args : {"--bogus", "--frames abc", "--frames", "--seed -3"}) {
        RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: motherlode"), std::string::npos) << args;
    }
}

TEST(ExecutableTest, HeadlessRunIsRepeatableForASeed)
{
    RunResult a = RunGame("--headless --frames 1200 --seed 5");
    RunResult b = RunGame("--headless --frames 1200 --seed 5");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    auto lastLine = [](const std::string& s) {
        std::string t = s.substr(0, s.find_last_not_of('\n') + 1);
        return t.substr(t.find_last_of('\n') + 1);
    };
    EXPECT_FALSE(lastLine(a.output).empty());
    EXPECT_EQ(lastLine(a.output), lastLine(b.output));
}

}
