#include "engine/app/UserDataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/FolderLock.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string UserDataFolder::DataHome(const std::string& xdgDataHome, const std::string& home)
{
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return xdgDataHome;
    if (!home.empty())
        return home + "/.local/share";
    return {};
}

std::string UserDataFolder::In(const std::string& dataHome)
{
    return dataHome + "/motherlode";
}

std::string UserDataFolder::OldIn(const std::string& dataHome)
{
    return dataHome + "/Motherlode/Motherlode";
}

std::string UserDataFolder::TakeOver(const std::string& old, const std::string& wanted)
{
    std::error_code error;
    if (!fs::is_directory(old, error))
        return wanted;
    if (fs::exists(fs::symlink_status(wanted, error))) {
        LogInfo("the data folder of an earlier version, \"" + old + "\", is left as it is: \"" + wanted +
                "\" exists already and is used");
        return wanted;
    }
    // An earlier version still running keeps its folder; the lock check then says so.
    FolderLock lock;
    if (lock.Lock(old) == FolderLock::Status::held) {
        LogInfo("the data folder of an earlier version, \"" + old + "\", is in use (" + lock.reason() +
                "); it is moved to \"" + wanted + "\" at a start when it is free");
        return old;
    }
    // One rename that refuses to replace anything, so a folder made at the new place meanwhile
    // is never overwritten.
    if (renameat2(AT_FDCWD, old.c_str(), AT_FDCWD, wanted.c_str(), RENAME_NOREPLACE) != 0) {
        LogError("could not move the saves from \"" + old + "\" to \"" + wanted + "\" (" + std::strerror(errno) +
                 "); they are used where they are");
        return old;
    }
    fs::remove(fs::path(old).parent_path(), error); // only if nothing else is in it
    LogInfo("moved the saves from \"" + old + "\" to \"" + wanted + "\"");
    return wanted;
}
