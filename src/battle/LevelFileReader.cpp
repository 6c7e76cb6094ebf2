/*
 * Finds a wave in a level file's XML and turns its content string into monster groups, reporting
 * authoring errors on the way. Parse loads the document, finds the wave's attribute, splits it at
 * commas and hands each piece to ReadGroup; Content stops after finding the string. The document
 * is parsed anew at each call, and the only state carried between calls is the set of entries
 * already reported. That set decides whether errors are written, never which groups are returned.
 */
#include "battle/LevelFileReader.h"

#include "engine/assets/Resources.h"

#include <charconv>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

namespace {

constexpr const char* spawnWays[] = {"random", "sector", "line", "oxGroup", "average"};

std::vector<std::string> Split(const std::string& text, char separator)
{
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece, so the
    // result holds at least one.
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (true) {
        size_t end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return pieces;
        begin = end + 1;
    }
}

std::string Quoted(const std::string& text)
{
    std::string quoted(1, '"');
    quoted += LevelFileReader::Escaped(text);
    quoted += '"';
    return quoted;
}

std::string Where(const std::string& fileName, int levelIndex, const std::string& column)
{
    return "level file " + Quoted(fileName) + ", wave " + std::to_string(levelIndex) + ", column " + Quoted(column);
}

// One key per file text, wave and column: "\n" cannot occur in a resource or attribute name.
std::string EntryKey(const std::string& fileName, int levelIndex, const std::string& column, const std::string& text)
{
    return fileName + '\n' + std::to_string(levelIndex) + '\n' + column + '\n' + text;
}

} // namespace

LevelFileReader::LevelFileReader(TemplateLookup lookup, Reporter report)
    : lookup(std::move(lookup)), report(std::move(report))
{
}

bool LevelFileReader::IsSpawnWay(const std::string& way)
{
    for (const char* known : spawnWays) {
        if (way == known)
            return true;
    }
    return false;
}

std::string LevelFileReader::Escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, don't turn negative and pass
        // the < 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for four characters and the closing zero: a line feed becomes \x0a.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

bool LevelFileReader::FirstReport(const std::string& entry)
{
    // Only the hash is kept, because an entry contains the whole level text.
    return reported.insert(std::hash<std::string>{}(entry)).second;
}

bool LevelFileReader::Load(pugi::xml_document& doc, const std::string& fileName, const std::string& text)
{
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    // FirstReport is asked only after a failed parse, so a well-formed text leaves no entry here.
    if (!parsed && FirstReport(fileName + '\n' + text)) {
        report("level file " + Quoted(fileName) + " is not well-formed XML (" + parsed.description() + " at byte " +
                 std::to_string(parsed.offset) + "); no wave can be read");
    }
    return static_cast<bool>(parsed);
}

std::optional<std::string> LevelFileReader::Content(const std::string& fileName, const std::string& text,
                                                    int levelIndex, const std::string& column)
{
    pugi::xml_document doc;
    if (!Load(doc, fileName, text))
        return std::nullopt;
    return Find(doc, levelIndex, column);
}

std::optional<std::string> LevelFileReader::Find(const pugi::xml_document& doc, int levelIndex,
                                                 const std::string& column)
{
    const std::string wanted = std::to_string(levelIndex);
    for (pugi::xml_node level : doc.child("levels").children("level")) {
        // No such wave gives none, but a wave without this column gives an empty string, because
        // pugixml returns "" for a missing attribute. Parse reports the two cases with different
        // lines.
        if (wanted == level.attribute("levelIndex").value())
            return std::string(level.attribute(column.c_str()).value());
    }
    return std::nullopt;
}

// The result and the error are independent: a negative count, an unknown template or an unknown
// spawn way fills in the error and still returns a group. None comes back only for a group that is
// left out, so the caller has to look at both.
std::optional<MonsterGroup> LevelFileReader::ReadGroup(const std::string& group, std::string& error) const
{
    // monsterA_5_random splits into monsterA, 5 and random. Pieces after the third are ignored,
    // and an underscore inside a name shifts the rest: in big_bug_3_line the count would be read
    // from "bug".
    std::vector<std::string> pieces = Split(group, '_');
    if (pieces.size() < 3) {
        error = "expected name_count_spawnWay; the group is skipped";
        return std::nullopt;
    }
    const std::string& name = pieces[0];
    const std::string& countText = pieces[1];
    const std::string& way = pieces[2];
    int32_t count = 0;
    const char* end = countText.data() + countText.size();
    auto [stop, failure] = std::from_chars(countText.data(), end, count);
    // from_chars reads all the digits even when the number overflows, so 3000000000 ends here,
    // while 3000000000x stops before the x and falls to the next test.
    if (failure == std::errc::result_out_of_range && stop == end) {
        error = "the count " + Quoted(countText) + " is out of range for a 32-bit whole number; the group is skipped";
        return std::nullopt;
    }
    // from_chars accepts no leading space or plus sign, and stop != end catches leftovers such as
    // the x in 12x.
    if (countText.empty() || failure != std::errc() || stop != end) {
        error = "the count " + Quoted(countText) + " is not a whole number; the group is skipped";
        return std::nullopt;
    }
    // No template is named with control bytes or backslashes: neither the name check nor the
    // store is asked about such a name (they would log it raw).
    const bool printable = Escaped(name) == name;
    if (printable && !Resources::IsSafeName(name)) {
        error = "the monster name must be a plain name inside \"Monsters/\"; the group is skipped";
        return std::nullopt;
    }
    MonsterGroup read{printable ? lookup(name) : nullptr, count, way};
    if (count < 0) {
        error = "the count " + std::to_string(count) + " is negative; the group spawns nothing";
        read.monsterCount = 0;
    }
    if (!read.monsterPrefab) {
        // The problems of one group are joined into one text, so together they count once against
        // maxLinesPerWave.
        error += error.empty() ? "" : "; ";
        error += "no monster template " + Quoted("Monsters/" + name) + "; the group spawns nothing";
    }
    // The group stays in its wave (the settlement lists it) but places no monster.
    if (!IsSpawnWay(way)) {
        error += error.empty() ? "" : "; ";
        error += "unknown spawn way " + Quoted(way) + " (random, sector, line, oxGroup or average); the group spawns nothing";
    }
    return read;
}

MonsterLevel LevelFileReader::Parse(const std::string& fileName, const std::string& text, int levelIndex,
                                    const std::string& column)
{
    MonsterLevel wave;
    pugi::xml_document doc;
    if (!Load(doc, fileName, text))
        return wave;
    const std::string where = Where(fileName, levelIndex, column);
    std::optional<std::string> content = Find(doc, levelIndex, column);
    // Asked once, before any problem in the wave is known, so that one answer covers the whole
    // read. Asking again for each line would silence everything after the first.
    const bool loud = FirstReport(EntryKey(fileName, levelIndex, column, text));
    if (!content) {
        if (loud)
            report(where + ": no such wave in the file; the wave is skipped");
        return wave;
    }
    // Without this test Split would give one empty group, and that would be reported as a badly
    // formed one.
    if (content->empty()) {
        if (loud)
            report(where + ": the content string is empty; the wave is skipped");
        return wave;
    }
    int errors = 0;
    for (const std::string& group : Split(*content, ',')) {
        std::string error;
        if (std::optional<MonsterGroup> read = ReadGroup(group, error))
            wave.monsterGroups.push_back(std::move(*read));
        if (error.empty() || !loud)
            continue;
        // With 13 faulty groups, ten get a line of their own and the closing line counts the other
        // 3.
        if (++errors <= maxLinesPerWave)
            report(where + ", group " + Quoted(group) + ": " + error);
    }
    if (loud && errors > maxLinesPerWave)
        report(where + ": " + std::to_string(errors - maxLinesPerWave) + " more groups with errors are not listed");
    return wave;
}
