#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Where a screenshot goes. A regular file (or a new one) is replaced whole through AtomicFile,
// so a full disk leaves the old picture and no half-written one; a device or pipe at the path
// (/dev/stdout, a FIFO) is written directly. Symbolic links are followed to their target.
class ScreenshotFile {
public:
    // "" when the picture could be written at `path`, else why not: a missing or unwritable
    // folder, a folder at the path, a device that cannot be opened. Checked before any frame is
    // drawn, so a run that cannot succeed stops at once. Leaves nothing behind.
    static std::string Check(const std::filesystem::path& path);

    // True when every byte is in place; false, logged with the path and the cause, otherwise.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
};
