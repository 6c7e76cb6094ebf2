#include "autoplay/AutoPlayer.h"
#include "content/GameScenes.h"
#include "content/LandingSummary.h"
#include "content/ShowcaseScene.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "app/CommandLine.h"
#include "app/StartupChecks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FolderLock.h"
#include "persistence/SaveSystem.h"

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    LaunchOptions options;
    std::string error = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!error.empty()) {
        std::fprintf(stderr, "motherlode: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    const std::string name = std::string("Motherlode ") + MOTHERLODE_VERSION;
    if (options.version) {
        std::printf("%s\n", name.c_str());
        return 0;
    }
    LogInfo(name + ", assets in " + Application::dataPath());
    // A file-size limit (ulimit -f) then fails a save's write like a full disk, and the game
    // says so, instead of being killed at the first save.
    std::signal(SIGXFSZ, SIG_IGN);
    for (auto check : {&StartupChecks::Report, &StartupChecks::DataFolder}) {
        if (const std::string problem = check(options); !problem.empty()) {
            std::fprintf(stderr, "motherlode: %s\n", problem.c_str());
            return 2;
        }
    }
    if (!options.dataDir.empty())
        Application::SetPersistentDataPath(options.dataDir);
    FolderLock dataLock;
    if (const std::string held = StartupChecks::LockDataFolder(dataLock); !held.empty()) {
        std::fprintf(stderr, "motherlode: %s\n", held.c_str());
        return 1;
    }
    Application::SetPlatformIsAndroid(options.android);
    Application::SetDeveloperMode(options.developer);

    // Asked to stop (a log-out, a kill), the game quits as the Quit button would.
    Application::CatchQuitSignals();
    Runtime runtime(options.seed);
    RegisterGameScenes(runtime);
    RegisterShowcaseScene(runtime);
    runtime.LoadScene(options.showcase ? "Showcase" : "Main");

    AppOptions app;
    app.headless = options.headless;
    // Headless runs play about a minute (the built-in player ten minutes); screenshots draw ten
    // seconds.
    if (options.frames > 0)
        app.frames = options.frames;
    else if (options.headless)
        app.frames = options.autoplay ? 36000 : 3000;
    else if (!options.screenshotPath.empty())
        app.frames = 600;
    app.screenshotPath = options.screenshotPath;
    app.width = options.width;
    app.height = options.height;
    app.fullscreen = options.fullscreen;
    app.rememberWindow = true;
    app.sizeGiven = options.sizeGiven;
    app.fullscreenGiven = options.fullscreenGiven;
    app.vsync = options.vsync;
    app.title = name;
    app.iconPath = Application::dataPath() + "/Icon/motherlode-128.png";
    std::unique_ptr<AutoPlayer> player;
    if (options.autoplay && !options.showcase) {
        player = std::make_unique<AutoPlayer>(options.autoplayWaves, options.autoplayPolicy);
        app.beforeFrame = [&player, &runtime] { player->Frame(runtime.scene()); };
    }
    // The desktop host: one frame after another until the run is over. By then the window, the
    // sound device and the screenshot are done with, before the built-in player reports.
    App run(runtime, app);
    while (run.Frame()) {
    }
    int code = run.exitCode();
    // However the frames ended, the quit hooks run before anything is torn down (they save).
    Application::Quit();
    if (player) {
        player->Finish(runtime.scene());
        for (const std::string& line : player->log().SummaryLines())
            std::printf("%s\n", line.c_str());
        if (!options.reportPath.empty() && !player->log().WriteReport(options.reportPath)) {
            std::fprintf(stderr, "motherlode: could not write the report %s\n", options.reportPath.c_str());
            code = 1;
        }
    } else if (options.headless && !options.showcase) {
        std::printf("%s\n", LandingSummary().c_str());
    }
    // Saves are written behind the frames; the last ones reach the disk before the game goes.
    SaveSystem::Flush();
    return code;
}
