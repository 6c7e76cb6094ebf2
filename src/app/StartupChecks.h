#pragma once

#include "app/CommandLine.h"

#include <string>

class FolderLock;

// What main checks before the game reads or writes a save, so that a run which could keep
// neither its progress nor its report stops at once instead of after the whole run. Each
// returns "" when all is well, else the one line main prints.
class StartupChecks {
public:
    // The saves' names, with their backups, the names they are moved aside under and the
    // hidden names of a save in progress, are all shorter than this.
    static constexpr size_t longestFileName = 64;

    // The data folder given by --data-dir, else by $MOTHERLODE_DATA_DIR, can hold saves: it is a
    // folder or can be made one (it is created), and its path leaves room for every save's name.
    // A read-only folder passes: its saves are read and the game says it cannot save. The per-user
    // folder, used when neither is given, is not checked here.
    static std::string DataFolder(const LaunchOptions& options);
    // A --report file can be written where it is named: its folder exists and takes a new
    // file, and nothing but a regular file stands at the path.
    static std::string Report(const LaunchOptions& options);
    // Takes the lock of the data folder for the rest of the run. Refuses when another copy of the
    // game holds it, since the last of the two to save would undo the other's progress. A folder
    // that cannot be locked (read-only without a lock file) is used unlocked.
    static std::string LockDataFolder(FolderLock& lock);
};
