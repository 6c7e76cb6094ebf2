/*
 * Checks how the static option values of OptionsManager travel to and from options.fun: defaults
 * on a first start, a round trip, repair of bad files and values, a reset, and loading through a
 * scene component. The tests mostly set the statics or plant a file, call FreshProcessValues,
 * load, and compare the statics with what was stored. Because the values are static they outlive a
 * single load, so they have to be changed between saving and loading for a check to prove
 * anything. Log output is captured around the loads whose warnings matter.
 */
#include "options/OptionsManager.h"

#include "../persistence/SaveFolderFixture.h"
#include "persistence/SaveSystem.h"
#include "engine/save/NrbfReader.h"
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using OptionsTest = SaveFolderTest;

// The language is a parameter because it has no single default: a first start takes it from the
// system's locales, and a reset keeps the one already chosen.
void ExpectDefaults(int32_t language = 1)
{
    EXPECT_TRUE(OptionsManager::bgmOn);
    EXPECT_FALSE(OptionsManager::damageValueTextOn);
    EXPECT_TRUE(OptionsManager::effectOn);
    EXPECT_TRUE(OptionsManager::camShakeOn);
    EXPECT_FLOAT_EQ(OptionsManager::audioVolumeValue, 0.75f);
    EXPECT_FLOAT_EQ(OptionsManager::viewRangeValue, 1);
    EXPECT_EQ(OptionsManager::languageIndex, language);
}

TEST_F(OptionsTest, AFirstStartWritesTheDefaults)
{
    OptionsManager::LoadData();
    ExpectDefaults();
    std::optional<NrbfRecord> saved = NrbfReader::Read(Read("options.fun"), "OptionsData");
    ASSERT_TRUE(saved);
    const std::vector<std::string> order = {"bgmOn", "damageValueTextOn", "effectOn", "camShakeOn",
                                            "audioVolumeValue", "viewRangeValue", "languageIndex"};
    // Has to be an assertion that stops the test, since the loop below indexes the members by the
    // expected count. Comparing name by name also fixes their order in the file.
    ASSERT_EQ(saved->members.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(saved->members[i].name, order[i]);
    // The second argument is the opposite of the expected value, or zero for the numbers where
    // 0.75, 1 and 1 are expected, so a getter that merely handed it back would fail.
    EXPECT_TRUE(saved->GetBool("bgmOn", false));
    EXPECT_FALSE(saved->GetBool("damageValueTextOn", true));
    EXPECT_TRUE(saved->GetBool("effectOn", false));
    EXPECT_TRUE(saved->GetBool("camShakeOn", false));
    EXPECT_EQ(saved->GetFloat("audioVolumeValue", 0), 0.75f);
    EXPECT_EQ(saved->GetFloat("viewRangeValue", 0), 1.0f);
    EXPECT_EQ(saved->GetInt("languageIndex", 0), 1);
}

TEST_F(OptionsTest, SavedOptionsLoadBack)
{
    // Apart from camShakeOn these differ from the defaults, so a load that fell back to defaults
    // would be noticed. The four flags alternate, which also exposes two neighbours being swapped.
    OptionsManager::bgmOn = false;
    OptionsManager::damageValueTextOn = true;
    OptionsManager::effectOn = false;
    OptionsManager::camShakeOn = true;
    OptionsManager::audioVolumeValue = 0.2f;
    OptionsManager::viewRangeValue = 1.4f;
    OptionsManager::languageIndex = 2;
    OptionsManager::SaveData();
    // The statics still hold the values assigned above. Unless they change here, the checks below
    // would pass without the file being read.
    FreshProcessValues();

    OptionsManager::LoadData();

    EXPECT_FALSE(OptionsManager::bgmOn);
    EXPECT_TRUE(OptionsManager::damageValueTextOn);
    EXPECT_FALSE(OptionsManager::effectOn);
    EXPECT_TRUE(OptionsManager::camShakeOn);
    EXPECT_FLOAT_EQ(OptionsManager::audioVolumeValue, 0.2f);
    EXPECT_FLOAT_EQ(OptionsManager::viewRangeValue, 1.4f);
    EXPECT_EQ(OptionsManager::languageIndex, 2);
}

TEST_F(OptionsTest, AnUnreadableOrForeignFileGivesTheDefaultsAndRewritesTheFile)
{
    const std::pair<const char*, std::function<void(const SaveFolderTest&)>> rows[] = {
        {"damaged", [](const SaveFolderTest& t) { t.Plant("options.fun", Bytes{0, 1, 0, 0, 0, 0xFF}); }},
        {"foreign", [](const SaveFolderTest& t) {
             // A readable record of another class that shares a member name. If the class name
             // were ignored, bgmOn would load as false and ExpectDefaults would fail.
             NrbfRecord other("GameData");
             other.AddBool("bgmOn", false);
             t.Plant("options.fun", other);
         }},
    };
    for (const auto& [what, plant] : rows) {
        SCOPED_TRACE(what);
        FreshProcessValues();
        plant(*this);
        testing::internal::CaptureStderr();
        OptionsManager::LoadData();
        testing::internal::GetCapturedStderr();
        ExpectDefaults();
        // The planted file could not be loaded as options, so a result here means that LoadData
        // replaced it with a readable one.
        EXPECT_TRUE(SaveSystem::LoadOptionsData());
    }
}

// Out-of-range values are treated differently by kind. A volume of 1.5 or NaN becomes 0.75 and a
// language of 3 or -1 becomes 1, but a finite view range moves to the nearer bound: 0.5 gives the
// minimum and 3 the maximum. Only the infinite view range goes to the default of 1. The first two
// rows show that the bounds themselves are accepted unchanged.
TEST_F(OptionsTest, StoredValuesTheGameNeverWritesFallBackToTheirDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* what;
        float volume;
        float viewRange;
        int32_t language;
        float expectedVolume;
        float expectedViewRange;
        int32_t expectedLanguage;
    };
    const Row rows[] = {
        {"bottom of the ranges", 0, OptionsManager::minViewRangeValue, 0, 0, OptionsManager::minViewRangeValue, 0},
        {"top of the ranges", 1, OptionsManager::maxViewRangeValue, 2, 1, OptionsManager::maxViewRangeValue, 2},
        {"view range below the slider", 0.5f, 0.5f, 0, 0.5f, OptionsManager::minViewRangeValue, 0},
        {"view range above the slider", 0.5f, 3, 0, 0.5f, OptionsManager::maxViewRangeValue, 0},
        {"view range negative", 0.5f, -2, 0, 0.5f, OptionsManager::minViewRangeValue, 0},
        {"language past the labels", 0.5f, 1, 3, 0.5f, 1, 1},
        {"negative language", 0.5f, 1, -1, 0.5f, 1, 1},
        {"volume too loud", 1.5f, 1, 0, 0.75f, 1, 0},
        {"volume not a number", nan, 1, 0, 0.75f, 1, 0},
        {"view range zero", 0.5f, 0, 0, 0.5f, OptionsManager::minViewRangeValue, 0},
        {"view range infinite", 0.5f, std::numeric_limits<float>::infinity(), 0, 0.5f, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NrbfRecord record = OptionsData().ToRecord();
        record.AddFloat("audioVolumeValue", row.volume);
        record.AddFloat("viewRangeValue", row.viewRange);
        record.AddInt("languageIndex", row.language);
        Plant("options.fun", record);
        testing::internal::CaptureStderr();
        OptionsManager::LoadData();
        const std::string log = testing::internal::GetCapturedStderr();
        // One log line is expected for each value that had to change. NaN compares unequal to
        // everything, so the NaN row counts as one fallback without special handling.
        const size_t fallbacks = (row.expectedVolume != row.volume ? 1 : 0)
            + (row.expectedViewRange != row.viewRange ? 1 : 0) + (row.expectedLanguage != row.language ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), fallbacks) << log;
        size_t named = 0;
        for (size_t at = log.find(File("options.fun").string() + ": "); at != std::string::npos;
             at = log.find(File("options.fun").string() + ": ", at + 1))
            ++named;
        EXPECT_EQ(named, fallbacks) << "every warning names options.fun: " << log;
        EXPECT_FLOAT_EQ(OptionsManager::audioVolumeValue, row.expectedVolume);
        EXPECT_FLOAT_EQ(OptionsManager::viewRangeValue, row.expectedViewRange);
        EXPECT_EQ(OptionsManager::languageIndex, row.expectedLanguage);
    }
}

TEST_F(OptionsTest, ResetDataRestoresTheDefaultsButKeepsTheLanguage)
{
    OptionsManager::languageIndex = 2;
    OptionsManager::bgmOn = false;
    OptionsManager::audioVolumeValue = 0.1f;
    OptionsManager::SaveData();
    OptionsManager::ResetData();
    ExpectDefaults(2);
    // ResetData has to write the file as well as the statics: the file saved before it held bgmOn
    // false and volume 0.1, which would come back here otherwise.
    FreshProcessValues();
    OptionsManager::LoadData();
    ExpectDefaults(2);
}

TEST_F(OptionsTest, AFirstStartTakesTheSystemsLanguageAndLogsItButAFileIsNeverOverridden)
{
    struct Case {
        std::vector<std::string> locales;
        int32_t language;
    };
    const Case cases[] = {{{"en_US"}, 0}, {{"zh_TW"}, 2}, {{"zh_CN"}, 1}, {{}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The flush comes before the removal because a write finishing later would put options.fun
        // back, and the load would no longer be a first start.
        SaveSystem::Flush();
        std::filesystem::remove(File("options.fun"));
        FreshProcessValues();
        Application::SetPreferredLocales(c.locales);
        testing::internal::CaptureStderr();
        OptionsManager::LoadData();
        const std::string log = testing::internal::GetCapturedStderr();
        ExpectDefaults(c.language);
        EXPECT_EQ(SaveSystem::LoadOptionsData()->languageIndex, c.language);
        EXPECT_NE(log.find("no saved options: the system prefers " + (c.locales.empty() ? "no language" : c.locales[0])),
                  std::string::npos)
            << log;

        // Now the file exists, so the locales must not matter. The zh_CN case shows it: its stored
        // 1 has to survive a start with en_US, which gives 0 on a first start.
        for (const std::vector<std::string>& later : {std::vector<std::string>{"en_US"}, {"zh_HK"}}) {
            FreshProcessValues();
            Application::SetPreferredLocales(later);
            testing::internal::CaptureStderr();
            OptionsManager::LoadData();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a later start asks nothing";
            EXPECT_EQ(OptionsManager::languageIndex, c.language);
        }
    }
}

TEST_F(OptionsTest, TheHolderLoadsWhenItIsCreated)
{
    OptionsManager::ResetData();
    OptionsManager::languageIndex = 2;
    OptionsManager::camShakeOn = false;
    OptionsManager::SaveData();
    FreshProcessValues();

    Runtime runtime(5);
    // Nothing here calls LoadData directly, so the saved language 2 and the disabled camera shake
    // can only come back through the component in the loaded scene.
    runtime.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("OptionPanel").AddComponent<OptionsManager>(); });
    runtime.LoadScene("Main");

    EXPECT_EQ(OptionsManager::languageIndex, 2);
    EXPECT_FALSE(OptionsManager::camShakeOn);
    EXPECT_TRUE(OptionsManager::bgmOn);
}

} // namespace
