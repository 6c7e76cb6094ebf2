#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Facts about the running game: where its files are, which platform it runs on, quitting.
class Application {
public:
    // The per-user data directory where saves live: --data-dir, else $MOTHERLODE_DATA_DIR,
    // else motherlode/ in the XDG data home (see UserDataFolder). Created on first use. Empty if it
    // can't be made, is not a folder or cannot be entered (no search permission: its files can be
    // neither read nor written). A folder that exists but takes no new files (read-only, full disk) is still
    // returned, so the saves in it are read; persistentDataWritable() then says false.
    static std::string persistentDataPath();
    // Whether files can be written in persistentDataPath(); false when there is none.
    static bool persistentDataWritable();
    // The asset tree (resources, level file, text table): SetDataPath, else $MOTHERLODE_ASSETS,
    // else the installed one beside the executable (share/motherlode from its bin/), else the
    // build tree's staged assets, else assets/ beside the executable.
    static std::string dataPath();
    // Files shipped beside the assets for direct reading ("StreamingAssets" under dataPath).
    static std::string streamingAssetsPath();
    // Choosing the folder again checks it again, whether or not it changed.
    static void SetPersistentDataPath(const std::string& path);
    static void SetDataPath(const std::string& path);

    // The platform query of the game's mobile branches; the desktop build answers what it is told.
    static bool platformIsAndroid() { return android; }
    static void SetPlatformIsAndroid(bool value) { android = value; }

    // --dev: the developer keys (D destroys the base) work only when this is on, so that a
    // player cannot ruin a game by pressing them by chance.
    static bool developerMode() { return developer; }
    static void SetDeveloperMode(bool value) { developer = value; }

    // The one way out: closing the window, a quit signal, the Quit buttons and the end of a
    // run all come here. The first call runs the quit hooks at once, while the scene is still
    // whole, in the order they were added; the frame loop stops after the frame.
    static void Quit();
    // True once Quit has run. A quit signal that has come in since is turned into Quit here, on
    // the frame loop's thread, so the hooks never run inside a signal handler.
    static bool IsQuitRequested();
    // Forgets a quit (tests): the next Quit runs the hooks again.
    static void ClearQuit();
    // Something to do before the process ends, e.g. saving what would otherwise be lost. The id
    // takes it off again; its owner must do that before it goes away.
    static int AddQuitHook(std::function<void()> hook);
    static void RemoveQuitHook(int id);
    // SIGTERM and SIGINT ask for a quit instead of ending the process on the spot; a second one
    // ends it as before, should the quit hang.
    static void CatchQuitSignals();

    // The window went to the background (lost the keyboard or was minimised: false) or came
    // back (true). The one listener (the game's speed control) hears each change; a run without
    // a window never reports one.
    static void SetActiveListener(std::function<void(bool active)> listener) { activeListener = std::move(listener); }
    static void ReportActive(bool active)
    {
        if (activeListener)
            activeListener(active);
    }

    // The languages the system prefers, best first, each "language" or "language_COUNTRY"
    // ("en_US", "zh_TW", "fr"; a script may follow the language: "zh_Hant_TW"). SDL's answer
    // (on Linux from LANG and LANGUAGE); empty when the system names none.
    static std::vector<std::string> PreferredLocales();
    // Stands in for the system's answer; nothing (the default) asks the system again.
    static void SetPreferredLocales(std::optional<std::vector<std::string>> locales)
    {
        localesOverride = std::move(locales);
    }

private:
    static inline bool android = false;
    static inline bool developer = false;
    static inline bool quitRequested = false;
    static inline int lastQuitHook = 0;
    static inline std::vector<std::pair<int, std::function<void()>>> quitHooks;
    static inline std::function<void(bool)> activeListener;
    static inline std::string persistentOverride;
    static inline std::string dataOverride;
    static inline std::optional<std::vector<std::string>> localesOverride;
    // The folder last checked for saving and the outcome ("" when it could not be used).
    static inline bool persistentChecked = false;
    static inline std::string persistentWanted;
    static inline std::string persistentResolved;
    static inline bool persistentWritable = false;
};
