/*
 * Collects the events of a run and renders them as text lines and as JSON. BeginLanding appends an
 * entry and opens it; while it is open, gold purchases, relics and the half-life wave go to the
 * last entry, and EndLanding fills in the results and closes it. The run-wide purchase maps also
 * count what is bought between landings. Times are copied from gameSeconds, which these methods
 * only read, so the caller must bring it up to date first.
 */
#include "autoplay/VoyageLog.h"

#include "engine/io/AtomicFile.h"
#include "weapons/WeaponDamageSlider.h"

#include <cstdint>
#include <cstdio>
#include <span>

namespace {

int Sum(const std::map<std::string, int>& counts)
{
    int total = 0;
    for (const auto& [key, count] : counts)
        total += count;
    return total;
}

// Keys are catalogue keys and causes are our own words, but escape anyway: a report is data.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the
        // control-character test below. As unsigned it is 195 and goes out unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The Number overloads let Object and ByWeapon choose the format by the map's value type: whole
// numbers in full, doubles as damage.
std::string Number(long value)
{
    return std::to_string(value);
}

std::string Number(int value)
{
    return std::to_string(value);
}

// `format` must consume exactly one double: "%.2f" turns 12.5 into "12.50". A result longer than
// 31 characters is cut, not written past the buffer.
std::string Seconds(double value, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Damage with one decimal, as the game shows it.
std::string Number(double value)
{
    return WeaponDamageSlider::FormatDamage(value);
}

// The Number overloads must stand above this template: for built-in types the compiler finds only
// those declared before the template's definition.
template <class Map>
std::string Object(const Map& values)
{
    std::string out = "{";
    for (const auto& [key, value] : values) {
        // Only the brace is there before the first entry, so the separator starts with the second;
        // an empty map gives {}.
        if (out.size() > 1)
            out += ", ";
        out += Quoted(key) + ": " + Number(value);
    }
    return out + "}";
}

// "3 (gunDamage x2, gunSpeed x1)", or "0".
std::string Counted(const std::map<std::string, int>& counts)
{
    std::string out;
    for (const auto& [key, count] : counts)
        out += (out.empty() ? "" : ", ") + key + " x" + std::to_string(count);
    return std::to_string(Sum(counts)) + (out.empty() ? "" : " (" + out + ")");
}

// A total and its parts by weapon: "1534.5 (gun 1234.5, laser 300.0)" for damage, "12 (gun 10,
// laser 2)" for kills; "0.0" or "0" when there are none.
template <class T>
std::string ByWeapon(const std::map<std::string, T>& values)
{
    // The total has the map's own value type, so it goes through the same Number overload as its
    // parts.
    T total = 0;
    std::string out;
    for (const auto& [weapon, value] : values) {
        total += value;
        out += (out.empty() ? "" : ", ") + weapon + " " + Number(value);
    }
    return Number(total) + (out.empty() ? "" : " (" + out + ")");
}

}

void VoyageLog::BeginLanding(const std::map<std::string, int32_t>& permanentLevels)
{
    // A landing still open here stays in the list with the cause "unfinished", and later events go
    // to the new one. Appending may move the earlier entries, so keep no reference to them across
    // this call.
    Landing& landing = landings.emplace_back();
    landing.permanentLevels = permanentLevels;
    landing.startSeconds = gameSeconds;
    open = true;
}

void VoyageLog::EndLanding(const Landing& outcome)
{
    // A second end for the same landing is dropped, so the first outcome stands.
    if (!open)
        return;
    // The fields are copied one by one because purchases, relics, the half-life wave, the
    // permanent levels and the start time were gathered in the entry itself; assigning the whole
    // outcome would overwrite them.
    Landing& landing = landings.back();
    landing.waves = outcome.waves;
    landing.gold = outcome.gold;
    landing.diamonds = outcome.diamonds;
    landing.damage = outcome.damage;
    landing.kills = outcome.kills;
    landing.temporaryLevels = outcome.temporaryLevels;
    landing.cause = outcome.cause;
    landing.endSeconds = gameSeconds;
    open = false;
}

void VoyageLog::BaseBelowHalf(int wave)
{
    // 0 means not recorded yet, so reports for wave 3 and then wave 5 leave 3.
    if (open && landings.back().halfLifeWave == 0)
        landings.back().halfLifeWave = wave;
}

void VoyageLog::Relic(const std::string& relicName)
{
    if (open)
        ++landings.back().relics[relicName];
}

void VoyageLog::Purchase(const std::string& key, bool withDiamonds)
{
    // The conditional yields a reference to one of the two maps, and a key seen for the first time
    // starts at 0 before the increment.
    ++(withDiamonds ? diamondPurchases : goldPurchases)[key];
    if (!withDiamonds && open)
        ++landings.back().purchases[key];
    if (withDiamonds && key == "baseSetSail")
        ++playThroughsCompleted;
}

std::vector<std::string> VoyageLog::SummaryLines() const
{
    std::vector<std::string> lines;
    // Waves, gold and diamonds are summed from the landings, while the purchase totals below come
    // from the run-wide maps and can exceed the sum of the landings' purchases.
    int waves = 0;
    long gold = 0, diamonds = 0;
    for (size_t i = 0; i < landings.size(); ++i) {
        const Landing& l = landings[i];
        lines.push_back("landing " + std::to_string(i + 1) + ": waves cleared " + std::to_string(l.waves) +
                        ", gold earned " + std::to_string(l.gold) + ", diamonds carried home " +
                        std::to_string(l.diamonds) + ", purchases " + Counted(l.purchases) + ", relics " +
                        Counted(l.relics) + ", damage " + ByWeapon(l.damage) + ", kills " + ByWeapon(l.kills) +
                        ", end: " + l.cause);
        waves += l.waves;
        gold += l.gold;
        diamonds += l.diamonds;
    }
    const std::string seconds = Seconds(gameSeconds, "%.0f");
    lines.push_back("total: " + std::to_string(landings.size()) + " landings, waves cleared " + std::to_string(waves) +
                    ", gold earned " + std::to_string(gold) + ", diamonds carried home " + std::to_string(diamonds) +
                    ", purchases " + std::to_string(Sum(goldPurchases)) + " with gold and " +
                    std::to_string(Sum(diamondPurchases)) + " with diamonds, play-throughs completed " +
                    std::to_string(playThroughsCompleted) + ", " + seconds + " s of game time");
    return lines;
}

std::string VoyageLog::Json() const
{
    std::string out = "{\n  \"landings\": [";
    for (size_t i = 0; i < landings.size(); ++i) {
        const Landing& l = landings[i];
        // The comma goes before each entry but the first, since JSON allows none after the last.
        out += std::string(i ? "," : "") + "\n    {\"waves\": " + std::to_string(l.waves) +
               ", \"gold\": " + std::to_string(l.gold) + ", \"diamonds\": " + std::to_string(l.diamonds) +
               ", \"cause\": " + Quoted(l.cause) + ", \"purchases\": " + Object(l.purchases) +
               ", \"relics\": " + Object(l.relics) + ", \"damage\": " + Object(l.damage) +
               ", \"kills\": " + Object(l.kills) + ", \"permanentLevels\": " + Object(l.permanentLevels) +
               ", \"temporaryLevels\": " + Object(l.temporaryLevels) +
               ", \"halfLifeWave\": " + (l.halfLifeWave > 0 ? Number(l.halfLifeWave) : std::string("null")) +
               ", \"startSeconds\": " + Seconds(l.startSeconds, "%.2f") +
               ", \"endSeconds\": " + Seconds(l.endSeconds, "%.2f") + "}";
    }
    const std::string seconds = Seconds(gameSeconds, "%.2f");
    // Without landings the bracket closes on the same line, as "landings": [].
    out += std::string(landings.empty() ? "" : "\n  ") + "],\n";
    out += "  \"purchases\": {\"gold\": " + Object(goldPurchases) + ", \"diamonds\": " + Object(diamondPurchases) + "},\n";
    out += "  \"levels\": " + Object(levels) + ",\n";
    out += "  \"playThroughsCompleted\": " + std::to_string(playThroughsCompleted) + ",\n";
    out += "  \"gameSeconds\": " + std::string(seconds) + "\n}\n";
    return out;
}

bool VoyageLog::WriteReport(const std::string& path) const
{
    const std::string text = Json();
    // The span only points at the bytes of `text`, so the string is a named local that outlives
    // the write.
    return AtomicFile::Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
