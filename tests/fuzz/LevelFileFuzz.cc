// Feeds arbitrary bytes to the level-file reader as the text of a level file, for the first
// waves of every column. Beyond "never crashes": every logged line is free of control bytes, a
// second reading of the same text logs nothing, the groups are what a content string can hold,
// and no wave ever asks the director for more monsters than its cap in any round.
#include "battle/LevelFileReader.h"
#include "battle/MonsterManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <string>

namespace {

bool Printable(const std::string& line)
{
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetLogQuiet(true);
    static Scene store("fuzz", Scene::Kind::TemplateStore);
    static const GameObject& slime = store.CreateObject("slime");
    const std::string text(reinterpret_cast<const char*>(data), size);

    int lines = 0;
    LevelFileReader reader([](const std::string& name) { return name == "slime" ? &slime : nullptr; },
                           [&lines](const std::string& line) {
                               Check(Printable(line));
                               ++lines;
                           });
    const char* columns[] = {"levelContent", "levelContent2", "levelContent3"};
    for (int reading = 0; reading < 2; ++reading) {
        for (const char* column : columns) {
            for (int wave = 0; wave < 3; ++wave) {
                const std::optional<std::string> content = reader.Content("fuzz", text, wave, column);
                const MonsterLevel parsed = reader.Parse("fuzz", text, wave, column);
                const size_t pieces = content ? std::count(content->begin(), content->end(), ',') + 1 : 0;
                Check(parsed.monsterGroups.size() <= pieces);
                for (const MonsterGroup& group : parsed.monsterGroups)
                    Check(group.monsterCount >= 0);
                for (int32_t round : {1, 16, INT32_MAX}) {
                    const std::vector<int32_t> counts = MonsterManager::SpawnCounts(parsed, round).counts;
                    Check(std::accumulate(counts.begin(), counts.end(), int64_t{0}) <=
                          MonsterManager::maxMonstersPerWave);
                    // A group kept with a way that places nothing (an unknown or empty one) spawns nothing.
                    for (size_t i = 0; i < counts.size(); ++i)
                        Check(counts[i] == 0 || LevelFileReader::IsSpawnWay(parsed.monsterGroups[i].thisSpawnWay));
                }
            }
        }
        if (reading == 0)
            lines = 0;
    }
    Check(lines == 0);
    return 0;
}
