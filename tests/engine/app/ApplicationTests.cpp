/*
 * Exercises the process-wide answers of Application: where saves and assets live, how a quit is
 * requested and heard, and which locales are preferred. Its setters change state that outlives a
 * single test, so the fixture empties the path overrides and unsets their environment variables
 * before a test, then puts everything back afterwards. Folder checks go through a scratch folder;
 * those that need a fresh process or lowered rights run in a child and report by exit code. The
 * quit tests use no fixture, so they must remove their own hooks and clear the quit themselves.
 */
#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Puts the overrides and environment back as they were.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs side by side and neighbouring tests out of
        // each other's folders.
        scratch = fs::temp_directory_path() / ("motherlode-app-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        // Saving has to come before the unsetenv calls below, or the caller's values would be
        // lost.
        Save("MOTHERLODE_DATA_DIR", savedData);
        Save("MOTHERLODE_ASSETS", savedAssets);
        Save("LANG", savedLang);
        Save("LANGUAGE", savedLanguage);
        unsetenv("MOTHERLODE_DATA_DIR");
        unsetenv("MOTHERLODE_ASSETS");
        // An empty string lifts an override, so each test starts from the environment and the
        // defaults.
        Application::SetPersistentDataPath("");
        Application::SetDataPath("");
    }
    void TearDown() override
    {
        Application::SetPersistentDataPath("");
        Application::SetDataPath("");
        Restore("MOTHERLODE_DATA_DIR", savedData);
        Restore("MOTHERLODE_ASSETS", savedAssets);
        Restore("LANG", savedLang);
        Restore("LANGUAGE", savedLanguage);
        // The locale override is lifted here because a failed check must not leave it to later
        // tests.
        Application::SetPreferredLocales(std::nullopt);
        fs::remove_all(scratch);
    }
    static void Save(const char* name, std::pair<bool, std::string>& slot)
    {
        const char* v = std::getenv(name);
        // The flag keeps an unset variable apart from one set to an empty string, which the text
        // alone could not do.
        slot = {v != nullptr, v ? v : ""};
    }
    static void Restore(const char* name, const std::pair<bool, std::string>& slot)
    {
        if (slot.first)
            setenv(name, slot.second.c_str(), 1);
        else
            unsetenv(name);
    }
    fs::path scratch;
    std::pair<bool, std::string> savedData, savedAssets, savedLang, savedLanguage;
};

TEST_F(ApplicationTest, PersistentPathComesFromTheFlagThenTheEnvironmentAndIsCreated)
{
    // Neither "env" nor "saves" exists yet, so the check below also proves that missing parent
    // folders are made.
    fs::path fromEnvironment = scratch / "env" / "saves";
    fs::path fromFlag = scratch / "flag";
    setenv("MOTHERLODE_DATA_DIR", fromEnvironment.c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), fromEnvironment.string());
    EXPECT_TRUE(fs::is_directory(fromEnvironment));

    Application::SetPersistentDataPath(fromFlag.string() + "/");
    EXPECT_EQ(Application::persistentDataPath(), fromFlag.string()) << "the flag wins; no trailing slash";
    EXPECT_TRUE(fs::is_directory(fromFlag));
    // Removing the folder between two calls shows that the path is not merely remembered: asking
    // again has to restore the folder.
    fs::remove_all(fromFlag);
    EXPECT_EQ(Application::persistentDataPath(), fromFlag.string());
    EXPECT_TRUE(fs::is_directory(fromFlag)) << "made again if it went away";

    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), fromEnvironment.string());
}

TEST_F(ApplicationTest, WithoutFlagOrEnvironmentTheFolderIsMotherlodeInTheXdgDataHome)
{
    const std::string home = (scratch / "home").string();
    const std::string xdg = (scratch / "xdg").string();
    // An empty or relative XDG_DATA_HOME counts as unset, so the first three cases land below HOME
    // and only the absolute path is taken as given.
    const struct {
        const char* xdgDataHome; // nullptr: unset
        std::string expected;
    } cases[] = {
        {nullptr, home + "/.local/share/motherlode"},
        {"", home + "/.local/share/motherlode"},
        {"relative/data", home + "/.local/share/motherlode"},
        {xdg.c_str(), xdg + "/motherlode"},
    };
    // The fixture does not look after these two variables, so the test saves and restores them
    // itself.
    std::pair<bool, std::string> savedXdg, savedHome;
    Save("XDG_DATA_HOME", savedXdg);
    Save("HOME", savedHome);
    setenv("HOME", home.c_str(), 1);
    // Each in a fresh process: the folder is found once per run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        if (c.xdgDataHome)
            setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        // The statement runs in a child that starts the test program anew and works its way back
        // to this point. SetUp and the case table are therefore evaluated again there, and scratch
        // carries the child's own process id. Exit code 0 means that both the path and the created
        // folder were right.
        EXPECT_EXIT(std::exit(Application::persistentDataPath() == c.expected && fs::is_directory(c.expected) ? 0 : 1),
                    ::testing::ExitedWithCode(0), "")
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    Restore("XDG_DATA_HOME", savedXdg);
    Restore("HOME", savedHome);
}

TEST_F(ApplicationTest, AnUnusableDataFolderGivesNoPathAndOneClearError)
{
    // Below a plain file nothing can be created, whoever runs the test.
    std::ofstream(scratch / "file") << "x";
    // A path that runs through a plain file fails even for root, which permission bits would not
    // achieve.
    fs::path impossible = scratch / "file" / "saves";
    Application::SetPersistentDataPath(impossible.string());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Application::persistentDataPath(), "");
    // The second call must fail just as the first did, yet add nothing to the log counted below.
    EXPECT_EQ(Application::persistentDataPath(), "");
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(impossible.string()), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line, not one per call: " << log;

    // A failure belongs to the folder that caused it: a new override is tried afresh and can
    // succeed.
    fs::path fine = scratch / "fine";
    Application::SetPersistentDataPath(fine.string());
    EXPECT_EQ(Application::persistentDataPath(), fine.string());
}

TEST_F(ApplicationTest, AReadOnlyDataFolderIsStillTheDataFolderButNotWritable)
{
    fs::path readOnly = scratch / "readonly";
    fs::create_directories(readOnly);
    // The child may run as another user, who needs to pass through scratch to reach the folder
    // inside.
    fs::permissions(scratch, fs::perms::all);
    // Write permission is missing for owner and others alike, so the folder is read-only both for
    // an ordinary test user and for the user a root run changes to.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
            | fs::perms::others_exec);
    // A child does the check because giving up root cannot be undone. The group is changed first,
    // since setgid would be refused once the user id is no longer root. Each exit code names its
    // failure: 3 for the change of user, 4 for the path, 5 for a folder wrongly called writable, 6
    // for a probe file left behind. Leaving by _exit keeps the child from running the rest of the
    // test program.
    pid_t child = ::fork();
    if (child == 0) {
        // Root writes anywhere, so a root test run checks as nobody.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::close(STDERR_FILENO);
        Application::SetPersistentDataPath(readOnly.string());
        if (Application::persistentDataPath() != readOnly.string())
            ::_exit(4);
        if (Application::persistentDataWritable())
            ::_exit(5);
        ::_exit(fs::exists(readOnly / ".motherlode-write-probe") ? 6 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code means something only if the child ended by exiting, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::permissions(readOnly, fs::perms::owner_all);

    // The child's override was set in its own copy of memory, so the parent has to set it again.
    // The same folder, now with write permission, must be reported as writable.
    Application::SetPersistentDataPath(readOnly.string());
    EXPECT_TRUE(Application::persistentDataWritable());
    EXPECT_TRUE(fs::is_empty(readOnly)) << "the probe file does not stay behind";
}

TEST_F(ApplicationTest, AFolderThatCannotBeEnteredIsUnusableNotReadOnly)
{
    fs::path closed = scratch / "closed";
    fs::create_directories(closed);
    fs::permissions(scratch, fs::perms::all);
    fs::permissions(closed, fs::perms::none);
    // The child's error output comes back through this pipe, because its exit code cannot carry
    // the wording of the log.
    int log[2];
    ASSERT_EQ(::pipe(log), 0);
    pid_t child = ::fork();
    if (child == 0) {
        // Root enters anywhere, so a root test run checks as nobody.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::close(log[0]);
        ::dup2(log[1], STDERR_FILENO);
        Application::SetPersistentDataPath(closed.string());
        ::_exit(Application::persistentDataPath().empty() && !Application::persistentDataWritable() ? 0 : 4);
    }
    ::close(log[1]);
    std::string lines;
    char chunk[512];
    // The loop ends when no write end is open any more, which is why the parent closed its own
    // copy first. Reading before waitpid also keeps a child with much to say from blocking on a
    // full pipe.
    for (ssize_t got; (got = ::read(log[0], chunk, sizeof chunk)) > 0;)
        lines.append(chunk, static_cast<size_t>(got));
    ::close(log[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Permissions are restored before the first ASSERT, which may leave the test early, so that
    // TearDown can still remove the folder.
    fs::permissions(closed, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no path: none of its saves can be read or written";
    EXPECT_NE(lines.find(closed.string()), std::string::npos) << lines;
    EXPECT_NE(lines.find("its files cannot be reached (Permission denied)"), std::string::npos) << lines;
    // The log must not promise that saves are still read, as it may for a folder that merely
    // refuses writing.
    EXPECT_EQ(lines.find("read-only"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("are read"), std::string::npos) << lines;
}

TEST_F(ApplicationTest, DataPathComesFromTheOverrideTheEnvironmentOrTheStagedAssets)
{
#ifdef MOTHERLODE_DEFAULT_ASSETS
    if (fs::is_directory(MOTHERLODE_DEFAULT_ASSETS)) {
        EXPECT_EQ(Application::dataPath(), MOTHERLODE_DEFAULT_ASSETS);
    }
#endif
    EXPECT_EQ(Application::streamingAssetsPath(), Application::dataPath() + "/StreamingAssets");
    // The earlier calls have already answered from the default, so this shows that the environment
    // is looked up again. The folder is never created: dataPath gives the path without asking for
    // it to exist.
    setenv("MOTHERLODE_ASSETS", (scratch / "env").c_str(), 1);
    EXPECT_EQ(Application::dataPath(), (scratch / "env").string());
    Application::SetDataPath((scratch / "override").string());
    EXPECT_EQ(Application::dataPath(), (scratch / "override").string());
    EXPECT_EQ(Application::streamingAssetsPath(), (scratch / "override" / "StreamingAssets").string());
}

TEST(ApplicationQuitTest, TheFirstQuitRunsTheHooksInOrderOnceAndOnlyThoseStillRegistered)
{
    std::vector<std::string> ran;
    // The dropper captures this by reference, so it sees the id assigned further down, before Quit
    // runs.
    int gone = 0;
    const int first = Application::AddQuitHook([&] { ran.push_back("first"); });
    const int dropped = Application::AddQuitHook([&] { ran.push_back("dropped"); });
    // A hook may take another off (its owner went away) while the hooks run.
    const int dropper = Application::AddQuitHook([&] {
        ran.push_back("dropper");
        Application::RemoveQuitHook(gone);
    });
    gone = Application::AddQuitHook([&] { ran.push_back("gone"); });
    const int last = Application::AddQuitHook([&] { ran.push_back("last"); });
    Application::RemoveQuitHook(dropped);

    Application::Quit();
    // A second Quit while one is already requested runs no hook again.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "dropper", "last"}));

    // ClearQuit forgets the request but keeps the hooks, so the next Quit runs them once more. The
    // dropper then removes an id that is already gone, which must do no harm.
    Application::ClearQuit();
    EXPECT_FALSE(Application::IsQuitRequested());
    ran.clear();
    Application::Quit();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "dropper", "last"}));
    Application::ClearQuit();
    // The hooks refer to local variables of this test and must be gone before it returns.
    for (int id : {first, dropper, last})
        Application::RemoveQuitHook(id);
}

TEST(ApplicationQuitTest, AQuitSignalBecomesAQuitOnTheFrameLoopsSideAndASecondOneEndsTheProcess)
{
    SetLogQuiet(true);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int ran = 0;
        const int hook = Application::AddQuitHook([&] { ++ran; });
        // Called in each round, because a caught signal goes back to its default action, as
        // checked below.
        Application::CatchQuitSignals();
        std::raise(signal);
        EXPECT_EQ(ran, 0) << "nothing runs inside the handler";
        // The order of these checks matters: the handler only notes the signal, and it is this
        // call to IsQuitRequested that turns it into a quit and runs the hook, taking ran from 0
        // to 1.
        EXPECT_TRUE(Application::IsQuitRequested()) << "the process lives on and quits";
        EXPECT_EQ(ran, 1);
        struct sigaction now {};
        // With a null new action, sigaction only reports the current one.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "a second signal is not caught";
        Application::RemoveQuitHook(hook);
        Application::ClearQuit();
    }
    SetLogQuiet(false);
}

}

TEST_F(ApplicationTest, PreferredLocalesAreTheSystemsBestFirstUnlessChosen)
{
    struct Case {
        const char* lang;
        const char* language; // nullptr: unset
        std::vector<std::string> expected;
    };
    // The encoding after the dot and the modifier after the @ are cut off. LANG comes first and
    // the colon-separated LANGUAGE entries follow: "zh_CN.UTF-8" with "en_GB:fr" gives zh_CN,
    // en_GB, fr.
    const Case cases[] = {
        {"en_US.UTF-8", nullptr, {"en_US"}},
        {"zh_TW.UTF-8", nullptr, {"zh_TW"}},
        {"zh_CN.UTF-8", "en_GB:fr", {"zh_CN", "en_GB", "fr"}},
        {"de_DE@euro", nullptr, {"de_DE"}},
        {"", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        if (c.language)
            setenv("LANGUAGE", c.language, 1);
        else
            unsetenv("LANGUAGE");
        EXPECT_EQ(Application::PreferredLocales(), c.expected);
    }
    Application::SetPreferredLocales(std::vector<std::string>{"fr_FR", "zh_HK"});
    EXPECT_EQ(Application::PreferredLocales(), (std::vector<std::string>{"fr_FR", "zh_HK"})) << "the stand-in wins";
    Application::SetPreferredLocales(std::nullopt);
    // The last case left LANG empty and LANGUAGE unset, so the system's own answer is an empty
    // list.
    EXPECT_EQ(Application::PreferredLocales(), std::vector<std::string>{}) << "the system is asked again";
}
