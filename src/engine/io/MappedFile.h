#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A whole file's bytes, read-only. Where the system can map files into memory the bytes are
// mapped, so only the pages that are read take memory and they are shared with the system's
// file cache (a 5 MB font whose tables and a few hundred glyphs are used costs a fraction of
// its size); elsewhere the file is read into memory in one go.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null and 0 for a file that is missing, unreadable or empty.
    const char* data() const { return bytes; }
    size_t size() const { return length; }
    bool empty() const { return length == 0; }
    // Drops the bytes; data() is null afterwards.
    void Reset();

private:
    const char* bytes = nullptr;
    size_t length = 0;
    bool mapped = false;
    std::vector<char> copy;
};
