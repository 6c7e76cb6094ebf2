#pragma once

#include <filesystem>
#include <string>

// An advisory lock on a folder, held for as long as the object lives: an exclusive flock on a
// lock file in the folder, which the kernel releases when the process ends however it ends
// (kill -9 included), so a stale lock cannot outlive its holder. Two processes that both take it
// before touching the folder never use the folder at the same time. The lock file itself is
// left in place: removing it would let a third process lock a new file while the second still
// holds the old one.
class FolderLock {
public:
    static constexpr const char* lockFileName = ".motherlode.lock";

    enum class Status {
        locked, // this process holds the folder
        held, // another process holds it
        unlockable, // no lock file can be opened or locked here (a read-only folder without one)
    };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock on `folder` without waiting. reason() says why it was not taken.
    Status Lock(const std::filesystem::path& folder);
    // Why the last Lock did not give `locked`; "" when it did.
    const std::string& reason() const { return why; }

private:
    int fd = -1;
    std::string why;
};
