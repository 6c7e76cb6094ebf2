/*
 * Expands a compact table into dialogue assets: each row becomes one DialogueGroupSO, whose
 * entries pair a speaker with a text key, stored under its theme and group.
 */
#include "content/DialogueGroups.h"

#include "panels/DialogueGroupSO.h"
#include "engine/assets/Resources.h"

#include <memory>
#include <string>

namespace {

// A group: its theme, its name and its speakers in order, one letter per line (C: commander,
// A: assistant).
struct Authored {
    const char* theme;
    const char* group;
    // The length of this string sets the number of lines, so adding a letter also calls for one
    // more text key.
    const char* speakers;
};

constexpr Authored groups[] = {
    {"gameOpen", "a", "ACACAC"},
    {"safeBack", "a", "ACA"},
    {"safeBack", "b", "CA"},
    {"safeBack", "c", "ACA"},
    {"relic", "a", "AC"},
    {"relic", "b", "CA"},
    {"lose", "a", "AC"},
    {"lose", "b", "CAC"},
    {"lose", "c", "AC"},
    {"gameEnd", "a", "ACAC"},
};

} // namespace

void RegisterDialogueGroups()
{
    for (const Authored& authored : groups) {
        auto group = std::make_shared<DialogueGroupSO>();
        const std::string stem = std::string("dialogue_") + authored.theme + "_" + authored.group + "_";
        group->name = std::string(authored.theme) + "_" + authored.group;
        int number = 1;
        // For {"safeBack", "b", "CA"} this gives the commander "dialogue_safeBack_b_1" and the
        // assistant "dialogue_safeBack_b_2". Any letter but C counts as the assistant.
        for (const char* speaker = authored.speakers; *speaker; ++speaker, ++number)
            group->dialogues.push_back({*speaker == 'C' ? "commander" : "assistant", stem + std::to_string(number)});
        Resources::RegisterAsset(std::string("Dialogues/") + authored.theme + "/" + authored.group, group);
    }
}
