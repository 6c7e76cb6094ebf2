/*
 * Checks which text LanguageManager returns for a key and a language, and how often it logs when
 * there is none. The fixture points the data path at an empty folder; a test writes its table
 * there and clears the resource store, so that the next lookup reads the new file. Lookups that
 * are meant to fail run while stderr is captured, and the captured lines are then counted. The
 * current language, the language index and the caches are static, so the fixture resets them
 * around each test.
 */
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The starter table that the authoring routine writes: English and Chinese, no traditional texts.
const char* const starterTable = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<texts>
  <singleText key="start"><english>start</english><chinese>开始</chinese></singleText>
  <singleText key="quit"><english>quit</english><chinese>放弃</chinese></singleText>
</texts>
)";

// Counts the lines of captured log output that contain `part`.
int LinesWith(const std::string& log, const std::string& part)
{
    // A line with several matches still adds 1, since only the fact of a match is added.
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos;
    return count;
}

} // namespace

// Each test gets an asset folder of its own that holds only the text table it writes.
class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name and the process id keep the folders of tests that run at the same time
        // apart.
        root = fs::temp_directory_path() /
               ("motherlode-language-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // Process ids come round again, so a folder left by an earlier run may have the same name.
        fs::remove_all(root);
        fs::create_directories(root);
        Application::SetDataPath(root.string());
        // Emptied after the path has moved, so that nothing read from an earlier folder can answer
        // a lookup in this one.
        Resources::Clear();
        LanguageManager::ClearCache();
    }
    void TearDown() override
    {
        Resources::Clear();
        LanguageManager::ClearCache();
        Application::SetDataPath("");
        // These statics outlive the test, and several tests change them.
        LanguageManager::currentLanguage = "chinese";
        OptionsManager::languageIndex = 0;
        fs::remove_all(root);
    }

    void WriteTable(const std::string& content)
    {
        // The temporary stream is closed at the end of the statement, so the whole table is on
        // disk before the store is cleared. Binary mode keeps the bytes exactly as given.
        // LanguageManager's own cache is left alone here.
        std::ofstream(root / "LanguageXML.xml", std::ios::binary) << content;
        Resources::Clear();
    }

    fs::path root;
};

TEST_F(LanguageTableTest, LooksUpTheTextOfAKeyInTheAskedLanguage)
{
    WriteTable(starterTable);
    EXPECT_EQ(LanguageManager::GetText("start", "english"), "start");
    EXPECT_EQ(LanguageManager::GetText("start", "chinese"), "开始");
    EXPECT_EQ(LanguageManager::GetText("quit", "chinese"), "放弃");
    // Without a language argument the lookup uses currentLanguage.
    LanguageManager::currentLanguage = "english";
    EXPECT_EQ(LanguageManager::GetText("quit"), "quit");
    EXPECT_EQ(LanguageManager::GetTextOrEmpty("quit"), "quit");
}

TEST_F(LanguageTableTest, TraditionalChineseFromATableWithoutItGivesNoTextForEveryKey)
{
    WriteTable(starterTable);
    OptionsManager::languageIndex = 2;
    // Setting the index alone changes nothing yet; this call turns index 2 into the language name.
    LanguageManager::GetLanguage();
    ASSERT_EQ(LanguageManager::currentLanguage, "chineseTraditional");
    // Keeps the expected error lines out of the test output. Only one capture of stderr can run at
    // a time, so each must be fetched before the next begins.
    testing::internal::CaptureStderr();
    for (const char* key : {"start", "quit"}) {
        EXPECT_EQ(LanguageManager::GetText(key), std::nullopt) << key;
        EXPECT_EQ(LanguageManager::GetTextOrEmpty(key), "") << key;
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(LanguageTableTest, TheFirstEntryOfAKeyThatHasTheLanguageWins)
{
    WriteTable(R"(<texts>
      <singleText key="title"><english>first</english></singleText>
      <singleText key="title"><chinese>第二</chinese><english>second</english></singleText>
      <singleText key="title"><chinese>第三</chinese></singleText>
    </texts>)");
    // Each language is searched on its own. English is found in the first entry; Chinese is
    // missing there, so the second entry supplies it and the third is never used.
    EXPECT_EQ(LanguageManager::GetText("title", "english"), "first");
    EXPECT_EQ(LanguageManager::GetText("title", "chinese"), "第二");
}

TEST_F(LanguageTableTest, KeysAreCaseSensitiveAndTheEntryElementNameIsIgnored)
{
    WriteTable(R"(<texts>
      <anyName key="speed"><english>Speed</english></anyName>
      <singleText key="empty"><english></english></singleText>
    </texts>)");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LanguageManager::GetText("speed", "english"), "Speed");
    // Case counts for the key here and for the language name in the next check; either mismatch
    // gives no text at all.
    EXPECT_EQ(LanguageManager::GetText("Speed", "english"), std::nullopt);
    EXPECT_EQ(LanguageManager::GetText("speed", "English"), std::nullopt);
    testing::internal::GetCapturedStderr();
    // An element that is there but empty is an empty text, not a missing one.
    EXPECT_EQ(LanguageManager::GetText("empty", "english"), "");
}

TEST_F(LanguageTableTest, TheTextOfALanguageIsAllTheTextInsideItsElement)
{
    // A walk that calls itself once per level would risk running out of stack at 100000 nested
    // elements.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<b>";
    deep += "deep";
    for (int i = 0; i < 100000; ++i)
        deep += "</b>";
    WriteTable("<texts><singleText key=\"mixed\"><english>one <b>two</b><![CDATA[ <three>]]></english></singleText>"
               "<singleText key=\"deep\"><english>" + deep + "</english></singleText></texts>");
    // The parts are joined in document order: "one ", then "two" from the inner element, then "
    // <three>", whose brackets are plain text inside CDATA.
    EXPECT_EQ(LanguageManager::GetText("mixed", "english"), "one two <three>");
    EXPECT_EQ(LanguageManager::GetText("deep", "english"), "deep");
}

TEST_F(LanguageTableTest, TheLanguageIndexSelectsTheLanguageAndAnUnknownIndexKeepsTheCurrentOne)
{
    struct Row {
        int index;
        const char* expected;
    };
    // The order of the rows matters, because an unknown index keeps the language of the row
    // before: 3 and -1 keep chineseTraditional from index 2, and 99 keeps the English that the
    // second 0 has set.
    const Row rows[] = {{0, "english"}, {1, "chinese"}, {2, "chineseTraditional"}, {3, "chineseTraditional"},
                        {-1, "chineseTraditional"}, {0, "english"}, {99, "english"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        OptionsManager::languageIndex = row.index;
        testing::internal::CaptureStderr();
        LanguageManager::GetLanguage();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LanguageManager::currentLanguage, row.expected);
        // LanguageName gives nothing for an unknown index, and exactly those rows must log one
        // error.
        EXPECT_EQ(LinesWith(log, "error"), LanguageManager::LanguageName(row.index) ? 0 : 1) << log;
    }
}

TEST_F(LanguageTableTest, AMissingTableLogsOneLineNamingItAndGivesNoTexts)
{
    testing::internal::CaptureStderr();
    // Six failing lookups, with two keys and both lookup functions, must share a single line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LanguageManager::GetText("start", "english"), std::nullopt);
        EXPECT_EQ(LanguageManager::GetTextOrEmpty("quit"), "");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesWith(log, "error"), 1) << log;
    EXPECT_EQ(LinesWith(log, "LanguageXML"), 1) << log;
}

TEST_F(LanguageTableTest, ADamagedTableLogsOneLineNamingItAndGivesNoTexts)
{
    const char* const damaged[] = {
        "<texts><singleText key=\"start\"><english>start</english>",  // cut off
        "<words><singleText key=\"start\"><english>start</english></singleText></words>", // wrong root
        "\x01\x02 not xml at all",
    };
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        // Writing the table clears the store, so each damaged table is read afresh and has to log
        // its own line.
        WriteTable(content);
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(LanguageManager::GetText("start", "english"), std::nullopt);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesWith(log, "error"), 1) << log;
        EXPECT_EQ(LinesWith(log, "LanguageXML"), 1) << log;
    }
}

TEST_F(LanguageTableTest, AMissingKeyOrLanguageIsLoggedOncePerKeyAndLanguage)
{
    WriteTable(starterTable);
    testing::internal::CaptureStderr();
    // Nine of these twelve lookups fail, but they are three different pairs of key and language,
    // hence three lines. The fourth lookup finds its text and logs nothing.
    for (int i = 0; i < 3; ++i) {
        LanguageManager::GetText("nothing", "english");
        LanguageManager::GetText("other", "english");
        LanguageManager::GetText("start", "chineseTraditional");
        LanguageManager::GetText("start", "english");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesWith(log, "error"), 3) << log;
    EXPECT_EQ(LinesWith(log, "\"nothing\""), 1) << log;
    EXPECT_EQ(LinesWith(log, "\"other\""), 1) << log;
    EXPECT_EQ(LinesWith(log, "chineseTraditional"), 1) << log;
}

TEST_F(LanguageTableTest, ANewTableInTheStoreIsReadAgain)
{
    WriteTable(starterTable);
    ASSERT_EQ(LanguageManager::GetText("start", "chinese"), "开始");
    // Only the resource store is cleared in between, so LanguageManager has to notice by itself
    // that its parsed table is out of date.
    WriteTable(R"(<texts><singleText key="start"><chinese>开始游戏</chinese></singleText></texts>)");
    EXPECT_EQ(LanguageManager::GetText("start", "chinese"), "开始游戏");
}

TEST_F(LanguageTableTest, TheAuthoringRoutineWritesTheStarterTableThatTheLookupReads)
{
    LanguageManager::CreatXMLNew();
    ASSERT_TRUE(fs::exists(root / "StreamAssets/LanguageXML.xml"));
    // The routine writes into a subfolder while the lookup reads from the top of the asset folder,
    // so the resource name is redirected. It is given without the .xml ending.
    LanguageManager::languageResourceName = "StreamAssets/LanguageXML";
    EXPECT_EQ(LanguageManager::GetText("start", "english"), "start");
    EXPECT_EQ(LanguageManager::GetText("start", "chinese"), "开始");
    EXPECT_EQ(LanguageManager::GetText("quit", "chinese"), "放弃");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LanguageManager::GetText("quit", "chineseTraditional"), std::nullopt);
    testing::internal::GetCapturedStderr();
    // TearDown doesn't reset this static, so later tests would look for their table in the wrong
    // place without this line.
    LanguageManager::languageResourceName = "LanguageXML";
}

TEST_F(LanguageTableTest, TheTableWriterRefusesAPathOutsideTheAssetFolder)
{
    pugi::xml_document document;
    document.append_child("texts");
    testing::internal::CaptureStderr();
    // The first path climbs one level. The second goes down one and up two, which ends in the same
    // place beside the asset folder. The empty one names no file.
    for (const char* path : {"/../escaped.xml", "/StreamAssets/../../escaped.xml", ""})
        EXPECT_FALSE(LanguageManager::SaveXML(path, document)) << path;
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(root.parent_path() / "escaped.xml"));
    // Nothing has made a Texts folder, so the writer must create it.
    EXPECT_TRUE(LanguageManager::SaveXML("/Texts/table.xml", document));
    EXPECT_TRUE(fs::exists(root / "Texts/table.xml"));
}
