#include "../app/CommandOutput.h"
#include "../app/LeakCheckerBreakdown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each run of the game gets a fresh data folder (a run saves its progress, and the next run
// would start from it) inside the test's own folder, which is this process's alone: test runs of
// other build trees may run at the same time.
class AutoplayExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("motherlode-autoplay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Runs the game with `arguments` (under `wrapper`, a command that runs the game as its last
    // arguments); its output goes to "<name>.out", the exit code is returned.
    int Run(const std::string& name, const std::string& arguments, const std::string& wrapper = "") const
    {
        const std::filesystem::path data = folder / (name + "-data");
        std::filesystem::create_directories(data);
        const std::string command = "SDL_AUDIODRIVER=dummy " + wrapper + " \"" + std::string(MOTHERLODE_BINARY) + "\" --data-dir \"" +
                                    data.string() + "\" " + arguments + " > \"" + (folder / (name + ".out")).string() +
                                    "\" 2>&1";
        int status = std::system(command.c_str());
        if (LeakCheckerBrokeDown(Read(name + ".out"))) {
            std::fprintf(stderr, "the leak checker broke down; running once more:\n%s\n", Read(name + ".out").c_str());
            // From the same fresh start: the broken run saved its progress.
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            status = std::system(command.c_str());
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& file) const
    {
        std::ifstream in(folder / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Report(const std::string& name) const { return "--report \"" + (folder / (name + ".json")).string() + "\""; }

    std::filesystem::path folder;
};

TEST_F(AutoplayExecutableTest, TheSameSeedPlaysTheSameVoyagesAndWritesTheSameReport)
{
    const std::string play = "--headless --autoplay --frames 9000 --seed 7 ";
    ASSERT_EQ(Run("first", play + Report("first")), 0) << Read("first.out");
    ASSERT_EQ(Run("second", play + Report("second")), 0) << Read("second.out");
    const std::string report = Read("first.json");
    EXPECT_EQ(report, Read("second.json"));
    EXPECT_EQ(Read("first.out"), Read("second.out"));
    // One line per landing and a total, and the report lists the same landings.
    const std::string out = Read("first.out");
    const size_t landings = Count(out, "\nlanding ") + (out.rfind("landing ", 0) == 0 ? 1 : 0);
    EXPECT_GE(landings, 2u) << out;
    EXPECT_EQ(Count(out, "total: " + std::to_string(landings) + " landings"), 1u) << out;
    EXPECT_EQ(Count(report, "\"cause\": "), landings) << report;
    EXPECT_NE(report.find("\"levels\": {"), std::string::npos);
    EXPECT_NE(report.find("\"gunDamage\": "), std::string::npos);
    // Each landing lists its damage by weapon; the guns fought in the first one.
    EXPECT_EQ(Count(report, "\"damage\": {"), landings) << report;
    EXPECT_EQ(Count(out, ", damage "), landings) << out;
    std::smatch gun;
    ASSERT_TRUE(std::regex_search(report, gun, std::regex(R"("damage": \{"gun": (\d+\.\d))"))) << report;
    EXPECT_GT(std::stod(gun[1]), 0) << report;
    EXPECT_NE(out.find("gun " + gun[1].str()), std::string::npos) << out;
    // Nothing is left behind but the report itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// A report that could be written at the start, but not at the end: the file-size limit leaves
// room for the saves of a short run (under 300 bytes each), not for the report (over 1 KB).
TEST_F(AutoplayExecutableTest, AReportThatCannotBeWrittenFailsTheRunAfterTheSummary)
{
    EXPECT_EQ(Run("lost", "--headless --autoplay --frames 60 " + Report("lost"), "prlimit --fsize=512"), 1);
    EXPECT_NE(Read("lost.out").find("total: "), std::string::npos) << Read("lost.out");
    EXPECT_NE(Read("lost.out").find("could not write the report"), std::string::npos) << Read("lost.out");
    EXPECT_FALSE(std::filesystem::exists(folder / "lost.json"));
}

TEST_F(AutoplayExecutableTest, AReportWithoutThePlayerIsAWrongCommandLine)
{
    EXPECT_EQ(Run("alone", "--headless --frames 10 " + Report("alone")), 2);
    EXPECT_NE(Read("alone.out").find("--report needs --autoplay"), std::string::npos) << Read("alone.out");
    EXPECT_FALSE(std::filesystem::exists(folder / "alone.json"));
    EXPECT_EQ(Run("greedy", "--headless --autoplay --frames 10 --autoplay-policy greedy"), 2);
    EXPECT_NE(Read("greedy.out").find("--autoplay-policy needs one of"), std::string::npos) << Read("greedy.out");
    EXPECT_NE(Read("greedy.out").find("usage: "), std::string::npos) << Read("greedy.out");
}

}
