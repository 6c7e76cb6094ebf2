#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Whole-file saves that a crash or a full disk cannot leave half written: the bytes go to a
// temporary file in the target's folder, are flushed to the disk, and the temporary file is
// renamed over the target, so a reader sees either the old file or the new one. A target that is
// a link is written through: the file it leads to is replaced and the link stays.
class AtomicFile {
public:
    // Save files are a few hundred bytes; anything far larger is not one of ours.
    static constexpr size_t maxReadBytes = size_t{1} << 20;

    // What a read found. unreadable covers everything that is not about the content: permissions,
    // I/O errors, something other than a regular file, links that lead nowhere or in a loop.
    enum class ReadStatus { read, missing, unreadable, tooLarge };

    struct Content {
        ReadStatus status = ReadStatus::missing;
        std::vector<uint8_t> bytes;
        // Why the bytes are not there, for the caller's log line; "" when they are.
        std::string reason;
    };

    // True when the new content is in place. On failure logs a line naming the path and the
    // cause, removes the temporary file, leaves the old file untouched and returns false; why,
    // when given, gets the cause.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* why = nullptr);

    // The file's bytes or why there are none; logs nothing, the caller decides what to say.
    static Content Read(const std::filesystem::path& path, size_t maxBytes = maxReadBytes);

    // The file's bytes; nothing when it is missing, unreadable, not a regular file or larger
    // than maxBytes. Only a missing file goes unlogged: it is the normal state of a fresh install.
    static std::optional<std::vector<uint8_t>> ReadAll(
        const std::filesystem::path& path, size_t maxBytes = maxReadBytes);

    // Renames from over to (same folder) and makes the rename durable. Logs and returns false
    // when it fails; from is then untouched.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    // Removes the hidden temporary files that a save of path killed midway left beside it
    // (".<name>.XXXXXX", beside the file a link leads to); nothing else is touched. Returns how
    // many were removed.
    static int RemoveLeftovers(const std::filesystem::path& path);

    // The file that a save of path replaces: path itself, or the file at the end of its links
    // when they lead to one.
    static std::filesystem::path Destination(const std::filesystem::path& path);
};
