/*
 * Feeds argument lists straight to CommandLine::Parse and checks the LaunchOptions it fills,
 * without starting the game. An empty returned string means the arguments were accepted; otherwise
 * it holds the error message. Table-driven tests parse every row into fresh options, so one row
 * cannot influence the next.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CommandLineTest, ReadsEveryOption)
{
    LaunchOptions o;
    EXPECT_EQ(CommandLine::Parse({"--headless", "--frames", "600", "--seed", "42", "--data-dir", "/tmp/x", "--android",
                                  "--width", "2400", "--height", "1080", "--dev", "--version"},
                                 o),
              "");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.android);
    EXPECT_TRUE(o.developer);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
}

TEST(CommandLineTest, RejectsBadInputWithAMessage)
{
    // The lists cover an unknown option, missing values, a word, a negative number, zero and
    // trailing letters where a count belongs, a number out of range, another option standing where
    // a path belongs, empty paths, and a screenshot asked of a headless run.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "abc"},
        {"--frames", "-5"},
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--seed", "-1"},
        {"--width", "99999"},
        {"--screenshot"},
        {"--screenshot", "--headless"},
        {"--headless", "--screenshot", "a.png"},
        {"--screenshot", ""},
        {"--data-dir", ""},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        std::string error = CommandLine::Parse(args, o);
        EXPECT_FALSE(error.empty()) << args[0];
    }
    EXPECT_NE(CommandLine::Usage().find("--headless"), std::string::npos);
    // The trailing space makes this match the option --dev itself, not a longer option that begins
    // the same way.
    EXPECT_NE(CommandLine::Usage().find("--dev "), std::string::npos);
}

TEST(CommandLineTest, ReadsTheBuiltInPlayersShoppingPolicy)
{
    const std::vector<std::pair<std::string, ShoppingPolicy>> words = {
        {"default", ShoppingPolicy::standard},
        {"income", ShoppingPolicy::income},
        {"none", ShoppingPolicy::none},
        {"stay", ShoppingPolicy::stay},
    };
    for (const auto& [word, policy] : words) {
        LaunchOptions o;
        ASSERT_EQ(CommandLine::Parse({"--autoplay", "--autoplay-policy", word}, o), "") << word;
        EXPECT_EQ(o.autoplayPolicy, policy) << word;
    }
    // Leaving the option out gives the same policy as the word "default".
    EXPECT_EQ(LaunchOptions().autoplayPolicy, ShoppingPolicy::standard);
    // Words are matched exactly: a capital letter, an empty word or another option in the value's
    // place is refused with the same message as a missing value.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--autoplay-policy"}, {"--autoplay-policy", "greedy"}, {"--autoplay-policy", "Default"},
             {"--autoplay-policy", ""}, {"--autoplay-policy", "--autoplay"}}) {
        LaunchOptions o;
        const std::string error = CommandLine::Parse(bad, o);
        EXPECT_EQ(error, "--autoplay-policy needs one of default, income, none, stay") << bad.back();
    }
    EXPECT_NE(CommandLine::Usage().find("--autoplay-policy"), std::string::npos);
}

TEST(CommandLineTest, DeveloperKeysAreOffUnlessAskedFor)
{
    LaunchOptions o;
    EXPECT_EQ(CommandLine::Parse({"--headless", "--frames", "10"}, o), "");
    EXPECT_FALSE(o.developer);
}

TEST(CommandLineTest, OnlyAGivenSizeOrFullscreenComesBeforeTheRememberedWindow)
{
    // Either dimension alone counts as a given size. Fullscreen is tracked separately, so asking
    // for it does not claim a size.
    const struct {
        std::vector<std::string> args;
        bool sizeGiven, fullscreenGiven;
    } cases[] = {
        {{}, false, false},
        {{"--width", "800"}, true, false},
        {{"--height", "600"}, true, false},
        {{"--fullscreen"}, false, true},
        {{"--width", "800", "--height", "600", "--fullscreen"}, true, true},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        ASSERT_EQ(CommandLine::Parse(c.args, o), "");
        EXPECT_EQ(o.sizeGiven, c.sizeGiven) << c.args.size();
        EXPECT_EQ(o.fullscreenGiven, c.fullscreenGiven) << c.args.size();
    }
}

}
