#pragma once

#include "autoplay/ShoppingPolicy.h"

#include <cstdint>
#include <string>
#include <vector>

// The game's command line. Parse never exits: it reports an error text and the caller prints
// the usage and exits with code 2.
struct LaunchOptions {
    bool headless = false;
    bool showcase = false;
    bool android = false;
    bool fullscreen = false;
    bool vsync = true;
    bool help = false;
    bool version = false; // --version: print the version and stop
    bool developer = false; // --dev: the developer keys work
    bool autoplay = false; // --autoplay: the built-in player plays
    int autoplayWaves = 5; // --autoplay-waves: cleared waves before it launches home (0: never)
    ShoppingPolicy autoplayPolicy = ShoppingPolicy::standard; // --autoplay-policy
    int frames = 0; // 0 = until the window is closed; headless runs default to 3000, screenshots to 600
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    // --width or --height, --fullscreen: these come before the window remembered from the last run.
    bool sizeGiven = false;
    bool fullscreenGiven = false;
    std::string screenshotPath;
    std::string dataDir;
    std::string reportPath; // --report: the built-in player's report (JSON); needs --autoplay
};

class CommandLine {
public:
    // Returns "" on success, else a one-line description of what is wrong.
    static std::string Parse(const std::vector<std::string>& args, LaunchOptions& out);
    static std::string Usage();
};
