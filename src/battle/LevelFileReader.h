#pragma once

#include "battle/MonsterLevel.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

class GameObject;

namespace pugi {
class xml_document;
}

// Reads waves out of the text of a level file and turns a wave's content string into groups.
// Authoring errors are logged once per file and entry: reading the same wave of the same text
// again stays quiet, so a broken wave does not flood the log at every round. Text taken from the
// file is logged with its control bytes escaped.
class LevelFileReader {
public:
    // The monster template of a group's name, or null when the store doesn't hold it.
    using TemplateLookup = std::function<const GameObject*(const std::string& name)>;
    // Receives each authoring error as one line of text.
    using Reporter = std::function<void(const std::string& line)>;

    // Lines logged for the groups of one wave; further errors of that wave are only counted.
    static constexpr int maxLinesPerWave = 10;

    explicit LevelFileReader(TemplateLookup lookup, Reporter report = LogError);

    // The content string of wave `levelIndex` in attribute `column` of the file `fileName` whose
    // text is `text`; none when the text is not well-formed XML or holds no such wave. The first
    // `level` element whose `levelIndex` is exactly the index's decimal text wins.
    std::optional<std::string> Content(const std::string& fileName, const std::string& text, int levelIndex,
                                       const std::string& column);
    // The groups of that wave. A wave that is missing or empty has none; a group that is not
    // name_count_spawnWay, whose count is not a 32-bit whole number or whose name is not a plain
    // name is left out; a negative count is read as 0; a group whose spawn way is
    // unknown stays with its count and spawns nothing; a name the store doesn't hold gives a group
    // without a template. Each of these is logged.
    MonsterLevel Parse(const std::string& fileName, const std::string& text, int levelIndex,
                       const std::string& column);

    // One of the five ways a group is placed: random, sector, line, oxGroup, average.
    static bool IsSpawnWay(const std::string& way);

    // `text` with control bytes and backslashes written as \xNN and \\, safe for one log line.
    static std::string Escaped(const std::string& text);

private:
    // True the first time `entry` is seen; later calls for the same entry are quiet.
    bool FirstReport(const std::string& entry);
    // Parses `text` into `doc`; a text that is not well-formed is logged once and gives false.
    bool Load(pugi::xml_document& doc, const std::string& fileName, const std::string& text);
    static std::optional<std::string> Find(const pugi::xml_document& doc, int levelIndex, const std::string& column);
    std::optional<MonsterGroup> ReadGroup(const std::string& group, std::string& error) const;

    TemplateLookup lookup;
    Reporter report;
    std::unordered_set<size_t> reported;
};
