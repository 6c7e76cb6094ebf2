/*
 * Checks that each option is saved in a member of its own and that a damaged member costs only
 * that one option. The table gives each option's position in the record and a way to move it off
 * its default, so both tests compare whole records member by member. OptionsData() takes the live
 * values and OptionsData(record) takes a record's, so no file is needed.
 */
#include "persistence/OptionsData.h"

#include "SaveFolderFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

using OptionsDataTest = SaveFolderTest;

// Each option in saved order, with a way to give it a value other than its default.
struct Option {
    const char* member;
    std::function<void()> setOther;
};

// The position in this table is used as the index into the saved members, so a new option goes in
// at its saved place. The flags negate their default, which keeps them different if that default
// changes.
const Option options[] = {
    {"bgmOn", [] { OptionsManager::bgmOn = !OptionsManager::defaultBgmOn; }},
    {"damageValueTextOn", [] { OptionsManager::damageValueTextOn = !OptionsManager::defaultDamageValueTextOn; }},
    {"effectOn", [] { OptionsManager::effectOn = !OptionsManager::defaultEffectOn; }},
    {"camShakeOn", [] { OptionsManager::camShakeOn = !OptionsManager::defaultCamShakeOn; }},
    {"audioVolumeValue", [] { OptionsManager::audioVolumeValue = 0.3f; }},
    {"viewRangeValue", [] { OptionsManager::viewRangeValue = 1.3f; }},
    {"languageIndex", [] { OptionsManager::languageIndex = 2; }},
};

// Every option at its default (a reset keeps the language, so it is set back by hand).
void ResetAll()
{
    OptionsManager::ResetData();
    OptionsManager::languageIndex = OptionsManager::defaultLanguageIndex;
}

NrbfRecord DefaultsRecord()
{
    ResetAll();
    return OptionsData().ToRecord();
}

TEST_F(OptionsDataTest, EachOptionIsSavedInItsOwnMemberAndReadsBackAlone)
{
    const NrbfRecord defaults = DefaultsRecord();
    ASSERT_EQ(defaults.members.size(), std::size(options));
    for (size_t i = 0; i < std::size(options); ++i) {
        SCOPED_TRACE(options[i].member);
        ResetAll();
        options[i].setOther();
        const NrbfRecord saved = OptionsData().ToRecord();
        ASSERT_EQ(saved.members.size(), defaults.members.size());
        EXPECT_EQ(saved.members[i].name, options[i].member);
        // Exactly one member may differ from the defaults, the one at the option's own position.
        for (size_t j = 0; j < saved.members.size(); ++j)
            EXPECT_EQ(saved.members[j] == defaults.members[j], j != i) << saved.members[j].name;
        EXPECT_EQ(OptionsData(saved).ToRecord(), saved);
    }
}

TEST_F(OptionsDataTest, AMemberMissingOrOfAnotherTypeReadsAsThatOptionsDefault)
{
    const NrbfRecord defaults = DefaultsRecord();
    for (const Option& option : options)
        option.setOther();
    // Here no option is at its default, so a default read back later can only be the fallback for
    // the damaged member.
    const NrbfRecord others = OptionsData().ToRecord();
    const std::pair<const char*, std::function<void(NrbfRecord&, size_t)>> damages[] = {
        {"missing", [](NrbfRecord& r, size_t i) {
             r.members.erase(r.members.begin() + static_cast<std::ptrdiff_t>(i));
         }},
        {"of another type", [](NrbfRecord& r, size_t i) {
             NrbfRecord::Member& m = r.members[i];
             // A flag becomes a number and a number becomes a flag, so the type changes whichever
             // member is damaged.
             if (m.Type() == NrbfRecord::MemberType::Boolean)
                 m.value = int32_t{1};
             else
                 m.value = true;
         }},
    };
    for (const auto& [what, damage] : damages) {
        for (size_t i = 0; i < std::size(options); ++i) {
            SCOPED_TRACE(std::string(options[i].member) + " " + what);
            NrbfRecord damaged = others;
            damage(damaged, i);
            const NrbfRecord read = OptionsData(damaged).ToRecord();
            // The record written again is complete even when one member was erased, so the
            // positions line up with the undamaged ones.
            ASSERT_EQ(read.members.size(), others.members.size());
            for (size_t j = 0; j < read.members.size(); ++j)
                EXPECT_EQ(read.members[j], j == i ? defaults.members[j] : others.members[j]) << read.members[j].name;
        }
    }
}

} // namespace
