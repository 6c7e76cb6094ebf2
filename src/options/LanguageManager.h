#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

// Looks up the interface's fixed texts by key in the language the options select. The table is
// the text resource "LanguageXML": root "texts", one entry per key with one child element per
// language ("english", "chinese", "chineseTraditional"). The parsed table is kept until the
// resource store is cleared.
class LanguageManager : public ComponentOf<LanguageManager> {
public:
    // Element name of the current language.
    static inline std::string currentLanguage = "chinese";
    // Resource name of the table (tests point it elsewhere).
    static inline std::string languageResourceName = "LanguageXML";

    // Sets currentLanguage from OptionsManager::languageIndex; another index leaves it unchanged.
    static void GetLanguage();
    static std::optional<std::string> GetText(const std::string& textKey);
    static std::optional<std::string> GetText(const std::string& textKey, const std::string& language);
    // The text in the current language, or empty when the table has none.
    static std::string GetTextOrEmpty(const std::string& textKey);
    // The element name of a language index, or nothing outside 0..2.
    static std::optional<std::string> LanguageName(int index);
    // The language of a first start, from the system's preferred locales (best first, as
    // Application::PreferredLocales gives them): the first one in Chinese or English decides.
    // Chinese in the traditional script (zh-Hant) or of Taiwan, Hong Kong or Macao gives 2,
    // other Chinese (zh-Hans, mainland China, Singapore, no region) 1; English, anything else or
    // nothing at all gives 0.
    static int LanguageIndexForLocales(const std::vector<std::string>& locales);
    // Forgets the parsed table (a new table is read at the next lookup).
    static void ClearCache();

    // Developer routines, not called by the game. CreatXMLNew writes a starter table with the
    // entries "start" and "quit" to "/StreamAssets/LanguageXML.xml" under the asset folder.
    static void CreatXMLNew();
    // Saves `xDoc` (UTF-8) to the asset folder + `assetPath`, replacing the file whole. A path
    // that would leave the asset folder is refused. True when the file is in place.
    static bool SaveXML(const std::string& assetPath, const pugi::xml_document& xDoc);
    // Logs every key of the table with the languages it has.
    static void ReadXML();
    // Logs the current language's texts of the starter keys.
    static void GetTextTest();

    void Start() override;
};
