/*
 * Turns a run's output settings into one-line complaints before the game starts, with an empty
 * string meaning there is nothing to report. The data folder check is the one that touches the
 * disk, creating the folder when it is missing. The lock works on the path the application itself
 * reports, and its object belongs to the caller. Filesystem calls take an error code, so a failing
 * path becomes text instead of an exception.
 */
#include "app/StartupChecks.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/FolderLock.h"
#include "engine/io/ScreenshotFile.h"

#include <climits>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Why `wanted` cannot hold saves, or "".
std::string WhyNoSaves(const std::string& wanted)
{
    std::error_code error;
    fs::path folder = fs::absolute(wanted, error);
    if (error)
        folder = wanted;
    // The 1 is for the terminating null. With a PATH_MAX of 4096 the folder may take 4031 bytes; a
    // separator and a 63-byte name then end exactly at 4095.
    const size_t longest = PATH_MAX - 1 - StartupChecks::longestFileName;
    if (folder.native().size() > longest)
        return "its path is too long for the saves in it (" + std::to_string(folder.native().size()) +
               " bytes; at most " + std::to_string(longest) + ")";
    // A status that cannot be read counts as not existing here, so the creation below is what
    // reports the reason.
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        return fs::is_regular_file(status) ? "it is a file, not a folder" : "it is not a folder";
    // An existing folder is no error for this call, which is how a read-only one passes.
    fs::create_directories(folder, error);
    if (error)
        return "it cannot be created (" + error.message() + ")";
    return {};
}

}

std::string StartupChecks::DataFolder(const LaunchOptions& options)
{
    std::string wanted = options.dataDir;
    std::string source = "--data-dir";
    if (wanted.empty()) {
        // getenv gives null for an unset variable, which must not reach std::string; unset and
        // empty both end as "nothing named".
        const char* variable = std::getenv("MOTHERLODE_DATA_DIR");
        wanted = variable ? variable : "";
        source = "MOTHERLODE_DATA_DIR";
    }
    if (wanted.empty())
        return {};
    const std::string why = WhyNoSaves(wanted);
    if (why.empty())
        return {};
    return "the data folder \"" + wanted + "\" (from " + source + ") cannot hold saves: " + why +
           "; name a folder with --data-dir";
}

std::string StartupChecks::Report(const LaunchOptions& options)
{
    if (options.reportPath.empty())
        return {};
    std::error_code error;
    const fs::file_status status = fs::status(options.reportPath, error);
    std::string why;
    // Devices, pipes and the like are turned down here; a folder or a missing path goes on to the
    // file check.
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        why = "it is not a regular file";
    else
        why = ScreenshotFile::Check(options.reportPath);
    return why.empty() ? std::string() : "cannot write the report " + options.reportPath + ": " + why;
}

std::string StartupChecks::LockDataFolder(FolderLock& lock)
{
    const std::string folder = Application::persistentDataPath();
    if (folder.empty())
        return {};
    switch (lock.Lock(folder)) {
    case FolderLock::Status::locked:
        return {};
    case FolderLock::Status::held:
        return "another Motherlode is using the data folder \"" + folder + "\" (" + lock.reason() +
               "); close it first, or start this one with --data-dir and another folder";
    case FolderLock::Status::unlockable:
        // Nothing is saved in a read-only folder, so only a writable one is worth a line.
        if (Application::persistentDataWritable())
            LogError("the data folder \"" + folder + "\" cannot be locked (" + lock.reason() +
                     "); another copy of the game could save over this one's progress");
        return {};
    }
    return {};
}
