/*
 * Runs the application loop headless and in an SDL window, and checks when frames run, what ends a
 * run and what a later run remembers. A one-object scene counts the game's frames, and the tests
 * compare that count with the answers of App::Run or of single App::Frame calls. The window tests
 * push SDL events between frames and read the result from the window state, Input, the log or the
 * stored settings. The quit request, input, screen size, environment and window settings are
 * shared by the whole process, so the fixtures and some tests put them back.
 */
#include "../render/ScreenshotRig.h"

#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts its frames and asks the application to quit at a given one, by Application::Quit or,
// with `quitSignal`, as the system would.
class FrameCounter : public ComponentOf<FrameCounter> {
public:
    // Zero never matches, because the count is at least 1 by the time it is compared.
    int quitAt = 0;
    int quitSignal = 0;
    // Static, so a test reads it without finding the component in the scene; it outlives the scene
    // and has to be set to zero before each count.
    static inline int frames = 0;
    void Update() override
    {
        // Counts first and compares afterwards: with quitAt 25 the 25th Update asks to quit, and
        // the count stays at 25 if no other frame follows.
        if (++frames != quitAt)
            return;
        // raise returns only after the handler has run. Without Application::CatchQuitSignals
        // beforehand, SIGTERM would by default end the test process.
        if (quitSignal != 0)
            std::raise(quitSignal);
        else
            Application::Quit();
    }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { FrameCounter::frames = 0; }
    void TearDown() override
    {
        // A quit request outlives the run that it ended; left standing, it would stop the next
        // test's run before its first frame.
        Application::ClearQuit();
        Input::Reset();
        Screen::SetSize(1280, 720);
    }
    void Load(int quitAt = 0, int quitSignal = 0)
    {
        // The values are captured by copy because the scene is built from this function later,
        // when the arguments may be gone. A test may call Load again with other values under the
        // same name, and the new ones must then count.
        runtime.RegisterScene("Count", [quitAt, quitSignal](Scene& scene) {
            FrameCounter& counter = scene.CreateObject("Counter").AddComponent<FrameCounter>();
            counter.quitAt = quitAt;
            counter.quitSignal = quitSignal;
        });
        runtime.LoadScene("Count");
    }
    Runtime runtime{1};
};

TEST_F(AppTest, HeadlessRunsItsFramesAtASixtiethOfASecond)
{
    Load();
    AppOptions options;
    options.headless = true;
    options.frames = 90;
    options.width = 800;
    options.height = 480;
    EXPECT_EQ(App::Run(runtime, options), 0);
    EXPECT_EQ(FrameCounter::frames, 90);
    // 90 frames of 1/60 s make 1.5 s, however fast the machine really ran them.
    EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-4f);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 480);
}

TEST_F(AppTest, HeadlessWithoutAFrameCountRunsUntilTheGameQuits)
{
    // No frame count is set, so the quit in frame 25 is the only thing that ends this run.
    Load(25);
    AppOptions options;
    options.headless = true;
    EXPECT_EQ(App::Run(runtime, options), 0);
    EXPECT_EQ(FrameCounter::frames, 25);
}

TEST_F(AppTest, EachFrameCallRunsOneFrameAfterItsCallbackUntilTheRunIsOver)
{
    // The answer tells whether another frame will follow, not whether one ran. With a count of 3
    // the third call still runs a frame but answers false, and the fourth runs nothing. A quit in
    // frame 2 gives true, false, false.
    const struct {
        const char* name;
        int frames;
        int quitAt; // the frame in which the game quits (0: never)
        bool quitBefore; // the game quit before the first frame
        std::vector<bool> answers; // of successive Frame() calls
    } cases[] = {
        {"until the count", 3, 0, false, {true, true, false, false}},
        {"until the game quits", 0, 2, false, {true, false, false}},
        {"quit before the count", 5, 2, false, {true, false, false}},
        {"quit before the first frame", 3, 0, true, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameCounter::frames = 0;
        // The case before may have ended by quitting, so the request is cleared first; the quit of
        // the last case is made only after this.
        Application::ClearQuit();
        Load(c.quitAt);
        AppOptions options;
        options.headless = true;
        options.frames = c.frames;
        std::vector<int> seenBefore; // the frames counted when the callback ran
        options.beforeFrame = [&seenBefore] { seenBefore.push_back(FrameCounter::frames); };
        if (c.quitBefore)
            Application::Quit();
        App app(runtime, options);
        std::vector<bool> answers;
        std::vector<int> expectedSeen;
        for (size_t call = 0; call < c.answers.size(); ++call) {
            int before = FrameCounter::frames;
            answers.push_back(app.Frame());
            // Only a call that really ran a frame adds an entry. For a quit in frame 2 the
            // callback must have seen 0 and 1, and the third call must not have reached it.
            if (FrameCounter::frames > before)
                expectedSeen.push_back(before);
            EXPECT_LE(FrameCounter::frames, before + 1) << "one frame a call";
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(seenBefore, expectedSeen) << "the callback runs once before each frame";
        // The earlier end wins: with a count of 5 and a quit in frame 2 the total is 2.
        EXPECT_EQ(FrameCounter::frames, c.quitBefore ? 0 : c.quitAt > 0 ? c.quitAt : c.frames);
        EXPECT_EQ(app.exitCode(), 0);
    }
}

TEST_F(AppTest, AQuitSignalEndsTheHeadlessRunAfterItsFrameThroughTheQuitHooks)
{
    int hooks = 0;
    const int hook = Application::AddQuitHook([&] { ++hooks; });
    // Has to come before the run, as frame 7 raises the signal.
    Application::CatchQuitSignals();
    Load(7, SIGTERM);
    AppOptions options;
    options.headless = true;
    SetLogQuiet(true);
    // The signal counts as an orderly quit, so the exit code is 0 and the hook runs once.
    EXPECT_EQ(App::Run(runtime, options), 0);
    SetLogQuiet(false);
    EXPECT_EQ(FrameCounter::frames, 7);
    EXPECT_EQ(hooks, 1);
    // The hook refers to a local variable, so it must be gone before the test returns.
    Application::RemoveQuitHook(hook);
}

TEST_F(AppTest, ClosingTheWindowQuitsThroughTheQuitHooks)
{
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetLogQuiet(true);
    int hooks = 0;
    // -1 cannot be a frame count, so a hook that never ran is told apart from one that ran before
    // the first frame.
    int framesAtQuit = -1;
    const int hook = Application::AddQuitHook([&] {
        ++hooks;
        framesAtQuit = FrameCounter::frames;
    });
    Load();
    AppOptions options;
    options.vsync = false;
    // Only an upper limit: if the close went unnoticed, the run would still end, and the counts
    // below would fail.
    options.frames = 50;
    int frames = 0;
    // What the window system sends when the player closes the window.
    options.beforeFrame = [&frames] {
        // The event is pushed just before the third frame, which still runs. It is read ahead of
        // the fourth, so both the hook and the final count see 3.
        if (++frames == 3) {
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        }
    };
    EXPECT_EQ(App::Run(runtime, options), 0);
    SetLogQuiet(false);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(framesAtQuit, 3) << "the hooks run before another frame";
    EXPECT_EQ(FrameCounter::frames, 3);
    Application::RemoveQuitHook(hook);
}

TEST_F(AppTest, AScreenshotThatCannotBeWrittenFailsBeforeTheFirstFrame)
{
    ScreenshotRig rig;
    Load();
    AppOptions options;
    options.frames = 3;
    // The parent folder is missing, so the file cannot be created whatever the rights on the rig's
    // folder are.
    options.screenshotPath = (rig.folder / "no such folder" / "shot.png").string();
    EXPECT_EQ(App::Run(runtime, options), 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    EXPECT_EQ(FrameCounter::frames, 0) << "the path is checked before anything is drawn";
}

// Draws a red square with no video driver at all; true when the picture came out right.
bool SoftwareShotIsRight()
{
    // The 1 overwrites any driver from the environment; SDL knows none of this name, so its video
    // cannot start. The variable is not put back, which is why this belongs in a process of its
    // own.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ScreenshotRig rig;
    auto sprite = rig.SolidSprite("red", 0xff0000, {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, 0x102030);
        GroundSprite(scene, sprite, {0, 0, 0});
    }, 200, 100);
    // Pixel (100, 50) is the middle of the 200 x 100 picture, where the square lies; (10, 10) is
    // near a corner and shows the background.
    return shot.width == 200 && shot.height == 100 && Near(ScreenPixel(shot, 100, 50), Color::Hex(0xff0000)) &&
           Near(ScreenPixel(shot, 10, 10), Color::Hex(0x102030));
}

TEST_F(AppTest, WithoutAVideoDriverScreenshotsAreDrawnInSoftware)
{
    // In a fresh process: one that took screenshots before keeps its video driver.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports through its exit code, and its changed environment ends with it.
    EXPECT_EXIT(std::exit(SoftwareShotIsRight() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}


// A window on SDL's offscreen driver unless the environment chose a display, with silent sound.
class AppWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Copied into a string at once, because the next setenv may make the pointer from getenv
        // invalid.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            audioDriver = old;
        // Unlike the video driver, the sound driver is replaced even when the environment names
        // one, so that no test is heard.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetLogQuiet(true);
        Load();
        options.width = 320;
        options.height = 180;
        options.vsync = false;
    }
    void TearDown() override
    {
        if (audioDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
        SetLogQuiet(false);
        AppTest::TearDown();
    }
    // SDL_PushEvent gives 1 when the event was queued, 0 when it was filtered out and a negative
    // number on an error. A failed ASSERT leaves only this function, not the test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushWindowEvent(Uint8 what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    static void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod)
    {
        SDL_Event e{};
        e.type = type;
        // Only the key code and the modifiers are filled in; the scancode stays zero.
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }
    AppOptions options;
    std::string audioDriver;
};

TEST_F(AppWindowTest, FocusAndMinimisingAreRecordedWhileTheFramesGoOn)
{
    App app(runtime, options);
    ASSERT_TRUE(app.Frame());
    // The rows are one sequence, each starting from the state the row before left. Focus and
    // minimising are independent: focus gained while minimised leaves the window minimised.
    // Maximised and shown end it just as restored does, and hidden counts as minimised.
    const struct {
        Uint8 event;
        bool focused, minimized;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false, false},
        {SDL_WINDOWEVENT_MINIMIZED, false, true},    {SDL_WINDOWEVENT_FOCUS_GAINED, true, true},
        {SDL_WINDOWEVENT_RESTORED, true, false},     {SDL_WINDOWEVENT_MINIMIZED, true, true},
        {SDL_WINDOWEVENT_MAXIMIZED, true, false},    {SDL_WINDOWEVENT_HIDDEN, true, true},
        {SDL_WINDOWEVENT_SHOWN, true, false},
    };
    for (const auto& c : cases) {
        PushWindowEvent(c.event);
        int before = FrameCounter::frames;
        ASSERT_TRUE(app.Frame());
        EXPECT_EQ(app.windowState().focused, c.focused) << int(c.event);
        EXPECT_EQ(app.windowState().minimized, c.minimized) << int(c.event);
        EXPECT_EQ(FrameCounter::frames, before + 1) << "the game plays on";
    }
}

TEST_F(AppWindowTest, TheRenderScaleDrawsASmallerFrameAndThePointerLandsWhereItIsInIt)
{
    for (int scale : {100, 75, 50}) {
        SCOPED_TRACE(scale);
        // Set before the App is made, so that its first frame already has this scale.
        WindowSettings::Current().renderScale = scale;
        App app(runtime, options);
        ASSERT_TRUE(app.Frame());
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = 100;
        e.motion.y = 45;
        Push(e);
        ASSERT_TRUE(app.Frame());
        EXPECT_EQ(Screen::width(), options.width * scale / 100);
        EXPECT_EQ(Screen::height(), options.height * scale / 100);
        // SDL measures y from the top and Input from the bottom. At scale 75 the 320 x 180 window
        // gives a 240 x 135 frame, and the pointer at (100, 45) becomes (75, 101.25), from (180 -
        // 45) * 0.75.
        EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f * static_cast<float>(scale) / 100);
        EXPECT_FLOAT_EQ(Input::mousePosition().y, (180.0f - 45) * static_cast<float>(scale) / 100);
    }
    // The loop leaves the shared settings at scale 50; reading them again keeps that out of later
    // tests.
    WindowSettings::ReadAgain();
}

TEST_F(AppWindowTest, ClosingTheWindowEndsTheRunBeforeAnotherFrame)
{
    for (Uint32 type : {Uint32(SDL_QUIT), Uint32(SDL_WINDOWEVENT)}) {
        Application::ClearQuit(); // the first close quit the game
        App app(runtime, options);
        ASSERT_TRUE(app.Frame());
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and this field has a meaning only for SDL_WINDOWEVENT; for
        // SDL_QUIT the type alone says it all.
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        Push(e);
        int before = FrameCounter::frames;
        EXPECT_FALSE(app.Frame()) << type;
        // A second call checks that an ended run stays ended.
        EXPECT_FALSE(app.Frame()) << type;
        EXPECT_EQ(FrameCounter::frames, before) << type;
        EXPECT_EQ(app.exitCode(), 0);
    }
}

TEST_F(AppWindowTest, F11AndAltEnterSwitchToTheDesktopAndOnlyAltEnterIsKeptFromTheGame)
{
    std::vector<bool> f11, enter;
    options.beforeFrame = [&] {
        // The callback runs after the events have reached Input and before the game's frame, so it
        // records what the game is about to see.
        f11.push_back(Input::GetKeyDown(KeyCode::F11));
        enter.push_back(Input::GetKeyDown(KeyCode::Return));
    };
    App app(runtime, options);
    ASSERT_TRUE(app.Frame());
    // Again one sequence, starting in a window. F11 goes fullscreen and the game sees it;
    // Alt+Enter goes back and the game sees nothing. Plain Enter reaches the game and changes
    // nothing, and the keypad's Enter counts as Return in both roles.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        bool f11, enter; // what the game saw
        bool fullscreen; // afterwards
    } cases[] = {
        {SDLK_F11, KMOD_NONE, true, false, true},      {SDLK_RETURN, KMOD_LALT, false, false, false},
        {SDLK_RETURN, KMOD_NONE, false, true, false},  {SDLK_KP_ENTER, KMOD_RALT, false, false, true},
        {SDLK_KP_ENTER, KMOD_NONE, false, true, true}, {SDLK_F11, KMOD_NONE, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key) + std::string(c.mod ? " with Alt" : ""));
        f11.clear();
        enter.clear();
        PushKey(SDL_KEYDOWN, c.key, c.mod);
        ASSERT_TRUE(app.Frame());
        EXPECT_EQ(app.windowState().fullscreen, c.fullscreen);
        PushKey(SDL_KEYUP, c.key, c.mod);
        ASSERT_TRUE(app.Frame());
        // One entry for the frame of the press and one for the release: GetKeyDown holds only in
        // the first, and the release must not switch the window again.
        EXPECT_EQ(f11, std::vector<bool>({c.f11, false}));
        EXPECT_EQ(enter, std::vector<bool>({c.enter, false}));
    }
}

// The one window open now (the offscreen driver keeps no other).
SDL_Window* OpenWindow()
{
    // SDL numbers windows upwards from 1 and does not reuse a number, so after earlier tests the
    // open window can have a higher one. The limit only ends the search when no window is open.
    for (Uint32 id = 1; id < 100000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

TEST_F(AppWindowTest, TheWindowHasTheTitleAndTheIconItIsGiven)
{
    const std::string assets = MOTHERLODE_DEFAULT_ASSETS;
    const struct {
        std::string icon;
        bool usable;
    } cases[] = {
        {assets + "/Icon/motherlode-128.png", true},
        {assets + "/Icon/motherlode.svg", true},
        {"", true}, // SDL's own icon, and nothing to say
        {assets + "/Icon/no-such-icon.png", false},
        {assets + "/levelsXML.xml", false}, // not a picture
    };
    options.title = "Motherlode 0.1.2";
    // The fixture silenced the log, but here the refusal is read from it.
    SetLogQuiet(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        options.iconPath = c.icon;
        ::testing::internal::CaptureStderr();
        {
            // The inner block destroys the App before the log is collected, so whatever it writes
            // while closing is checked too.
            App app(runtime, options);
            ASSERT_TRUE(app.Frame());
            SDL_Window* window = OpenWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_STREQ(SDL_GetWindowTitle(window), "Motherlode 0.1.2");
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        const std::string refusal = "the window keeps the desktop's default icon: \"" + c.icon + "\" cannot be used";
        // The refusal must appear exactly when the icon is unusable, and the window must open with
        // its title either way.
        EXPECT_EQ(log.find(refusal) != std::string::npos, !c.usable) << log;
        if (c.usable) {
            EXPECT_EQ(log.find("icon"), std::string::npos) << log;
        }
    }
}

TEST_F(AppWindowTest, GoingToTheBackgroundAndComingBackAreReportedOnceEach)
{
    std::vector<bool> reports;
    Application::SetActiveListener([&](bool active) { reports.push_back(active); });
    App app(runtime, options);
    // Starts from a known state, since the driver may or may not have given the window focus.
    // Reports up to here are dropped.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(app.Frame());
    reports.clear();
    // The game is active while the window has focus and is not minimised, and only a change is
    // reported. After the focus is lost, minimising adds nothing; focus gained while still
    // minimised adds nothing either, and only restoring reports true.
    const struct {
        Uint8 event;
        std::vector<bool> reported;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {false}}, {SDL_WINDOWEVENT_MINIMIZED, {}},  {SDL_WINDOWEVENT_FOCUS_GAINED, {}},
        {SDL_WINDOWEVENT_RESTORED, {true}},    {SDL_WINDOWEVENT_MINIMIZED, {false}}, {SDL_WINDOWEVENT_MAXIMIZED, {true}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.event));
        PushWindowEvent(c.event);
        ASSERT_TRUE(app.Frame());
        EXPECT_EQ(reports, c.reported);
        reports.clear();
    }
    // The listener refers to a local vector, so it is taken away before the test returns.
    Application::SetActiveListener(nullptr);
}

// A windowed run that remembers its window in a data folder of its own.
class RememberedWindowTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("motherlode-remembered-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left a folder behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        options.rememberWindow = true;
    }
    void TearDown() override
    {
        Application::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
        AppWindowTest::TearDown();
    }
    std::filesystem::path File() const { return folder / WindowSettings::fileName; }
    // Reads the file itself, not the settings in memory, so a test sees what a run really wrote.
    WindowSettings Stored() const { return WindowSettings::Read(File()); }
    void Store(const WindowSettings& settings) const
    {
        ASSERT_TRUE(settings.Write(File()));
        // Without this the next App could still use the settings read before the file was written.
        WindowSettings::ReadAgain();
    }
    // One run of one frame; the drawable size it opened with.
    std::pair<int, int> Run(const std::function<void(App&)>& during = {})
    {
        // The App lives only as long as this call. The window is remembered when the run ends, so
        // the file is complete once Run has returned.
        App app(runtime, options);
        EXPECT_TRUE(app.Frame());
        // Taken before `during`, which may switch to fullscreen and change the size.
        const std::pair<int, int> size{Screen::width(), Screen::height()};
        if (during)
            during(app);
        return size;
    }
    std::filesystem::path folder;
};

TEST_F(RememberedWindowTest, AFreshStartOrADamagedFileOpensTheDefaultWindowAndRemembersItAtTheEnd)
{
    for (const char* file : {"", "width=wide\n"}) {
        SCOPED_TRACE(file);
        std::filesystem::remove(File());
        if (*file)
            std::ofstream(File()) << file;
        WindowSettings::ReadAgain();
        testing::internal::CaptureStderr();
        // The fixture's 320 x 180 is not used, because options.sizeGiven is not set.
        EXPECT_EQ(Run(), std::make_pair(1280, 720));
        testing::internal::GetCapturedStderr();
        const WindowSettings stored = Stored();
        EXPECT_EQ(stored.width, 1280);
        EXPECT_EQ(stored.height, 720);
        // A place is stored although none was known at the start.
        EXPECT_TRUE(stored.x.has_value());
        EXPECT_FALSE(stored.fullscreen);
    }
}

TEST_F(RememberedWindowTest, ARestartOpensTheResizedMovedOrFullscreenWindow)
{
    WindowSettings resized;
    resized.width = 400;
    resized.height = 300;
    resized.x = 12;
    resized.y = 34;
    Store(resized);
    EXPECT_EQ(Run(), std::make_pair(400, 300));
    // Put back where it was: the same corner is remembered again.
    EXPECT_EQ(Stored(), resized);

    // F11: fullscreen is remembered, the window's own size with it.
    Run([this](App& app) {
        PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
        ASSERT_TRUE(app.Frame());
        ASSERT_TRUE(app.windowState().fullscreen);
    });
    // Only the flag differs: the stored size stays 400 x 300, not that of the display, so leaving
    // fullscreen can bring the old window back.
    WindowSettings fullscreen = resized;
    fullscreen.fullscreen = true;
    EXPECT_EQ(Stored(), fullscreen);
    Run([](App& app) { EXPECT_TRUE(app.windowState().fullscreen); });
}

TEST_F(RememberedWindowTest, APlaceOffEveryDisplayIsCentredInstead)
{
    WindowSettings lost;
    // Far beyond any real display. The limit of 100000 below tells a corrected place from this one
    // without depending on the display's size.
    lost.x = 900000;
    lost.y = 900000;
    Store(lost);
    Run();
    const WindowSettings stored = Stored();
    ASSERT_TRUE(stored.x && stored.y);
    EXPECT_LT(*stored.x, 100000);
    EXPECT_LT(*stored.y, 100000);
}

TEST_F(RememberedWindowTest, TheCommandLinesSizeAndFullscreenComeBeforeTheRememberedOnes)
{
    WindowSettings remembered;
    remembered.width = 400;
    remembered.height = 300;
    remembered.fullscreen = true;
    Store(remembered);
    options.sizeGiven = true;
    // Without this flag the false below could not be told from an option that nobody gave, and the
    // remembered fullscreen would win.
    options.fullscreenGiven = true;
    options.fullscreen = false;
    Run([](App& app) { EXPECT_FALSE(app.windowState().fullscreen); });
    // What the command line gave is also what gets remembered: 320 replaces the stored 400.
    EXPECT_EQ(Stored().width, 320);
    EXPECT_FALSE(Stored().fullscreen);
}

}

TEST(AppDriverTest, OnlyAnInvisibleDriverNobodyAskedForMeansThereIsNoDisplay)
{
    // A visible driver means that there is a display. An invisible one means that there is none,
    // unless the request names it: "x11,offscreen" is a list in which one match is enough, and
    // letter case does not matter. "offscreenx" does not ask for "dummy".
    const struct {
        const char* driver;
        const char* requested;
        bool noDisplay;
    } cases[] = {
        {"x11", "", false},          {"wayland", "", false},          {"offscreen", "", true},
        {"dummy", "", true},         {"offscreen", "offscreen", false}, {"OFFSCREEN", "offscreen", false},
        {"offscreen", "x11", true},  {"offscreen", "x11,offscreen", false}, {"dummy", "offscreenx", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::FellBackToAnInvisibleDriver(c.driver, c.requested), c.noDisplay)
            << c.driver << " / " << c.requested;
}
