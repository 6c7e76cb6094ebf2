#pragma once

#include <filesystem>
#include <string>

// Facts about the running game: where its files are, which platform it runs on, quitting.
class Application {
public:
    // The per-user data directory where saves live: --data-dir, else $MOTHERLODE_DATA_DIR,
    // else SDL's pref path for "Motherlode". Created on first use. Empty if it can't be made, is
    // not a folder or cannot be entered (no search permission: its files can be neither read nor
    // written). A folder that exists but takes no new files (read-only, full disk) is still
    // returned, so the saves in it are read; persistentDataWritable() then says false.
    static std::string persistentDataPath();
    // Whether files can be written in persistentDataPath(); false when there is none.
    static bool persistentDataWritable();
    // The installed asset tree (resources, level file, text table).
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

    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    static void ClearQuit() { quitRequested = false; }

private:
    static inline bool android = false;
    static inline bool developer = false;
    static inline bool quitRequested = false;
    static inline std::string persistentOverride;
    static inline std::string dataOverride;
    // The folder last checked for saving and the outcome ("" when it could not be used).
    static inline bool persistentChecked = false;
    static inline std::string persistentWanted;
    static inline std::string persistentResolved;
    static inline bool persistentWritable = false;
};
