/*
 * The constructor does all the work: it opens the file, checks its type and size, then maps it or,
 * where that fails or does not exist, reads it into copy. Either way bytes and length describe the
 * result, and mapped records whether Reset must unmap. Each failed check goes through Refuse,
 * which drops any bytes and sets the text that error() returns.
 */
#include "engine/io/MappedFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define MOTHERLODE_CAN_MAP 1
#endif

namespace {

constexpr unsigned long long megabyte = 1ull << 20;

#ifdef MOTHERLODE_CAN_MAP
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something else";
}
#endif

}

MappedFile::MappedFile(const std::string& path, size_t maxBytes)
{
#ifdef MOTHERLODE_CAN_MAP
    // Non-blocking: a FIFO opens at once instead of waiting for a writer, and is then refused.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        Refuse(std::string("it cannot be opened: ") + std::strerror(errno));
        return;
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file that is checked is the one that is
    // read even if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        Refuse(std::string("it cannot be examined: ") + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        Refuse("it is " + KindOf(info.st_mode) + ", not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        Refuse("it is " + SizeText(static_cast<unsigned long long>(info.st_size)) + ", more than the " + SizeText(maxBytes) +
               " allowed");
    } else if (info.st_size > 0) {
        auto size = static_cast<size_t>(info.st_size);
        void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view != MAP_FAILED) {
            bytes = static_cast<const char*>(view);
            length = size;
            mapped = true;
        } else {
            // A file system that cannot map: read it, waiting for the data like any file.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            copy.resize(size);
            size_t got = 0;
            // A read may return fewer bytes than asked for, so it goes on from got. A return of 0
            // means the file shrank since fstat; what was read by then is kept.
            while (got < size) {
                ssize_t n = read(fd, copy.data() + got, size - got);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    Refuse(std::string("reading it failed: ") + std::strerror(errno));
                if (n <= 0)
                    break;
                got += static_cast<size_t>(n);
            }
            // After a failed read Refuse has already emptied copy, so it must not grow back to got
            // bytes.
            copy.resize(problem.empty() ? got : 0);
            bytes = copy.empty() ? nullptr : copy.data();
            length = copy.size();
        }
    }
    // Reached by refused files too. A mapping stays valid after its descriptor is closed.
    close(fd);
#else
    // Elsewhere only the type can be asked before opening: a folder opens as a stream too.
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        Refuse("it cannot be opened: " + error.message());
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        Refuse("it is not a regular file");
        return;
    }
    uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        Refuse("it is " + SizeText(size) + ", more than the " + SizeText(maxBytes) + " allowed");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (error || !in) {
        Refuse("it cannot be opened");
        return;
    }
    copy.resize(static_cast<size_t>(size));
    if (!in.read(copy.data(), static_cast<std::streamsize>(size))) {
        Refuse("reading it failed");
        return;
    }
    bytes = copy.empty() ? nullptr : copy.data();
    length = copy.size();
#endif
}

MappedFile::~MappedFile()
{
    Reset();
}

void MappedFile::Reset()
{
#ifdef MOTHERLODE_CAN_MAP
    // Must come before bytes and length are cleared, as munmap needs both.
    if (mapped)
        munmap(const_cast<char*>(bytes), length);
#endif
    mapped = false;
    bytes = nullptr;
    length = 0;
    copy.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    copy.shrink_to_fit();
}

void MappedFile::Refuse(std::string reason)
{
    Reset();
    problem = std::move(reason);
}

// 1048575 gives "1048575 bytes", 16777216 gives "16 MB" and 1572864 gives "1.5 MB".
std::string MappedFile::SizeText(unsigned long long size)
{
    if (size < megabyte)
        return std::to_string(size) + " bytes";
    if (size % megabyte == 0)
        return std::to_string(size / megabyte) + " MB";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(size) / static_cast<double>(megabyte));
    return text;
}
