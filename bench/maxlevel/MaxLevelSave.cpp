// Writes the saves that bench/max_level_speed.sh plays into DIR (tests/app/MaxLevelSave.h): by
// default every upgrade level at the highest a save may hold and every weapon unlocked; with
// --tree every node at the tree's highest level instead. Members named after it get the given
// whole number ("gameModeIndex=1", "laserCountLevelPermanent=0").
//   max_level_save DIR [--tree] [MEMBER=VALUE ...]
#include "../../tests/app/MaxLevelSave.h"

#include <charconv>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: max_level_save DIR [--tree] [MEMBER=VALUE ...]\n", stderr);
        return 2;
    }
    const bool tree = argc > 2 && std::string(argv[2]) == "--tree";
    NrbfRecord record = tree ? TreeMaxRecord() : MaxLevelRecord();
    for (int i = tree ? 3 : 2; i < argc; ++i) {
        const std::string assignment = argv[i];
        const size_t equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        const NrbfRecord::Member* member = record.Find(name);
        int32_t value = 0;
        const char* end = assignment.data() + assignment.size();
        const bool number = equals != std::string::npos &&
                            std::from_chars(assignment.data() + equals + 1, end, value).ptr == end;
        if (!number || !member || member->Type() != NrbfRecord::MemberType::Int32) {
            std::fprintf(stderr, "max_level_save: \"%s\" is not a whole-number member of the save and its value\n",
                         argv[i]);
            return 2;
        }
        record.AddInt(name, value);
    }
    return WriteGameData(argv[1], record) ? 0 : 1;
}
