/*
 * Turns a text key into a label through a table parsed from an XML resource. Each lookup goes
 * through Table, which asks the resource store for the asset and parses it only when the asset or
 * its name has changed. The current language is a plain name set by GetLanguage from the options'
 * index, so a new index has no effect on lookups until GetLanguage runs. The language for a first
 * start is worked out separately from locale names, and the developer routines write a starter
 * table or log what the table holds.
 */
#include "options/LanguageManager.h"

#include "options/OptionsManager.h"
#include "engine/app/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"

#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The position in this list is the language index that the options store, and the text is the
// element name looked up in the table. The three index constants below must follow the same order.
constexpr std::array<std::string_view, OptionsManager::languageCount> languageNames = {
    "english", "chinese", "chineseTraditional"};

constexpr int englishIndex = 0;
constexpr int chineseIndex = 1;
constexpr int traditionalIndex = 2;

// How the parts of a Chinese locale after its language choose the script: a script part decides
// at once, a region part only when no script is named.
struct ChineseVariant {
    std::string_view part;
    bool script;
    int index;
};
constexpr ChineseVariant chineseVariants[] = {
    {"hans", true, chineseIndex},      {"hant", true, traditionalIndex}, {"cn", false, chineseIndex},
    {"sg", false, chineseIndex},       {"tw", false, traditionalIndex},  {"hk", false, traditionalIndex},
    {"mo", false, traditionalIndex},
};

// The parts of a locale in lower case: "zh-Hant_TW.UTF-8" gives "zh", "hant", "tw".
std::vector<std::string> LocaleParts(const std::string& locale)
{
    // Starting with one empty part keeps front() and back() valid even for an empty locale, which
    // gives a single empty part that matches no language.
    std::vector<std::string> parts(1);
    for (char c : locale) {
        if (c == '.' || c == '@')
            break;
        if (c == '_' || c == '-')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return parts;
}

// The language index of a Chinese locale's parts after the language.
int ChineseScript(const std::vector<std::string>& parts)
{
    // Without a known script or region the simplified index stands. "zh-Hant-CN" returns the
    // traditional index at "hant" and never reaches "cn"; "zh-TW" runs to the end and returns what
    // "tw" left here.
    int byRegion = chineseIndex;
    for (size_t i = 1; i < parts.size(); ++i) {
        for (const ChineseVariant& variant : chineseVariants) {
            if (parts[i] != variant.part)
                continue;
            if (variant.script)
                return variant.index;
            byRegion = variant.index;
        }
    }
    return byRegion;
}

// The parsed table: per key, per language, the first text that the document gives.
struct ParsedTable {
    std::string name;
    // Holding the asset keeps its address taken, so comparing pointers can't mistake a later asset
    // for this one.
    std::shared_ptr<TextAsset> source;
    // Set once a load was tried, even if there was no asset, which tells that case from a table
    // never filled.
    bool parsed = false;
    // True only when the document parsed and had its root. While it is false, GetText gives up
    // before it would report single keys as missing.
    bool readable = false;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts;
    // Key and language pairs already logged, so that a label asked for again and again gives one
    // log line.
    std::unordered_set<std::string> reportedMissing;
};

// The inner text of an element: every text below it, in document order. Walks the tree without
// recursion, so no nesting depth in a damaged table can exhaust the stack.
std::string InnerText(const pugi::xml_node& element)
{
    std::string out;
    pugi::xml_node node = element.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            out += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a following sibling, stopping
        // at the element itself so the walk never leaves it. For <a>x<b>y</b>z</a> it goes x, b,
        // y, back up to b, then z, and gives "xyz".
        while (node != element && !node.next_sibling())
            node = node.parent();
        node = node == element ? pugi::xml_node() : node.next_sibling();
    }
    return out;
}

void Parse(ParsedTable& table, const TextAsset& asset)
{
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(asset.text.data(), asset.text.size());
    if (!result) {
        LogError("text table \"" + asset.path + "\" is damaged (" + result.description() + " at byte " +
                 std::to_string(result.offset) + "); labels stay empty");
        return;
    }
    pugi::xml_node root = document.child("texts");
    if (!root) {
        LogError("text table \"" + asset.path + "\" has no root element \"texts\"; labels stay empty");
        return;
    }
    table.readable = true;
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element)
            continue;
        // A key that occurs twice reaches the same inner map, where try_emplace keeps the earlier
        // text and adds only languages still lacking. The texts are copied, as the document ends
        // with this method.
        auto& languages = table.texts[entry.attribute("key").value()];
        for (pugi::xml_node language : entry.children()) {
            if (language.type() == pugi::node_element)
                languages.try_emplace(language.name(), InnerText(language));
        }
    }
}

// One table for the whole program, built at first use; Table fills it and ClearCache empties it.
ParsedTable& CachedTable()
{
    static ParsedTable table;
    return table;
}

// The parsed table of the current resource; parsed again only when the store hands out another
// resource (a new name, or the store was cleared).
ParsedTable& Table()
{
    ParsedTable& table = CachedTable();
    std::shared_ptr<TextAsset> asset = Resources::LoadText(LanguageManager::languageResourceName);
    if (table.parsed && table.name == LanguageManager::languageResourceName && table.source == asset)
        return table;
    // Starting from a fresh table also drops the record of reported keys, so gaps in the new
    // resource are logged anew.
    table = ParsedTable{};
    table.name = LanguageManager::languageResourceName;
    table.source = asset;
    table.parsed = true;
    if (asset)
        Parse(table, *asset);
    return table;
}

} // namespace

void LanguageManager::GetLanguage()
{
    if (std::optional<std::string> name = LanguageName(OptionsManager::languageIndex))
        currentLanguage = *name;
    else
        LogError("language " + std::to_string(OptionsManager::languageIndex) + " does not exist; keeping \"" +
                 currentLanguage + "\"");
}

std::optional<std::string> LanguageManager::LanguageName(int index)
{
    // The range has to be checked before the cast below, which would turn a negative index into a
    // huge one.
    if (index < 0 || index >= static_cast<int>(languageNames.size()))
        return std::nullopt;
    return std::string(languageNames[static_cast<size_t>(index)]);
}

int LanguageManager::LanguageIndexForLocales(const std::vector<std::string>& locales)
{
    // For "fr-FR", "zh-TW", "en-US" the first is passed over and the second decides, giving 2; the
    // English entry is never looked at.
    for (const std::string& locale : locales) {
        const std::vector<std::string> parts = LocaleParts(locale);
        if (parts.front() == "zh")
            return ChineseScript(parts);
        if (parts.front() == "en")
            return englishIndex;
    }
    return englishIndex;
}

std::optional<std::string> LanguageManager::GetText(const std::string& textKey)
{
    return GetText(textKey, currentLanguage);
}

std::optional<std::string> LanguageManager::GetText(const std::string& textKey, const std::string& language)
{
    ParsedTable& table = Table();
    if (!table.readable)
        return std::nullopt;
    // find is used rather than operator[], which would add empty entries for unknown keys. There
    // is no fallback to another language.
    if (auto entry = table.texts.find(textKey); entry != table.texts.end()) {
        if (auto text = entry->second.find(language); text != entry->second.end())
            return text->second;
    }
    // The line break keeps key and language apart, so two different pairs don't run together into
    // one string.
    if (table.reportedMissing.insert(textKey + '\n' + language).second)
        LogError("text table has no " + language + " text for key \"" + textKey + "\"");
    return std::nullopt;
}

std::string LanguageManager::GetTextOrEmpty(const std::string& textKey)
{
    return GetText(textKey).value_or(std::string());
}

void LanguageManager::ClearCache()
{
    CachedTable() = ParsedTable{};
}

void LanguageManager::CreatXMLNew()
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    pugi::xml_node root = document.append_child("texts");
    const std::pair<const char*, const char*> starters[] = {{"start", "开始"}, {"quit", "放弃"}};
    for (const auto& [key, chinese] : starters) {
        pugi::xml_node entry = root.append_child("singleText");
        entry.append_attribute("key") = key;
        entry.append_child("english").text() = key;
        entry.append_child("chinese").text() = chinese;
    }
    SaveXML("/StreamAssets/LanguageXML.xml", document);
}

bool LanguageManager::SaveXML(const std::string& assetPath, const pugi::xml_document& xDoc)
{
    // One leading slash is dropped, because joining an absolute path to the data folder would
    // replace that folder: "/StreamAssets/a.xml" becomes "StreamAssets/a.xml". The check below
    // must come before any folder is created.
    const std::string relative = assetPath.empty() || assetPath.front() != '/' ? assetPath : assetPath.substr(1);
    if (!Resources::IsSafePath(relative)) {
        LogError("text table path \"" + assetPath + "\" leaves the asset folder; not saved");
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(Application::dataPath()) / relative;
    // Passing an error code keeps create_directories from throwing. The result returned comes from
    // the write alone.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ostringstream out;
    xDoc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = out.str();
    return AtomicFile::Write(file, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void LanguageManager::ReadXML()
{
    // Goes through Table like any lookup, so this may be what parses the resource. Keys come out
    // in no fixed order, as the map is unordered.
    const ParsedTable& table = Table();
    LogInfo("text table \"" + languageResourceName + "\": " + std::to_string(table.texts.size()) + " keys");
    for (const auto& [key, texts] : table.texts) {
        std::string line = "  " + key + ":";
        for (const auto& [language, text] : texts)
            line += " " + language;
        LogInfo(line);
    }
}

void LanguageManager::GetTextTest()
{
    for (const char* key : {"start", "quit"})
        LogInfo(std::string(key) + " = " + GetText(key).value_or("(no text)"));
}

void LanguageManager::Start()
{
    GetLanguage();
}
