#pragma once

#include "engine/core/Component.h"

#include <string>

namespace pugi {
class xml_document;
}

// Test tool for another shape of level file (`level` elements with `index` and `detail`
// children); the game never uses it.
class MonsterLevelsXML : public ComponentOf<MonsterLevelsXML> {
public:
    void CreatLevelsXML();
    void ReadLevels();
    static void SaveXML(const std::string& assetPath, const pugi::xml_document& xDoc);
};
