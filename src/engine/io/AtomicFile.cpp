#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SaveFailure(const std::filesystem::path& path, const std::string& what, int error, std::string* why)
{
    const std::string cause = what + ": " + std::strerror(error);
    LogError("cannot save " + path.string() + ": " + cause);
    if (why)
        *why = cause;
    return false;
}

// mkostemp's pattern: six letters or digits replace the X's.
constexpr std::string_view tempSuffix = ".XXXXXX";

// The hidden name of a save in progress starts with this, so it never looks like a save itself.
std::string TempPrefix(const std::filesystem::path& path)
{
    std::string prefix = ".";
    prefix += path.filename().string();
    return prefix;
}

AtomicFile::Content Unreadable(std::string reason)
{
    return {AtomicFile::ReadStatus::unreadable, {}, std::move(reason)};
}

// Why open() found nothing: a plain missing file, or a link whose target is missing.
AtomicFile::Content NotOpened(const std::filesystem::path& path, int error)
{
    if (error != ENOENT)
        return Unreadable(std::strerror(error));
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        return Unreadable("it is a link to a file that does not exist");
    return {AtomicFile::ReadStatus::missing, {}, "it does not exist"};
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

std::filesystem::path AtomicFile::Destination(const std::filesystem::path& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    std::error_code error;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* why)
{
    // A hidden name beside the file replaced, so the rename never crosses file systems and a
    // link keeps leading to the new content.
    const std::filesystem::path target = Destination(path);
    const std::filesystem::path folder = target.parent_path();
    std::string tempName = TempPrefix(target);
    tempName += tempSuffix;
    std::string tempPath = (folder / tempName).string();
    FileDescriptor file(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!file.Valid()) {
        int error = errno;
        const std::string where = folder.empty() ? "." : folder.string();
        return SaveFailure(path, "cannot create a temporary file in " + where, error, why);
    }

    const char* step = nullptr;
    if (!WriteFully(file.Get(), bytes))
        step = "cannot write";
    else if (::fsync(file.Get()) != 0)
        step = "cannot flush";
    else if (file.Close() != 0)
        step = "cannot close";
    else if (::rename(tempPath.c_str(), target.c_str()) != 0)
        step = "cannot replace the file";
    if (step != nullptr) {
        int error = errno;
        ::unlink(tempPath.c_str());
        return SaveFailure(path, step, error, why);
    }
    SyncFolder(folder);
    return true;
}

AtomicFile::Content AtomicFile::Read(const std::filesystem::path& path, size_t maxBytes)
{
    // Non-blocking so that a pipe planted at the path cannot hang the game; regular files ignore it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid())
        return NotOpened(path, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return Unreadable("not a regular file");

    // Reads until the end rather than trusting the size from fstat, so that a file that grows
    // meanwhile still cannot push the buffer past the cap.
    Content content{ReadStatus::read, {}, {}};
    uint8_t chunk[4096];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Unreadable(std::strerror(errno));
        }
        if (got == 0)
            return content;
        if (content.bytes.size() + static_cast<size_t>(got) > maxBytes)
            return {ReadStatus::tooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
        content.bytes.insert(content.bytes.end(), chunk, chunk + got);
    }
}

std::optional<std::vector<uint8_t>> AtomicFile::ReadAll(const std::filesystem::path& path, size_t maxBytes)
{
    Content content = Read(path, maxBytes);
    if (content.status == ReadStatus::read)
        return std::move(content.bytes);
    if (content.status != ReadStatus::missing)
        LogError("cannot read " + path.string() + ": " + content.reason);
    return std::nullopt;
}

bool AtomicFile::Move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int error = errno;
        LogError("cannot move " + from.string() + " to " + to.string() + ": " + std::strerror(error));
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path)
{
    const std::filesystem::path target = Destination(path);
    const std::string prefix = TempPrefix(target) + ".";
    const size_t randomLength = tempSuffix.size() - 1;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    int removed = 0;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + randomLength || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const bool random = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code kind;
        if (!random || !entry.is_regular_file(kind) || entry.is_symlink(kind))
            continue;
        if (std::filesystem::remove(entry.path(), kind))
            ++removed;
    }
    return removed;
}
