/*
 * Opens the lock file and asks the kernel for an exclusive flock without waiting. The open
 * descriptor is the lock: fd stays open until the destructor or the next Lock closes it, and -1
 * means nothing is held.
 */
#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    if (fd >= 0)
        ::close(fd);
}

FolderLock::Status FolderLock::Lock(const std::filesystem::path& folder)
{
    // A repeated Lock gives up the earlier lock first, even if the new attempt then fails.
    if (fd >= 0)
        ::close(fd);
    const std::filesystem::path path = folder / lockFileName;
    why.clear();
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder that already has the file can still be locked through a reading one.
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot open ") + path.string() + ": " + std::strerror(errno);
        return Status::unlockable;
    }
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return Status::locked;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    fd = -1;
    if (error == EWOULDBLOCK) {
        why = "another process holds " + path.string();
        return Status::held;
    }
    why = std::string("cannot lock ") + path.string() + ": " + std::strerror(error);
    return Status::unlockable;
}
