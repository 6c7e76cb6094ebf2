/*
 * Checks how CommandLine::Parse handles the options of the automatic player. Parse fills the
 * LaunchOptions it is given and returns an error text that is empty on success, so one test reads
 * the filled fields and the defaults, and the other reads only the error.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AutoplayCommandLineTest, ReadsThePlayerAndItsReport)
{
    LaunchOptions o;
    ASSERT_EQ(CommandLine::Parse({"--headless", "--autoplay", "--autoplay-waves", "0", "--report", "r.json"}, o), "");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.autoplayWaves, 0);
    EXPECT_EQ(o.reportPath, "r.json");
    LaunchOptions defaults;
    ASSERT_EQ(CommandLine::Parse({"--autoplay"}, defaults), "");
    EXPECT_EQ(defaults.autoplayWaves, 5);
    EXPECT_TRUE(defaults.reportPath.empty());
}

TEST(AutoplayCommandLineTest, RejectsWhatThePlayerCannotUse)
{
    // "--report --headless" is a missing path, not a file named after the next option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--autoplay", "--autoplay-waves"}, "--autoplay-waves needs"},
        {{"--autoplay", "--autoplay-waves", "-1"}, "--autoplay-waves needs"},
        {{"--autoplay", "--autoplay-waves", "10001"}, "--autoplay-waves needs"},
        {{"--autoplay", "--autoplay-waves", "3x"}, "--autoplay-waves needs"},
        {{"--autoplay", "--report"}, "--report needs the path"},
        {{"--autoplay", "--report", ""}, "--report needs the path"},
        {{"--autoplay", "--report", "--headless"}, "--report needs the path"},
        {{"--report", "r.json"}, "--report needs --autoplay"},
    };
    for (const auto& [args, message] : bad) {
        LaunchOptions o;
        const std::string error = CommandLine::Parse(args, o);
        // rfind from position 0 can match only at the very start, so 0 means the error begins with
        // the expected text.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

}
