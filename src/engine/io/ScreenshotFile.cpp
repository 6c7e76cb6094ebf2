#include "engine/io/ScreenshotFile.h"

#include "engine/io/AtomicFile.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A device, pipe or socket: written in place, never replaced by a rename.
bool IsSpecial(const fs::file_status& status)
{
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

fs::file_status StatusOf(const fs::path& path)
{
    std::error_code ignored;
    return fs::status(path, ignored);
}

// The file a rename must replace: the link's target for a link to a regular file.
fs::path RegularTarget(const fs::path& path)
{
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    return error ? path : real;
}

fs::perms NewFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<fs::perms>(0666 & ~mask);
}

std::string Reason(int error)
{
    return std::strerror(error);
}

bool WriteSpecial(const fs::path& path, std::span<const uint8_t> bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        LogError("screenshot: cannot open " + path.string() + ": " + Reason(errno));
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        LogError("screenshot: cannot write " + path.string() + ": " + Reason(error));
    return written;
}

}

std::string ScreenshotFile::Check(const fs::path& path)
{
    const fs::file_status status = StatusOf(path);
    if (fs::is_directory(status))
        return "it is a folder";
    if (IsSpecial(status)) {
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return Reason(errno);
        ::close(fd);
        return {};
    }
    // The picture is written beside its target and renamed over it: the folder must take a new file.
    fs::path folder = RegularTarget(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::string probe = (folder / ".screenshot-check.XXXXXX").string();
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return "cannot create a file in " + folder.string() + ": " + Reason(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool ScreenshotFile::Write(const fs::path& path, std::span<const uint8_t> bytes)
{
    const fs::file_status status = StatusOf(path);
    if (IsSpecial(status))
        return WriteSpecial(path, bytes);
    const fs::path target = RegularTarget(path);
    if (!AtomicFile::Write(target, bytes))
        return false;
    // The replacement starts private to its writer; a picture keeps the old file's permissions,
    // or gets what any new file of this user would.
    std::error_code ignored;
    fs::permissions(target, fs::exists(status) ? status.permissions() : NewFilePermissions(), ignored);
    return true;
}
