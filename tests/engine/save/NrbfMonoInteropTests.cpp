/*
 * Sends records both ways between the game's NRBF code and a Mono program that is compiled once
 * for the suite. One way, NrbfWriter's bytes go into a file that the program reads and prints; the
 * other way, the program writes a file from name=value arguments and NrbfReader loads it. Encode
 * gives both sides one text form, so Expected can be compared with the program's output as well as
 * with a loaded record. A missing tool or a failed compile is kept in setupError, and each test
 * then fails with that text.
 */
#include "engine/io/AtomicFile.h"
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

// Mono's BinaryFormatter as the .NET peer: the save files the game writes must deserialize
// into the game's classes there, and what it serializes for those classes must load here.
// tests/fixtures/nrbf/Interop.cs is compiled into Assembly-CSharp.exe so that its assembly is
// the library the game's files name.
namespace {

struct ShellRun {
    // Stays -1 when the command could not be started, and is set to -1 when it ended without a
    // normal exit, such as by a signal.
    int exitCode = -1;
    std::string output;
};

std::string Quote(const std::string& text)
{
    // Inside single quotes the shell takes each character literally except the quote itself, which
    // is written by closing, adding an escaped quote and reopening: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command; stdout is returned, stderr goes to errorLog for failure messages.
ShellRun Shell(const std::string& command, const fs::path& errorLog)
{
    ShellRun run;
    // The redirection empties errorLog on each run, so the file holds the errors of the latest
    // command and has to be read before the next one starts.
    FILE* pipe = ::popen((command + " 2>" + Quote(errorLog.string())).c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[512];
    size_t got = 0;
    // Reads to the end of the output before pclose, so that the command can finish writing instead
    // of losing its pipe halfway.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, got);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string FileText(const fs::path& path)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One member in the peer's exchange format: Boolean true/false, Int32 decimal, Single as
// its bits in 8 hex digits.
std::string Encode(const NrbfRecord::Member& member)
{
    // A value that is neither bool nor int32_t is taken to be a float; std::get would throw for
    // another type. Bits instead of decimals avoid rounding: 1.75 becomes 3FE00000, and the
    // smallest denormal 00000001, which needs the zero fill.
    std::ostringstream text;
    text << member.name << '=';
    if (const bool* flag = std::get_if<bool>(&member.value))
        text << (*flag ? "true" : "false");
    else if (const int32_t* number = std::get_if<int32_t>(&member.value))
        text << *number;
    else
        text << std::uppercase << std::hex << std::setw(8) << std::setfill('0')
             << std::bit_cast<uint32_t>(std::get<float>(member.value));
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    // getline gives no empty last line after a final newline, so the program's output can equal
    // Expected, which has none.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Expected(const NrbfRecord& record)
{
    std::vector<std::string> lines = {"class=" + record.className};
    for (const NrbfRecord::Member& member : record.members)
        lines.push_back(Encode(member));
    return lines;
}

std::vector<NrbfRecord> Records()
{
    NrbfRecord options("OptionsData");
    options.AddBool("bgmOn", true);
    options.AddBool("damageValueTextOn", false);
    options.AddBool("effectOn", true);
    options.AddBool("camShakeOn", false);
    options.AddFloat("audioVolumeValue", 0.35f);
    options.AddFloat("viewRangeValue", 1.75f);
    options.AddInt("languageIndex", 2);

    // The same class with each flag turned over and the numbers at their limits: the smallest
    // denormal, the most negative finite float and the lowest Int32. A sign or a low bit lost on
    // the way shows here.
    NrbfRecord extremes("OptionsData");
    extremes.AddBool("bgmOn", false);
    extremes.AddBool("damageValueTextOn", true);
    extremes.AddBool("effectOn", false);
    extremes.AddBool("camShakeOn", true);
    extremes.AddFloat("audioVolumeValue", std::numeric_limits<float>::denorm_min());
    extremes.AddFloat("viewRangeValue", -std::numeric_limits<float>::max());
    extremes.AddInt("languageIndex", std::numeric_limits<int32_t>::min());

    NrbfRecord history("HistroryData");
    history.AddBool("openingAnimationShowed", true);
    history.AddBool("tipUpgradeWithDiamondShowed", false);
    history.AddBool("tipUpgradeWithGoldShowed", true);
    history.AddBool("tipLunchShipShowed", true);
    history.AddBool("tipChangeGameSpeedShowed", false);
    history.AddBool("tipSkipAnimationShowed", true);

    NrbfRecord playthrough("GamePlaythroughData");
    playthrough.AddInt("playThroughTime", 3);

    return {options, extremes, history, playthrough};
}

class NrbfMonoInterop : public testing::Test {
protected:
    // Runs once before the first test. It notes a problem in setupError and returns, and SetUp
    // turns that into a failure of each test. The text is cleared first because statics outlive a
    // run when the suite is repeated in one process.
    static void SetUpTestSuite()
    {
        setupError.clear();
        for (const char* tool : {"mcs", "mono"}) {
            if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) {
                setupError = std::string(tool)
                    + " not found: install Debian's mono-mcs and mono-runtime (scripts/install-deps)";
                return;
            }
        }
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable string. It is
        // copied to folder after success, which leaves folder empty, and the teardown with nothing
        // to delete, if creation fails.
        std::string pattern = (fs::temp_directory_path() / "motherlode-mono-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            setupError = "cannot create a temporary folder";
            return;
        }
        folder = pattern;
        const fs::path source = fs::path(MOTHERLODE_FIXTURES) / "nrbf" / "Interop.cs";
        const ShellRun compile = Shell("mcs -out:" + Quote(Exe().string()) + " " + Quote(source.string()), ErrorLog());
        if (compile.exitCode != 0)
            setupError = "mcs failed on " + source.string() + ":\n" + compile.output + FileText(ErrorLog());
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        if (!folder.empty())
            fs::remove_all(folder, ignored);
        folder.clear();
    }

    void SetUp() override { ASSERT_TRUE(setupError.empty()) << setupError; }

    static fs::path Exe() { return folder / "Assembly-CSharp.exe"; }
    static fs::path ErrorLog() { return folder / "stderr.txt"; }

    static ShellRun Mono(const std::vector<std::string>& arguments)
    {
        std::string command = "mono";
        for (const std::string& argument : arguments) {
            command += ' ';
            command += Quote(argument);
        }
        return Shell(command, ErrorLog());
    }

    static std::string MonoErrors() { return FileText(ErrorLog()); }

    // Has Mono serialize the record's class with the record's values; returns the file's path.
    static fs::path MonoWrites(const NrbfRecord& record, const std::string& fileName)
    {
        const fs::path file = folder / fileName;
        std::vector<std::string> arguments = {Exe().string(), "write", file.string(), record.className};
        for (const NrbfRecord::Member& member : record.members)
            arguments.push_back(Encode(member));
        const ShellRun run = Mono(arguments);
        // An ASSERT cannot be used in a function that returns a value, so after a failure the path
        // is still returned and the caller stops when it cannot read the file.
        EXPECT_EQ(run.exitCode, 0) << MonoErrors();
        return file;
    }

    static inline fs::path folder;
    static inline std::string setupError;
};

TEST_F(NrbfMonoInterop, MonoLoadsTheFilesTheGameWrites)
{
    int index = 0;
    for (const NrbfRecord& record : Records()) {
        // Numbered because two of the records share the class OptionsData and would overwrite each
        // other under a name made from the class.
        const fs::path file = folder / ("game-" + std::to_string(index++) + ".fun");
        ASSERT_TRUE(AtomicFile::Write(file, NrbfWriter::Write(record)));
        const ShellRun run = Mono({Exe().string(), "read", file.string()});
        ASSERT_EQ(run.exitCode, 0) << record.className << ": " << MonoErrors();
        EXPECT_EQ(Lines(run.output), Expected(record)) << record.className;
    }
}

TEST_F(NrbfMonoInterop, TheGameLoadsTheFilesMonoWrites)
{
    int index = 0;
    for (const NrbfRecord& record : Records()) {
        const fs::path file = MonoWrites(record, "mono-" + std::to_string(index++) + ".fun");
        std::optional<std::vector<uint8_t>> bytes = AtomicFile::ReadAll(file);
        ASSERT_TRUE(bytes) << record.className;
        std::string why;
        std::optional<NrbfRecord> loaded = NrbfReader::Read(*bytes, record.className, &why);
        ASSERT_TRUE(loaded) << record.className << ": " << why;
        EXPECT_EQ(loaded->libraryName, NrbfRecord::defaultLibraryName);
        // Compares the text forms, in which floats appear as their bits, so a difference in the
        // last bit or in the order of the members fails.
        EXPECT_EQ(Expected(*loaded), Expected(record));
    }
}

// Not required for loading either way, but it pins down that the writer lays the stream out
// exactly as BinaryFormatter does, library id included.
TEST_F(NrbfMonoInterop, MonoWritesTheSameBytesAsTheGame)
{
    int index = 0;
    for (const NrbfRecord& record : Records()) {
        const fs::path file = MonoWrites(record, "same-" + std::to_string(index++) + ".fun");
        std::optional<std::vector<uint8_t>> bytes = AtomicFile::ReadAll(file);
        ASSERT_TRUE(bytes) << record.className;
        EXPECT_EQ(*bytes, NrbfWriter::Write(record)) << record.className;
    }
}

}
