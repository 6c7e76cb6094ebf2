/*
 * Puts the four save files through what can happen to them on a disk: damaged or unreadable
 * contents, a folder that takes no files, a full disk, leftovers of killed saves, and links. An
 * Owner lets one test body set, save, load and read back a value whichever manager holds it. Most
 * tests save known values, harm the folder, load, and then compare the value, the folder's
 * contents and the log. Changes of user and file size limits would stick to the test process, so
 * those parts run in a child that answers with an exit code. Writes may still be under way when a
 * save call returns, so the helpers flush before they touch the folder.
 */
#include "persistence/SaveFile.h"

#include "ChildProcess.h"
#include "SaveFolderFixture.h"
#include "content/GameScenes.h"
#include "persistence/SaveSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/save/NrbfReader.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// One save file with its owner: how to put a recognisable value into the live fields, read it
// back, save it the way the game does and load it the way the game does.
struct Owner {
    const char* file;
    std::function<void(int)> set;
    std::function<int()> get;
    std::function<void()> save;
    std::function<void()> load;
    // What get() reads after a start that found no usable file.
    int fresh;
};

// Counts each place where "error: " appears, going on one character after the last find; a log
// without any gives 0.
int ErrorLines(const std::string& log)
{
    int count = 0;
    for (size_t at = log.find("error: "); at != std::string::npos; at = log.find("error: ", at + 1))
        ++count;
    return count;
}

// The values are small integers that each owner can hold and give back: a level, a volume in
// fifths, two flags or a count.
const Owner owners[] = {
    {"player.fun", [](int v) { DataManager::gunDamageLevel = v; }, [] { return DataManager::gunDamageLevel; },
     DataManager::SaveData, DataManager::LoadData, 0},
    {"options.fun",
     [](int v) {
         // The values 1, 2 and 3 become volumes of about 0.2, 0.4 and 0.6. get() multiplies by 5
         // and rounds, since the floats are not exact; the fresh value 4 is therefore a volume of
         // about 0.8.
         OptionsManager::audioVolumeValue = 0.2f * static_cast<float>(v);
         OptionsManager::viewRangeValue = OptionsManager::defaultViewRangeValue;
     },
     [] { return static_cast<int>(std::lround(OptionsManager::audioVolumeValue * 5)); }, OptionsManager::SaveData,
     OptionsManager::LoadData, 4},
    {"history.fun",
     [](int v) {
         // Two flags serve as the bits of the value: 1 sets the opening alone, 2 the ship tip
         // alone, 3 both.
         HistoryManager::openingAnimationShowed = (v & 1) != 0;
         HistoryManager::tipLunchShipShowed = (v & 2) != 0;
     },
     [] { return (HistoryManager::openingAnimationShowed ? 1 : 0) + (HistoryManager::tipLunchShipShowed ? 2 : 0); },
     HistoryManager::SaveData, HistoryManager::LoadData, 0},
    {"gamePlaythrough.fun", [](int v) { GamePlaythroughManager::playThroughTime = v; },
     [] { return GamePlaythroughManager::playThroughTime; }, GamePlaythroughManager::SaveData,
     GamePlaythroughManager::LoadData, 0},
};

// Values in the saves: the older one ends up in the backup, the newer one in the file, the
// later one is saved after the damaged start.
constexpr int older = 1;
constexpr int newer = 2;
// 3 is the most that the two history flags can hold.
constexpr int later = 3;

struct Damage {
    const char* what;
    // Gets the file's present bytes and returns the ones to plant, so the test can keep them and
    // compare them with the copy set aside.
    std::function<SaveFolderTest::Bytes(SaveFolderTest::Bytes)> apply;
};

// The kinds differ in how far a reader gets. "another class" is a well-formed record with the
// wrong class name, and "far too large" is one byte over what AtomicFile reads. The outcome has to
// be the same for all.
const Damage damages[] = {
    {"empty", [](SaveFolderTest::Bytes) { return SaveFolderTest::Bytes{}; }},
    {"cut in half",
     [](SaveFolderTest::Bytes b) {
         b.resize(b.size() / 2);
         return b;
     }},
    {"first byte flipped",
     [](SaveFolderTest::Bytes b) {
         // Flipping all eight bits changes the byte whatever it was.
         b[0] ^= 0xFF;
         return b;
     }},
    {"text", [](SaveFolderTest::Bytes) { return SaveFolderTest::Bytes{'s', 'a', 'v', 'e', '\n'}; }},
    {"another class", [](SaveFolderTest::Bytes) { return NrbfWriter::Write(NrbfRecord("SomethingElse")); }},
    {"far too large", [](SaveFolderTest::Bytes) { return SaveFolderTest::Bytes(AtomicFile::maxReadBytes + 1, 0); }},
};

class SaveFileTest : public SaveFolderTest {
protected:
    // Starts the game as a player would: the scene loads (options, history and the play-through
    // count load there), then the catalogue loads as the upgrade tree does when it is created.
    static void StartGame()
    {
        // The runtime ends with this function, while the loaded values stay in the managers, where
        // the tests read them.
        Runtime runtime(7);
        RegisterGameScenes(runtime);
        runtime.LoadScene("Main");
        runtime.Frame(1.0f / 60);
        DataManager::LoadData();
    }

    void EmptyFolder() const
    {
        // A write still waiting would otherwise put its file back after the folder was emptied.
        SaveSystem::Flush();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }

    // Saves are private to the user who wrote them; the child that reads them runs as another.
    void ShareFiles() const
    {
        // The files have to be on the disk first: one written later would not have these
        // permissions.
        SaveSystem::Flush();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                    | fs::perms::others_read);
    }

    std::vector<std::string> Listing() const
    {
        SaveSystem::Flush();
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saves the older value, then (with a backup) the newer one, the way the game saves them at
    // two moments of a game: the older one is on the disk before the newer one is asked for.
    static void SaveHistory(const Owner& owner, bool withBackup)
    {
        // With a backup the file ends up holding 2 and its .bak 1; without one the file holds 1
        // and there is no .bak.
        owner.set(older);
        owner.save();
        if (withBackup) {
            SaveSystem::Flush();
            owner.set(newer);
            owner.save();
        }
    }
};

// Four files, six kinds of damage, and with or without a backup make 48 rounds, each from an empty
// folder. A round has three parts: the damaged start, a later save, and a load of that save.
TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideTheBackupLoadsAndALaterSaveLeavesBoth)
{
    for (const Owner& owner : owners) {
        const std::string name = owner.file;
        for (const Damage& damage : damages) {
            for (bool withBackup : {true, false}) {
                SCOPED_TRACE(name + ", " + damage.what + (withBackup ? ", with a backup" : ", no backup"));
                // A copy set aside in the last round would be renamed when this round adds its
                // own, and an old backup would spoil the rounds without one.
                EmptyFolder();
                FreshProcessValues();
                SaveHistory(owner, withBackup);
                ASSERT_EQ(Exists(name + ".bak"), withBackup);
                // The exact damaged bytes are kept, because the copy set aside must match them
                // even when they are empty or oversized.
                const Bytes damaged = damage.apply(Read(name));
                Plant(name, damaged);
                FreshProcessValues();

                testing::internal::CaptureStderr();
                StartGame();
                const std::string log = testing::internal::GetCapturedStderr();

                EXPECT_EQ(Read(name + ".damaged"), damaged);
                EXPECT_NE(log.find(File(name).string() + " holds no save"), std::string::npos) << log;
                EXPECT_NE(log.find("moved it to " + File(name + ".damaged").string()), std::string::npos) << log;
                if (withBackup) {
                    // The newer value went with the damaged file, so the game goes on one save
                    // earlier, at 1.
                    EXPECT_EQ(owner.get(), older);
                    EXPECT_NE(log.find("loaded the backup " + File(name + ".bak").string()), std::string::npos)
                        << log;
                    EXPECT_EQ(Read(name), Read(name + ".bak")) << "the backup is back in place";
                } else {
                    // Without any history the start is a first one: the opening marks itself seen.
                    EXPECT_EQ(owner.get(), name == "history.fun" ? 1 : owner.fresh);
                }

                owner.set(later);
                owner.save();
                // The later save must not touch the copy set aside, the only trace of what was
                // damaged.
                EXPECT_EQ(Read(name + ".damaged"), damaged);
                // A save makes a backup only of a file that is there. Without a backup the damaged
                // start leaves no player.fun, so its next save has nothing to keep.
                EXPECT_EQ(Exists(name + ".bak"), withBackup || name == "options.fun" || name == "history.fun")
                    << "options write their defaults and the opening its flag at the damaged start, so they "
                       "have a backup too";
                // Clears the 3 from memory, so the last check reads it from what was saved.
                FreshProcessValues();
                owner.load();
                EXPECT_EQ(owner.get(), later);
            }
        }
    }
}

TEST_F(SaveFileTest, OnlyTheNewestThreeDamagedCopiesAreKept)
{
    // The only save of the test. It finds no earlier file and so leaves no backup, which means
    // that no load below has anything to put back.
    DataManager::SaveData();
    // The newest copy has no number and the older ones move up. After round three the copies hold
    // 3, 2 and 1; round four makes them 4, 3 and 2, and the oldest is dropped.
    for (uint8_t round = 1; round <= 4; ++round) {
        Plant("player.fun", Bytes{round});
        testing::internal::CaptureStderr();
        DataManager::LoadData();
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(Read("player.fun.damaged"), Bytes{4});
    EXPECT_EQ(Read("player.fun.damaged.1"), Bytes{3});
    EXPECT_EQ(Read("player.fun.damaged.2"), Bytes{2});
    // There is no player.fun in the list: a load moves the damaged file away and writes no new
    // one.
    EXPECT_EQ(Listing(),
        (std::vector<std::string>{"player.fun.damaged", "player.fun.damaged.1", "player.fun.damaged.2"}));
}

TEST_F(SaveFileTest, ADamagedBackupIsKeptAsideToo)
{
    const Owner& player = owners[0];
    SaveHistory(player, true);
    // Different bytes show which file each copy was made from.
    Plant("player.fun", Bytes{1});
    Plant("player.fun.bak", Bytes{2});
    FreshProcessValues();
    testing::internal::CaptureStderr();
    StartGame();
    testing::internal::GetCapturedStderr();
    // With neither file usable the game starts as a fresh install does.
    EXPECT_EQ(player.get(), player.fresh);
    EXPECT_EQ(Read("player.fun.damaged"), Bytes{1});
    EXPECT_EQ(Read("player.fun.bak.damaged"), Bytes{2});
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // The other user may create and rename files in the folder, so if nothing changes there it is
    // the game that held back and not the folder's permissions.
    fs::permissions(folder, fs::perms::all);
    for (const Owner& owner : owners) {
        for (bool withBackup : {true, false}) {
            const std::string name = owner.file;
            SCOPED_TRACE(name + (withBackup ? ", with a backup" : ", no backup"));
            EmptyFolder();
            FreshProcessValues();
            SaveHistory(owner, withBackup);
            // The order matters: sharing gives read permission to each file, so the one under test
            // loses its permissions afterwards.
            ShareFiles();
            fs::permissions(File(name), fs::perms::none);
            const std::vector<std::string> before = Listing();
            const Bytes main = Read(name);

            const ChildRun run = InChild(BecomeNobody, [&] {
                // The folder is set once the restriction holds, so the game meets it with the
                // child's rights. Failures go back as exit codes, because a failed gtest check in
                // the child would never reach the parent's results.
                Application::SetPersistentDataPath(folder.string());
                FreshProcessValues();
                owner.load();
                // The backup is still readable and gives the older value; without one the game
                // runs on fresh values.
                if (owner.get() != (withBackup ? older : owner.fresh))
                    return 1;
                // This save has to be held back: what the unreadable file contains is unknown, and
                // writing would lose it.
                owner.set(later);
                owner.save();
                return 0;
            });

            EXPECT_EQ(run.code, 0);
            EXPECT_EQ(Read(name), main);
            EXPECT_EQ(Listing(), before) << "nothing moved aside, nothing written";
            const std::string& lines = run.log;
            EXPECT_NE(lines.find("cannot read " + File(name).string()), std::string::npos) << lines;
            // Error lines only: options without a record also say which language they took.
            EXPECT_EQ(ErrorLines(lines), withBackup ? 2 : 1) << lines;
        }
    }
}

TEST_F(SaveFileTest, AFolderThatTakesNoNewFilesStillGivesItsSaves)
{
    const std::pair<const char*, std::function<void()>> folders[] = {
        {"read-only folder",
         [this] {
             // Permissions go first, because after the switch from root the child no longer owns
             // the folder and could not change them.
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                     | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             BecomeNobody();
         }},
        {"no room for new files", FilesUpTo(0, 0)},
    };
    // Both cases must look alike from outside. With a limit of 0 bytes a file can still be created
    // but not a single byte written to it.
    for (const auto& [what, restrict] : folders) {
        SCOPED_TRACE(what);
        fs::permissions(folder, fs::perms::owner_all);
        EmptyFolder();
        FreshProcessValues();
        for (const Owner& owner : owners)
            SaveHistory(owner, true);
        // In the first case the child may run as another user, who could not read the private
        // saves.
        ShareFiles();
        const std::vector<std::string> before = Listing();
        const Bytes player = Read("player.fun");

        const ChildRun run = InChild(restrict, [&] {
            Application::SetPersistentDataPath(folder.string());
            FreshProcessValues();
            for (const Owner& owner : owners) {
                owner.load();
                // The files themselves are readable, so the newest value loads and no backup is
                // needed.
                if (owner.get() != newer)
                    return 1;
                owner.set(later);
                owner.save();
                // The game's memory is the truth: a reload gives what it tried to save.
                owner.set(older);
                // Three values tell the sources apart: the live one is 1, the disk has 2, and the
                // save that could not be written had 3. Only 3 is right.
                owner.load();
                if (owner.get() != later)
                    return 3;
            }
            if (SaveSystem::WhyNotSaved().find("takes no new files") == std::string::npos)
                return 4;
            // Asking for a save directly must report failure, so a true result becomes code 2.
            return SaveSystem::SaveGameData() ? 2 : 0;
        });

        // An ordinary user could not empty the folder while it is read-only, so it is opened again
        // before any check.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(Listing(), before);
        EXPECT_EQ(Read("player.fun"), player);
        const std::string& lines = run.log;
        // Four loads and eight further calls for saves and reloads share a single line: the folder
        // is reported once, not for each file.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        EXPECT_NE(lines.find("read-only"), std::string::npos) << lines;
    }
}

TEST_F(SaveFileTest, ADiskThatFillsUpDuringTheGameLeavesTheFilesWholeAndTheGameOnWhatItSaved)
{
    for (const Owner& owner : owners)
        SaveHistory(owner, true);
    const std::vector<std::string> before = Listing();
    std::vector<Bytes> contents;
    for (const Owner& owner : owners)
        contents.push_back(Read(owner.file));

    // Room for the folder's write probe, none for a save; the room comes back later.
    const ChildRun full = InChild(FilesUpTo(16, RLIM_INFINITY), [&] {
        Application::SetPersistentDataPath(folder.string());
        FreshProcessValues();
        // With 16 bytes allowed the probe succeeds, so the folder counts as writable and there is
        // nothing to report yet. The trouble has to come from the saves themselves.
        if (!Application::persistentDataWritable() || !SaveSystem::WhyNotSaved().empty())
            return 1;
        for (const Owner& owner : owners) {
            owner.load();
            owner.set(later);
            owner.save();
            // Waits until the write has failed, so the reload below is answered after the failure
            // and not while the save is still waiting.
            SaveSystem::Flush();
            owner.set(older);
            owner.load();
            if (owner.get() != later)
                return 2;
        }
        // This is the system's text for a write beyond the file size limit, which comes back as an
        // error because the signal is ignored.
        if (SaveSystem::WhyNotSaved().find("File too large") == std::string::npos)
            return 3;
        // Reads the files directly, since the managers would answer with what they tried to save.
        std::vector<Bytes> unchanged;
        for (const Owner& owner : owners)
            unchanged.push_back(AtomicFile::ReadAll(File(owner.file)).value_or(Bytes{}));
        if (unchanged != contents)
            return 4;
        // Room again: the next saves reach the disk and the notice has nothing more to say.
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &room);
        // The live values are still 3 from the reloads above, so these saves carry the progress
        // that did not fit before.
        for (const Owner& owner : owners)
            owner.save();
        SaveSystem::Flush();
        return SaveSystem::WhyNotSaved().empty() ? 0 : 5;
    });

    EXPECT_EQ(full.code, 0) << full.log;
    for (const Owner& owner : owners)
        EXPECT_NE(full.log.find("cannot save " + File(owner.file).string() + ": "), std::string::npos) << full.log;
    EXPECT_EQ(Listing(), before) << "no temporary file stays behind";
    for (const Owner& owner : owners) {
        // The parent never set 3 itself, so finding it proves that the child's last saves reached
        // the disk.
        FreshProcessValues();
        owner.load();
        EXPECT_EQ(owner.get(), later) << owner.file;
    }
}

TEST_F(SaveFileTest, TemporaryFilesOfKilledSavesGoAtTheNextStart)
{
    // A leftover is a dot, the name of a save or its backup, another dot and six letters or
    // digits.
    const std::vector<std::string> leftovers = {
        ".player.fun.a1B2c3", ".player.fun.bak.ZZ0099", ".options.fun.000000", ".history.fun.Qw3rty",
        ".gamePlaythrough.fun.abcdef"};
    // Each name misses that pattern in one way: five characters at the end, a hyphen among the
    // six, no leading dot, or a file that is not one of the game's.
    const std::vector<std::string> others = {
        ".player.fun.notes", ".player.fun.abc12", ".player.fun.abc-12", "player.fun.a1B2c3", ".other.fun.a1B2c3"};
    for (const std::string& name : leftovers)
        Plant(name, Bytes{1});
    for (const std::string& name : others)
        Plant(name, Bytes{1});
    // The name fits the pattern, but it is a folder, and only files may go.
    fs::create_directory(File(".history.fun.dirdir"));

    StartGame();

    for (const std::string& name : leftovers)
        EXPECT_FALSE(Exists(name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_TRUE(fs::is_directory(File(".history.fun.dirdir")));
}

TEST_F(SaveFileTest, MembersThatDoNotMatchAreNamedAndTheRestLoads)
{
    NrbfRecord record = GameData().ToRecord();
    // The member has to exist, as erasing the end iterator is not allowed; ToRecord() writes it.
    record.members.erase(std::find_if(record.members.begin(), record.members.end(),
        [](const NrbfRecord::Member& m) { return m.name == "gunDamageLevelPermanent"; }));
    // ToRecord() saves this level as an Int32, so a flag under its name is a member of the wrong
    // type.
    record.AddBool("gunSpeedLevelPermanent", true);
    record.AddInt("gunRangeLevelPermanent", 4);
    // The name carries an escape sequence that would clear a terminal if it were printed raw. The
    // log has to spell the control byte out as \x1b.
    record.AddInt("odd\x1b[2Jname", 1);
    Plant("player.fun", record);
    // Both levels start away from 0, so the zeros expected below show that the defaults were set
    // and the old values not just left.
    DataManager::gunDamageLevel = 6;
    DataManager::gunSpeedLevel = 6;

    testing::internal::CaptureStderr();
    DataManager::LoadData();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(DataManager::gunRangeLevel, 4);
    EXPECT_EQ(DataManager::gunDamageLevel, 0) << "a missing member loads as a fresh install's value";
    EXPECT_EQ(DataManager::gunSpeedLevel, 0) << "so does one of another type";
    // All three complaints share one line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(File("player.fun").string()), std::string::npos) << log;
    EXPECT_NE(log.find("Missing (default kept): gunDamageLevelPermanent."), std::string::npos) << log;
    EXPECT_NE(log.find("Of another type (default kept): gunSpeedLevelPermanent."), std::string::npos) << log;
    EXPECT_NE(log.find("Not known (ignored): \"odd\\x1b[2Jname\"."), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "no control byte reaches the log";
}

TEST_F(SaveFileTest, ASaveLinkedIntoAnotherFolderKeepsLeadingThereAndReceivesTheProgress)
{
    const fs::path synced = folder / "synced";
    fs::create_directory(synced);
    DataManager::gunDamageLevel = older;
    DataManager::SaveData();
    // The file must be on the disk before it can be moved.
    SaveSystem::Flush();
    fs::rename(File("player.fun"), synced / "player.fun");
    fs::create_symlink(synced / "player.fun", File("player.fun"));
    FreshProcessValues();
    DataManager::LoadData();
    ASSERT_EQ(DataManager::gunDamageLevel, older);

    DataManager::gunDamageLevel = later;
    DataManager::SaveData();

    // The backup is made in the game's folder, next to the link, and no temporary file is left
    // there.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"player.fun", "player.fun.bak", "synced"}));
    // Renaming a new file onto the link would replace the link itself, so the save has to go to
    // the file it leads to.
    EXPECT_TRUE(fs::is_symlink(File("player.fun")));
    EXPECT_EQ(fs::read_symlink(File("player.fun")), synced / "player.fun");
    std::optional<NrbfRecord> there = NrbfReader::Read(AtomicFile::ReadAll(synced / "player.fun").value_or(Bytes{}), "GameData");
    ASSERT_TRUE(there);
    // The fallback -1 is no value the test saves, so a missing member cannot pass for one.
    EXPECT_EQ(there->GetInt("gunDamageLevelPermanent", -1), later);
    std::optional<NrbfRecord> backup = NrbfReader::Read(Read("player.fun.bak"), "GameData");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->GetInt("gunDamageLevelPermanent", -1), older) << "the backup stays beside the link";
}

TEST_F(SaveFileTest, LinksThatLeadNowhereOrInALoopAreNamedAndLeftAlone)
{
    // The targets are relative and resolved from the folder of the link, so the second link leads
    // back to itself.
    const std::pair<const char*, fs::path> links[] = {
        {"to-nothing", "gone.fun"},
        {"to-itself", "player.fun"},
    };
    for (const auto& [what, target] : links) {
        SCOPED_TRACE(what);
        // Each case has its own folder, which lets the last check count what is in it.
        const fs::path own = folder / what;
        fs::create_directory(own);
        Application::SetPersistentDataPath(own.string());
        fs::create_symlink(target, own / "player.fun");
        DataManager::gunDamageLevel = 2;
        testing::internal::CaptureStderr();
        DataManager::LoadData();
        DataManager::gunDamageLevel = 5;
        DataManager::SaveData();
        const std::string log = testing::internal::GetCapturedStderr();
        // The load and the refused save together give one line, not one each.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("cannot read " + (own / "player.fun").string()), std::string::npos) << log;
        EXPECT_TRUE(fs::is_symlink(own / "player.fun"));
        EXPECT_EQ(fs::read_symlink(own / "player.fun"), target);
        // The link is still the only entry: no copy set aside, no backup and no temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);
    }
}

} // namespace
