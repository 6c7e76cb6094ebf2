#include "engine/io/MappedFile.h"

#include <filesystem>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define MOTHERLODE_CAN_MAP 1
#endif

MappedFile::MappedFile(const std::string& path)
{
#ifdef MOTHERLODE_CAN_MAP
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* view = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (view != MAP_FAILED) {
                bytes = static_cast<const char*>(view);
                length = static_cast<size_t>(info.st_size);
                mapped = true;
            }
        }
        close(fd);
        if (mapped)
            return;
    }
#endif
    // A folder opens as a stream too, and tells a nonsense size: only regular files are read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || size == 0 || !in)
        return;
    copy.resize(static_cast<size_t>(size));
    if (!in.read(copy.data(), static_cast<std::streamsize>(size))) {
        copy.clear();
        return;
    }
    bytes = copy.data();
    length = copy.size();
}

MappedFile::~MappedFile()
{
    Reset();
}

void MappedFile::Reset()
{
#ifdef MOTHERLODE_CAN_MAP
    if (mapped)
        munmap(const_cast<char*>(bytes), length);
#endif
    mapped = false;
    bytes = nullptr;
    length = 0;
    copy.clear();
    copy.shrink_to_fit();
}
