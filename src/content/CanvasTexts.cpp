/*
 * Looks texts up in a table that is parsed from XML on the first call to Get and kept for the rest
 * of the run. Each entry holds the strings of all languages, so a change of language needs no new
 * reading.
 */
#include "content/CanvasTexts.h"

#include "options/OptionsManager.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <pugixml.hpp>

#include <array>
#include <map>

namespace {

constexpr const char* resourceName = "CanvasTexts";
// The order has to match OptionsManager::languageIndex, and the first tag is the fallback, so
// English must stay in front.
constexpr std::array<const char*, OptionsManager::languageCount> languageTags{"english", "chinese", "chineseTraditional"};

using Translations = std::array<std::string, languageTags.size()>;

std::map<std::string, Translations, std::less<>> ReadTable()
{
    std::map<std::string, Translations, std::less<>> table;
    const auto asset = Resources::LoadText(resourceName);
    pugi::xml_document document;
    if (!asset || !document.load_string(asset->text.c_str())) {
        LogError(std::string("canvas texts: ") + resourceName + " is missing or not XML; keys are shown instead");
        // The empty table is kept as well: loading isn't tried again, and Get then returns every
        // key as it is.
        return table;
    }
    for (pugi::xml_node entry : document.child("texts").children("singleText")) {
        Translations translations;
        for (size_t language = 0; language < languageTags.size(); ++language)
            translations[language] = entry.child(languageTags[language]).child_value();
        // When a key occurs twice, emplace keeps the first entry.
        table.emplace(entry.attribute("key").value(), std::move(translations));
    }
    return table;
}

} // namespace

std::string CanvasTexts::Get(const std::string& key)
{
    static const auto table = ReadTable();
    const auto entry = table.find(key);
    if (entry == table.end())
        return key;
    const int32_t wanted = OptionsManager::languageIndex;
    // An index outside the tags, such as -1 or 3, selects English.
    const size_t language = wanted >= 0 && wanted < static_cast<int32_t>(languageTags.size()) ? wanted : 0;
    const std::string& text = entry->second[language];
    return text.empty() ? entry->second[0] : text;
}
