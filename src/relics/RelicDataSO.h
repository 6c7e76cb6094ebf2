#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

// One authored relic kind, kept in the resource folder "RelicSOs". The choice panel deals cards
// from these; the icon row takes its pictures from them.
class RelicDataSO : public DataAsset {
public:
    // One of the fourteen relic names (see RelicManager::relicNames).
    std::string relicName;
    // Authored description; the cards show the language text instead.
    std::string relicDetail;
    std::shared_ptr<Sprite> relicSprite;
    // When any asset has it set, only such assets are offered.
    bool inTest = false;
};

// The relic data asset under its short name.
using RelicSO = RelicDataSO;
