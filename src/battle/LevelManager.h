#pragma once

#include "battle/LevelFileReader.h"
#include "battle/MonsterLevel.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
}

// Reads the waves of a round from the level file: one `level` element per wave index, with up to
// three alternative content strings ("levelContent", "levelContent2", "levelContent3"). The column
// in use is chosen per round. A content string lists groups "name_count_spawnWay" joined by ",".
class LevelManager : public ComponentOf<LevelManager> {
public:
    static inline LevelManager* instance = nullptr;

    // Attribute that holds the content in use: "levelContent", "levelContent2" or "levelContent3".
    std::string levelContentName = "levelContent";
    // When set, every new round (and every reset of the waves) draws the column at random.
    bool randomLevelContent = false;
    // Text resource of the level file; tests point it at a fixture.
    std::string levelResourceName = "levelsXML";

    LevelManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChooseLevelContent();
    // The content string of wave `_levelIndex` in the column in use, or none when the file holds
    // no `level` element with that index (matched as text: "03" is never wave 3).
    std::optional<std::string> GetCurrentLevelContent(int _levelIndex) const;
    // The groups of wave `levelIndex` (see LevelFileReader::Parse); authoring errors are logged
    // once per file and entry.
    MonsterLevel ParseMonsterLevel(int levelIndex) const;

    // Authoring: writes a skeleton level file of ten waves to "/Jsons/levelsXML.xml".
    void CreatLevelXML();
    // A new authoring document: the XML declaration and the root element "levels", returned.
    static pugi::xml_node StartLevelsDocument(pugi::xml_document& doc);
    // Writes `xmlDoc` to the application's data folder followed by `assetPath`.
    static void SaveXML(const std::string& assetPath, const pugi::xml_document& xmlDoc);
    // Test: logs levelIndex and levelContent of every wave of the streaming-assets copy.
    void ReadLevelXML();

private:
    // Remembers which authoring errors were logged already, so it changes on const reads.
    mutable LevelFileReader reader;
};
