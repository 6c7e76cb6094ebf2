#include "platform/AtomicFile.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SaveFailure(const std::filesystem::path& path, const std::string& what, int error)
{
    LogError("cannot save " + path.string() + ": " + what + ": " + std::strerror(error));
    return false;
}

void ReadFailure(const std::filesystem::path& path, const std::string& why)
{
    LogError("cannot read " + path.string() + ": " + why);
}

// Closes the descriptor when the scope ends unless it was closed explicitly first.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd(fd)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    // Returns close()'s result: a failed close can mean lost data on some file systems.
    int Close()
    {
        int result = ::close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

bool WriteFully(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new content is already in place, so a failure here is
// only logged.
void SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
        int error = errno;
        LogError("cannot flush folder " + folder.string() + " after saving: " + std::strerror(error));
    }
}

}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    // A hidden name beside the target, so the rename never crosses file systems.
    const std::filesystem::path folder = path.parent_path();
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".XXXXXX";
    std::string tempPath = (folder / tempName).string();
    FileDescriptor file(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!file.Valid()) {
        int error = errno;
        const std::string where = folder.empty() ? "." : folder.string();
        return SaveFailure(path, "cannot create a temporary file in " + where, error);
    }

    const char* step = nullptr;
    if (!WriteFully(file.Get(), bytes))
        step = "cannot write";
    else if (::fsync(file.Get()) != 0)
        step = "cannot flush";
    else if (file.Close() != 0)
        step = "cannot close";
    else if (::rename(tempPath.c_str(), path.c_str()) != 0)
        step = "cannot replace the file";
    if (step != nullptr) {
        int error = errno;
        ::unlink(tempPath.c_str());
        return SaveFailure(path, step, error);
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::vector<uint8_t>> AtomicFile::ReadAll(const std::filesystem::path& path, size_t maxBytes)
{
    // Non-blocking so that a pipe planted at the path cannot hang the game; regular files ignore it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno != ENOENT)
            ReadFailure(path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        ReadFailure(path, std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ReadFailure(path, "not a regular file");
        return std::nullopt;
    }

    // Reads until the end rather than trusting the size from fstat, so that a file that grows
    // meanwhile still cannot push the buffer past the cap.
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ReadFailure(path, std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            ReadFailure(path, "larger than " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}
