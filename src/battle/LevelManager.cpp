/*
 * Supplies the waves of the current level from a text resource and has helpers that write and
 * print a level file. Start may pick one of three content columns at random; later reads use that
 * column, so a wave read before Start uses the name set until then. Each read loads the text
 * resource by name and passes it to the reader, which looks up monster templates through
 * MonsterTemplate. The XML helpers work on files directly and bypass the reader.
 */
#include "battle/LevelManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/io/MappedFile.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

namespace {

const GameObject* MonsterTemplate(const std::string& name)
{
    return Resources::LoadTemplate("Monsters/" + name);
}

} // namespace

LevelManager::LevelManager() : reader(MonsterTemplate) {}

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
    // Clears the entry only if it is still this manager's, so one registered later is kept.
    if (instance == this)
        instance = nullptr;
}

void LevelManager::ChooseLevelContent()
{
    if (!randomLevelContent)
        return;
    // The limits split the values into thirds, nearly: 0.2 picks levelContent, 0.5 levelContent2
    // and 0.9 levelContent3.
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
    return reader.Content(levelResourceName, asset->text, _levelIndex, levelContentName);
}

MonsterLevel LevelManager::ParseMonsterLevel(int levelIndex) const
{
    auto asset = Resources::LoadText(levelResourceName);
    // A missing text gives a wave without groups, the same result as for an unknown wave, so the
    // caller can't tell the two apart.
    if (!asset)
        return {};
    return reader.Parse(levelResourceName, asset->text, levelIndex, levelContentName);
}

void LevelManager::CreatLevelXML()
{
    pugi::xml_document doc;
    pugi::xml_node levels = LevelManager::StartLevelsDocument(doc);
    // Waves 0 to 9 ask for as many monsters as their index, so monsterA_0_random in the first one
    // places none.
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node level = levels.append_child("level");
        level.append_attribute("levelIndex") = std::to_string(i).c_str();
        level.append_attribute("levelContent") = ("monsterA_" + std::to_string(i) + "_random").c_str();
    }
    SaveXML("/Jsons/levelsXML.xml", doc);
}

pugi::xml_node LevelManager::StartLevelsDocument(pugi::xml_document& doc)
{
    // XML allows the declaration only at the very start, so it is appended before the root
    // element.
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
    // The error code keeps a failure here from throwing, and it is not examined; if the folder is
    // missing, save_file fails below and that is logged.
    std::filesystem::create_directories(full.parent_path(), error);
    if (!std::filesystem::exists(full))
        std::ofstream(full).close();
    if (!xmlDoc.save_file(full.c_str()))
        LogError("could not write \"" + full.string() + "\"");
}

void LevelManager::ReadLevelXML()
{
    pugi::xml_document doc;
    // A different place from the one CreatLevelXML writes to, which lies under dataPath.
    const std::string path = Application::streamingAssetsPath() + "/levelsXML.xml";
    MappedFile file(path, Resources::maxTextBytes);
    // The file's own error is tested first, so its data is parsed only after it could be mapped.
    // If the parsing fails instead, the log line names just the path.
    if (!file.error().empty() || !doc.load_buffer(file.data(), file.size())) {
        LogError("could not read \"" + path + "\"" + (file.error().empty() ? "" : ": " + file.error()));
        return;
    }
    for (pugi::xml_node level : doc.child("levels").children("level"))
        LogInfo(std::string(level.attribute("levelIndex").value()) + level.attribute("levelContent").value());
}
