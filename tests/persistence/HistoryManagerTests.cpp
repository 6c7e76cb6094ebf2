/*
 * Follows the tip and opening flags of HistoryManager into history.fun and back. Flags are set
 * through the pointers in the table, saved, then cleared with FreshProcessValues() so that a load
 * has to bring them back. The flags are shared by the process, so each test sets the ones it
 * depends on. The last test leaves the loading to the component's own start in a scene.
 */
#include "persistence/HistoryManager.h"

#include "SaveFolderFixture.h"
#include "persistence/SaveSystem.h"
#include "engine/save/NrbfReader.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using HistoryTest = SaveFolderTest;

// The manager's flags in saved order, with the member each one is saved as.
const std::array<std::pair<bool*, const char*>, 6> flags = {{
    {&HistoryManager::openingAnimationShowed, "openingAnimationShowed"},
    {&HistoryManager::tipUpgraedeWithDiamondShowed, "tipUpgradeWithDiamondShowed"},
    {&HistoryManager::tipUpgradeWithGoldShowed, "tipUpgradeWithGoldShowed"},
    {&HistoryManager::tipLunchShipShowed, "tipLunchShipShowed"},
    {&HistoryManager::tipChangeGameSpeedShowed, "tipChangeGameSpeedShowed"},
    {&HistoryManager::tipSkipAnimationShowed, "tipSkipAnimationShowed"},
}};

// An unreadable file is recorded as a failure, and the caller gets a record without members
// instead of an empty optional to dereference. The class name is spelled as the file has it.
NrbfRecord SavedHistory(const SaveFolderTest::Bytes& bytes)
{
    std::optional<NrbfRecord> record = NrbfReader::Read(bytes, "HistroryData");
    EXPECT_TRUE(record);
    return record.value_or(NrbfRecord{});
}

TEST_F(HistoryTest, EachFlagIsSavedInItsOwnMemberAndLoadsBackAlone)
{
    for (auto [flag, member] : flags) {
        SCOPED_TRACE(member);
        FreshProcessValues();
        *flag = true;
        HistoryManager::SaveData();
        const NrbfRecord record = SavedHistory(Read("history.fun"));
        // Guards the indexing of record.members below.
        ASSERT_EQ(record.members.size(), flags.size());
        for (size_t i = 0; i < flags.size(); ++i) {
            EXPECT_EQ(record.members[i].name, flags[i].second);
            // The fallback is true, so a member that is absent fails wherever false is expected.
            EXPECT_EQ(record.GetBool(flags[i].second, true), flags[i].second == std::string(member));
        }
        FreshProcessValues();
        HistoryManager::LoadData();
        // Compares addresses, so just the flag set in this round may be true.
        for (auto [other, otherMember] : flags)
            EXPECT_EQ(*other, other == flag) << otherMember;
    }
}

TEST_F(HistoryTest, ResetWritesEveryFlagFalseAndLeavesThePlayThroughFileAlone)
{
    GamePlaythroughManager::playThroughTime = 3;
    ASSERT_TRUE(SaveSystem::SaveGameThroughData());
    const Bytes playThroughBefore = Read("gamePlaythrough.fun");
    // The time is kept besides the bytes because rewriting the file with equal contents would
    // leave the bytes the same.
    const auto playThroughTime = std::filesystem::last_write_time(File("gamePlaythrough.fun"));
    // All flags are true in memory and on disk first, so the false ones below can only come from
    // the reset.
    for (auto [flag, member] : flags)
        *flag = true;
    HistoryManager::SaveData();

    HistoryManager::ResetData();

    for (auto [flag, member] : flags)
        EXPECT_FALSE(*flag) << member;
    const NrbfRecord record = SavedHistory(Read("history.fun"));
    for (auto [flag, member] : flags)
        EXPECT_FALSE(record.GetBool(member, true)) << member;
    EXPECT_EQ(Read("gamePlaythrough.fun"), playThroughBefore);
    EXPECT_EQ(std::filesystem::last_write_time(File("gamePlaythrough.fun")), playThroughTime);
}

TEST_F(HistoryTest, WithoutARecordTheFlagsKeepTheirValues)
{
    // Starts from true, the opposite of a fresh value: a load that fell back to defaults would
    // show. The first load finds no file, the second finds three bytes that are no record.
    HistoryManager::tipLunchShipShowed = true;
    HistoryManager::LoadData();
    EXPECT_TRUE(HistoryManager::tipLunchShipShowed);
    Plant("history.fun", Bytes{0, 1, 2});
    HistoryManager::LoadData();
    EXPECT_TRUE(HistoryManager::tipLunchShipShowed);
}

TEST_F(HistoryTest, TheManagerRegistersAndLoadsWhenTheSceneIsBuilt)
{
    HistoryManager::tipChangeGameSpeedShowed = true;
    HistoryManager::SaveData();
    FreshProcessValues();

    // Nothing here calls LoadData(); adding the component in the scene has to do it.
    Runtime runtime(5);
    runtime.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("History").AddComponent<HistoryManager>(); });
    runtime.LoadScene("Main");

    ASSERT_NE(HistoryManager::instance, nullptr);
    EXPECT_TRUE(HistoryManager::tipChangeGameSpeedShowed);
    EXPECT_FALSE(HistoryManager::openingAnimationShowed);
}

} // namespace
