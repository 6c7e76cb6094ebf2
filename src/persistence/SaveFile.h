#pragma once

#include "engine/save/NrbfRecord.h"

#include <optional>
#include <string>
#include <string_view>

class FileWriterThread;

// One save file with the copies kept beside it, so that no progress is ever written over:
// - "<file>.bak" holds the previous good content; every save that changes the file copies the
//   old content there first, through the same atomic path.
// - A damaged or foreign file is moved aside to "<file>.damaged" (older damaged copies shift to
//   ".damaged.1" and ".damaged.2"; the oldest goes), then the backup is loaded and put back in
//   its place.
// - A file that could not be read for another reason than its content (permissions, I/O, a link
//   to nothing) is left alone and never saved over for the rest of the run.
// Each case writes one log line naming the files involved.
class SaveFile {
public:
    static constexpr std::string_view backupSuffix = ".bak";
    static constexpr std::string_view damagedSuffix = ".damaged";
    static constexpr int damagedCopiesKept = 3;

    explicit SaveFile(std::string path);

    // The record in the file, or else in its backup; nothing when neither holds a record of
    // shape's class. Members that do not match shape (missing, unknown, another type) are named
    // in one log line; the record still carries the ones that match.
    std::optional<NrbfRecord> Load(const NrbfRecord& shape, bool logMissing) const;
    // Hands the record's bytes to writer, which replaces the file and keeps the old content as
    // the backup. "" when they are on their way; else why not (the folder takes no new files, the
    // file was unreadable this run), with the file untouched.
    std::string Save(const NrbfRecord& record, FileWriterThread& writer) const;

    const std::string& Path() const { return path; }
    std::string BackupPath() const;
    // index 0 is the newest damaged copy.
    std::string DamagedPath(int index) const;

private:
    struct Examined;

    // Reads and decodes a file; a damaged one is moved aside, an unreadable one is left alone.
    Examined Take(const std::string& file, std::string_view className) const;
    // Moves a damaged file aside; false (and the file left alone) when that is not possible.
    bool SetAside(const std::string& file, const std::string& reason) const;
    void RemoveLeftovers() const;

    std::string path;
};
