#include "battle/LevelManager.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

namespace {

constexpr const char* spawnWays[] = {"random", "sector", "line", "oxGroup", "average"};

std::vector<std::string> Split(const std::string& text, char separator)
{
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

std::optional<int32_t> ParseCount(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsSpawnWay(const std::string& way)
{
    for (const char* known : spawnWays) {
        if (way == known)
            return true;
    }
    return false;
}

} // namespace

void LevelManager::Awake()
{
    instance = this;
}

void LevelManager::Start()
{
    ChooseLevelContent();
}

void LevelManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void LevelManager::ChooseLevelContent()
{
    if (!randomLevelContent)
        return;
    float v = Random::value();
    if (v < 0.33f)
        levelContentName = "levelContent";
    else if (v < 0.66f)
        levelContentName = "levelContent2";
    else
        levelContentName = "levelContent3";
}

std::optional<std::string> LevelManager::GetCurrentLevelContent(int _levelIndex) const
{
    auto asset = Resources::LoadText(levelResourceName);
    if (!asset)
        return std::nullopt;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(asset->text.c_str());
    if (!parsed) {
        LogError("level file \"" + levelResourceName + "\" is not well-formed XML (" + parsed.description() +
                 " at byte " + std::to_string(parsed.offset) + "); no wave can be read");
        return std::nullopt;
    }
    const std::string wanted = std::to_string(_levelIndex);
    for (pugi::xml_node level : doc.child("levels").children("level")) {
        if (wanted == level.attribute("levelIndex").value())
            return std::string(level.attribute(levelContentName.c_str()).value());
    }
    return std::nullopt;
}

std::string LevelManager::Where(int levelIndex) const
{
    return "level file \"" + levelResourceName + "\", wave " + std::to_string(levelIndex) + ", column \"" +
           levelContentName + "\"";
}

MonsterLevel LevelManager::ParseMonsterLevel(int levelIndex) const
{
    MonsterLevel wave;
    std::optional<std::string> content = GetCurrentLevelContent(levelIndex);
    if (!content) {
        LogError(Where(levelIndex) + ": no such wave in the file; the wave is skipped");
        return wave;
    }
    if (content->empty()) {
        LogError(Where(levelIndex) + ": the content string is empty; the wave is skipped");
        return wave;
    }
    for (const std::string& group : Split(*content, ',')) {
        std::vector<std::string> pieces = Split(group, '_');
        const std::string at = Where(levelIndex) + ", group \"" + group + "\": ";
        if (pieces.size() < 3) {
            LogError(at + "expected name_count_spawnWay; the group is skipped");
            continue;
        }
        std::optional<int32_t> count = ParseCount(pieces[1]);
        if (!count) {
            LogError(at + "the count \"" + pieces[1] + "\" is not a whole number; the group is skipped");
            continue;
        }
        if (!IsSpawnWay(pieces[2])) {
            LogError(at + "unknown spawn way \"" + pieces[2] +
                     "\" (random, sector, line, oxGroup or average); the group is skipped");
            continue;
        }
        if (!Resources::IsSafeName(pieces[0])) {
            LogError(at + "the monster name must be a plain name inside \"Monsters/\"; the group is skipped");
            continue;
        }
        const GameObject* prefab = Resources::LoadTemplate("Monsters/" + pieces[0]);
        if (!prefab) {
            LogError(at + "no monster template \"Monsters/" + pieces[0] + "\"; the group is skipped");
            continue;
        }
        wave.monsterGroups.push_back(MonsterGroup{prefab, *count, pieces[2]});
    }
    return wave;
}

void LevelManager::CreatLevelXML()
{
    pugi::xml_document doc;
    pugi::xml_node levels = LevelManager::StartLevelsDocument(doc);
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node level = levels.append_child("level");
        level.append_attribute("levelIndex") = std::to_string(i).c_str();
        level.append_attribute("levelContent") = ("monsterA_" + std::to_string(i) + "_random").c_str();
    }
    SaveXML("/Jsons/levelsXML.xml", doc);
}

pugi::xml_node LevelManager::StartLevelsDocument(pugi::xml_document& doc)
{
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    return doc.append_child("levels");
}

void LevelManager::SaveXML(const std::string& assetPath, const pugi::xml_document& xmlDoc)
{
    std::filesystem::path full = Application::dataPath() + assetPath;
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    if (!std::filesystem::exists(full))
        std::ofstream(full).close();
    if (!xmlDoc.save_file(full.c_str()))
        LogError("could not write \"" + full.string() + "\"");
}

void LevelManager::ReadLevelXML()
{
    pugi::xml_document doc;
    const std::string path = Application::streamingAssetsPath() + "/levelsXML.xml";
    if (!doc.load_file(path.c_str())) {
        LogError("could not read \"" + path + "\"");
        return;
    }
    for (pugi::xml_node level : doc.child("levels").children("level"))
        LogInfo(std::string(level.attribute("levelIndex").value()) + level.attribute("levelContent").value());
}
