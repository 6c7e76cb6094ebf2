/*
 * Writes a skeleton level file of ten numbered levels and logs the contents of such a file. Both
 * use the same path under the data folder, and LevelManager supplies the document's root and the
 * saving.
 */
#include "battle/MonsterLevelsXML.h"

#include "battle/LevelManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

namespace {
constexpr const char* filePath = "/Jsons/LevelsXML.xml";
}

void MonsterLevelsXML::CreatLevelsXML()
{
    pugi::xml_document doc;
    pugi::xml_node levels = LevelManager::StartLevelsDocument(doc);
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node level = levels.append_child("level");
        const std::string n = std::to_string(i);
        level.append_child("index").text() = n.c_str();
        // Placeholder text: level 3 gets "a_3b_3".
        level.append_child("detail").text() = ("a_" + n + "b_" + n).c_str();
    }
    SaveXML(filePath, doc);
}

void MonsterLevelsXML::ReadLevels()
{
    pugi::xml_document doc;
    const std::string path = Application::dataPath() + filePath;
    // The load result counts as false both for an unreadable file and for malformed XML.
    if (!doc.load_file(path.c_str())) {
        LogError("could not read \"" + path + "\"");
        return;
    }
    // Without a "levels" root pugixml returns an empty node, and the loop does nothing.
    for (pugi::xml_node level : doc.child("levels").children("level")) {
        for (pugi::xml_node element : level.children()) {
            if (element.type() == pugi::node_element)
                LogInfo(std::string(element.name()) + "   " + element.text().get());
        }
    }
}

void MonsterLevelsXML::SaveXML(const std::string& assetPath, const pugi::xml_document& xDoc)
{
    LevelManager::SaveXML(assetPath, xDoc);
}
