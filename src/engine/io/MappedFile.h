#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A whole file's bytes, read-only. Where the system can map files into memory the bytes are
// mapped, so only the pages that are read take memory and they are shared with the system's
// file cache (a 5 MB font whose tables and a few hundred glyphs are used costs a fraction of
// its size); elsewhere the file is read into memory in one go.
// Every asset is read through here, so only a regular file is read: a FIFO, a device or a
// folder in its place is refused without waiting for a writer, and so is a file larger than
// the caller allows for its kind. error() says why, in words that follow the file's name in a
// log line.
class MappedFile {
public:
    MappedFile() = default;
    // Reads `path` if it is a regular file of at most `maxBytes`.
    MappedFile(const std::string& path, size_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null and 0 for a file that is refused, missing, unreadable or empty.
    const char* data() const { return bytes; }
    size_t size() const { return length; }
    bool empty() const { return length == 0; }
    // Why nothing was read ("it is a FIFO, not a regular file"); empty when the file was read,
    // an empty file included.
    const std::string& error() const { return problem; }
    // Drops the bytes; data() is null afterwards.
    void Reset();

    // "512 bytes", "16 MB", "200.3 MB": a size for a log line.
    static std::string SizeText(unsigned long long bytes);

private:
    void Refuse(std::string reason);

    const char* bytes = nullptr;
    size_t length = 0;
    bool mapped = false;
    std::vector<char> copy;
    std::string problem;
};
