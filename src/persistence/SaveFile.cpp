/*
 * Loads and saves one record file with a backup beside it. Both Load and Save look at the file
 * through Take, which sorts it into good, missing, unreadable or damaged and has SetAside move a
 * damaged one away. Load turns to the backup only if the main file exists but cannot be used. Save
 * hands the bytes to the writer thread and does not wait for the result. Files that must not be
 * overwritten are kept in one set shared by all SaveFile objects.
 */
#include "persistence/SaveFile.h"

#include "engine/app/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriterThread.h"
#include "engine/core/Log.h"
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Files this run must not write: they could not be read, or a damaged one could not be moved.
std::set<std::string>& Untouchable()
{
    // Nothing removes a path from the set, so a mark lasts until the program ends.
    static std::set<std::string> paths;
    return paths;
}

bool IsUntouchable(const std::string& file)
{
    return Untouchable().count(file) != 0;
}

void MakeUntouchable(const std::string& file)
{
    Untouchable().insert(file);
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// One line naming the members of the file that did not match what the game saves.
void ReportMismatch(const std::string& file, const NrbfRecord& found, const NrbfRecord& shape)
{
    std::vector<std::string> missing;
    std::vector<std::string> retyped;
    std::vector<std::string> unknown;
    for (const NrbfRecord::Member& wanted : shape.members) {
        const NrbfRecord::Member* member = found.Find(wanted.name);
        if (!member)
            missing.push_back(wanted.name);
        else if (member->Type() != wanted.Type())
            retyped.push_back(wanted.name);
    }
    for (const NrbfRecord::Member& member : found.members) {
        // Unlike the names in the other two lists, which come from the game's own shape, these
        // come from the file and are quoted for the log.
        if (!shape.Has(member.name))
            unknown.push_back(NrbfReader::Quoted(member.name));
    }
    if (missing.empty() && retyped.empty() && unknown.empty())
        return;
    std::string line = file + " does not match the " + shape.className + " the game saves; loaded the rest.";
    if (!missing.empty())
        line += " Missing (default kept): " + Listed(missing) + ".";
    if (!retyped.empty())
        line += " Of another type (default kept): " + Listed(retyped) + ".";
    if (!unknown.empty())
        line += " Not known (ignored): " + Listed(unknown) + ".";
    LogError(line);
}

} // namespace

// The record is set only when kind is good; bytes then holds the file's exact content, which Load
// uses to restore the main file from the backup.
struct SaveFile::Examined {
    enum class Kind { good, missing, unreadable, damaged };
    Kind kind = Kind::missing;
    std::optional<NrbfRecord> record;
    std::vector<uint8_t> bytes;
};

SaveFile::SaveFile(std::string path)
    : path(std::move(path))
{
}

std::string SaveFile::BackupPath() const
{
    return path + std::string(backupSuffix);
}

std::string SaveFile::DamagedPath(int index) const
{
    // Index 0 is the plain suffix, index 2 adds ".2" to it.
    std::string damaged = path + std::string(damagedSuffix);
    return index == 0 ? damaged : damaged + "." + std::to_string(index);
}

SaveFile::Examined SaveFile::Take(const std::string& file, std::string_view className) const
{
    AtomicFile::Content content = AtomicFile::Read(file);
    // Starts with the file reader's reason, which a file that is too large keeps; the record
    // reader gets its address to report its own.
    std::string reason = content.reason;
    switch (content.status) {
    case AtomicFile::ReadStatus::missing:
        return {Examined::Kind::missing, std::nullopt, {}};
    case AtomicFile::ReadStatus::unreadable:
        // Asked before the mark is set, so the message appears once per file and run.
        if (!IsUntouchable(file))
            LogError("cannot read " + file + " (" + reason + "); it is left as it is and not saved over this run");
        MakeUntouchable(file);
        return {Examined::Kind::unreadable, std::nullopt, {}};
    case AtomicFile::ReadStatus::read:
        if (std::optional<NrbfRecord> record = NrbfReader::Read(content.bytes, className, &reason))
            return {Examined::Kind::good, std::move(record), std::move(content.bytes)};
        break;
    case AtomicFile::ReadStatus::tooLarge:
        break;
    }
    // The result is damaged even if the move failed, so Load also asks IsUntouchable before it
    // writes to the path.
    SetAside(file, reason);
    return {Examined::Kind::damaged, std::nullopt, {}};
}

bool SaveFile::SetAside(const std::string& file, const std::string& reason) const
{
    const std::string what = file + " holds no save the game can read (" + reason + ")";
    if (!Application::persistentDataWritable()) {
        if (!IsUntouchable(file))
            LogError(what + "; it stays where it is, the data folder is read-only");
        MakeUntouchable(file);
        return false;
    }
    // The aside names belong to the file itself, so a damaged backup keeps copies of its own.
    SaveFile own(file);
    std::error_code error;
    // Goes from the oldest name down, so that no copy lands on one that has yet to move. With
    // three kept, ".1" moves to ".2", then the plain name to ".1", which frees the plain name.
    for (int index = damagedCopiesKept - 1; index > 0; --index) {
        if (std::filesystem::exists(own.DamagedPath(index - 1), error))
            AtomicFile::Move(own.DamagedPath(index - 1), own.DamagedPath(index));
    }
    // The damaged file is still in place, so the mark keeps Save from replacing it.
    if (!AtomicFile::Move(file, own.DamagedPath(0))) {
        MakeUntouchable(file);
        return false;
    }
    LogError(what + "; moved it to " + own.DamagedPath(0));
    return true;
}

void SaveFile::RemoveLeftovers() const
{
    // Load and Save both call this; the set lets only the first call for a path sweep. A read-only
    // folder returns before the path is entered.
    static std::set<std::string> swept;
    if (!Application::persistentDataWritable() || !swept.insert(path).second)
        return;
    const int removed = AtomicFile::RemoveLeftovers(path) + AtomicFile::RemoveLeftovers(BackupPath());
    if (removed > 0)
        LogInfo("removed " + std::to_string(removed) + " unfinished save file(s) of " + path);
}

std::optional<NrbfRecord> SaveFile::Load(const NrbfRecord& shape, bool logMissing) const
{
    RemoveLeftovers();
    Examined main = Take(path, shape.className);
    if (main.kind == Examined::Kind::good) {
        ReportMismatch(path, *main.record, shape);
        return main.record;
    }
    // A missing file counts as a fresh start, and the backup is not consulted.
    if (main.kind == Examined::Kind::missing) {
        if (logMissing)
            LogInfo("not file found");
        return std::nullopt;
    }
    const std::string backup = BackupPath();
    // The backup goes through the same check, so it can be set aside or marked too.
    Examined kept = Take(backup, shape.className);
    if (kept.kind != Examined::Kind::good)
        return std::nullopt;
    std::string line = "loaded the backup " + backup + " in place of " + path;
    // The damaged file is aside now; without the backup in its place, the next start would find
    // no file at all and begin from nothing.
    if (main.kind == Examined::Kind::damaged && !IsUntouchable(path) && AtomicFile::Write(path, kept.bytes))
        line += ", and put it back as " + path;
    LogError(line);
    ReportMismatch(backup, *kept.record, shape);
    return kept.record;
}

// Returns the reason when it refuses to save, and no text once the write is queued; a failure on
// the writer thread does not show here.
std::string SaveFile::Save(const NrbfRecord& record, FileWriterThread& writer) const
{
    if (!Application::persistentDataWritable())
        return "the data folder " + Application::persistentDataPath() + " takes no new files";
    const std::string unreadable = path + " could not be read";
    if (IsUntouchable(path))
        return unreadable;
    RemoveLeftovers();
    // While an earlier save of the file is still on its way, the file is the game's own;
    // otherwise it is looked at first, as a load would (a damaged one goes aside).
    if (!writer.StateOf(path).pending)
        Take(path, record.className);
    // Asked again because Take may have marked the path just now.
    if (IsUntouchable(path))
        return unreadable;
    const std::string backup = BackupPath();
    // Accepts only bytes that parse as a record of this class. It holds its own copy of the class
    // name, as the record may be gone when the writer runs the test.
    FileWriterThread::KeepTest goodRecord = [className = record.className](std::span<const uint8_t> bytes) {
        return NrbfReader::Read(bytes, className).has_value();
    };
    // A backup marked untouchable is not named to the writer, so the save goes ahead without it.
    writer.Queue({path, NrbfWriter::Write(record), IsUntouchable(backup) ? std::string() : backup, std::move(goodRecord)});
    return {};
}
