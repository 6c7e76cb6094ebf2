#include "panels/DialogueText.h"

#include "options/OptionsManager.h"
#include "platform/Resources.h"

#include <pugixml.hpp>

#include <array>
#include <unordered_map>

namespace {

constexpr std::array<const char*, 3> languages{"english", "chinese", "chineseTraditional"};

using Entries = std::unordered_map<std::string, std::array<std::string, languages.size()>>;

// The dialogue texts in the text table's format, read once: they do not change while the game runs.
const Entries& Table()
{
    static const Entries entries = [] {
        Entries out;
        const auto asset = Resources::LoadText("DialogueTexts");
        pugi::xml_document doc;
        if (!asset || !doc.load_string(asset->text.c_str()))
            return out;
        for (pugi::xml_node entry : doc.child("texts").children()) {
            const std::string key = entry.attribute("key").value();
            if (key.empty() || out.contains(key))
                continue; // the first entry of a key wins, as in the text table
            auto& texts = out[key];
            for (size_t i = 0; i < languages.size(); ++i)
                texts[i] = entry.child(languages[i]).text().get();
        }
        return out;
    }();
    return entries;
}

} // namespace

std::string DialogueText::Resolve(const std::string& content)
{
    const auto found = Table().find(content);
    if (found == Table().end())
        return content;
    const int32_t index = OptionsManager::languageIndex;
    const size_t language = index >= 0 && index < static_cast<int32_t>(languages.size()) ? index : 0;
    const std::string& text = found->second[language];
    return text.empty() ? content : text;
}
