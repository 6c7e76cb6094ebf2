/*
 * Checks the XML files that the level tools write and the log that one of them prints when reading
 * its file back. Each test loads the game first, then points the data path at a folder under the
 * save directory, so that the tools write there and not among the game's assets. The output is
 * judged by reopening the file or by comparing the captured log.
 */
#include "battle/LevelManager.h"
#include "battle/MonsterLevelsXML.h"
#include "../content/LandingFixture.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The tool writes into the data folder, so the test gives it a folder of its own.
class MonsterLevelsXMLTest : public LandingFixture {
protected:
    // Undoes the redirect, which is static and would otherwise send later tests to this folder for
    // their assets.
    void TearDown() override
    {
        Application::SetDataPath("");
        LandingFixture::TearDown();
    }
};

// Replaces the first occurrence only. If there is none, the test is marked as failed and the text
// comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(MonsterLevelsXMLTest, ReadsOneLinePerChildElementOfEveryLevel)
{
    Load();
    Application::SetDataPath((saveDir / "data").string());
    MonsterLevelsXML& tool = Scene::Active()->CreateObject("LevelsTool").AddComponent<MonsterLevelsXML>();
    tool.CreatLevelsXML();

    // An element beside the levels is not read.
    const std::filesystem::path file = saveDir / "data" / "Jsons" / "LevelsXML.xml";
    std::stringstream written;
    // The whole file is held in memory before it is opened for writing, which empties it.
    written << std::ifstream(file).rdbuf();
    // The added element has an index child just like a level, so reading it by mistake would log a
    // 99.
    std::ofstream(file) << Replace(written.str(), "</levels>", "<notes><index>99</index></notes></levels>");

    SetLogQuiet(false);
    ::testing::internal::CaptureStderr();
    tool.ReadLevels();
    const std::string log = ::testing::internal::GetCapturedStderr();
    SetLogQuiet(true);

    std::istringstream lines(log);
    std::string expected;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        // Two log lines per level; level 3 gives "index   3" and "detail   a_3b_3". Comparing the
        // whole log also catches any surplus line.
        expected += "[motherlode] index   " + n + "\n[motherlode] detail   a_" + n + "b_" + n + "\n";
    }
    EXPECT_EQ(log, expected);
}

TEST_F(MonsterLevelsXMLTest, TheLevelSkeletonHasADeclarationAndTenRandomWaves)
{
    Load();
    Application::SetDataPath((saveDir / "data").string());
    LevelManager::instance->CreatLevelXML();

    pugi::xml_document doc;
    // pugixml drops the XML declaration by default; the extra flag keeps it as the document's
    // first node.
    ASSERT_TRUE(doc.load_file((saveDir / "data" / "Jsons" / "levelsXML.xml").c_str(), pugi::parse_default | pugi::parse_declaration));
    pugi::xml_node declaration = doc.first_child();
    ASSERT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
    EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
    EXPECT_STREQ(declaration.attribute("standalone").value(), "yes");
    int index = 0;
    for (pugi::xml_node level : doc.child("levels").children("level")) {
        EXPECT_EQ(level.attribute("levelIndex").value(), std::to_string(index));
        EXPECT_EQ(level.attribute("levelContent").value(), "monsterA_" + std::to_string(index) + "_random");
        ++index;
    }
    // Catches missing or surplus levels, which the loop alone would let through.
    EXPECT_EQ(index, 10);
}

} // namespace
