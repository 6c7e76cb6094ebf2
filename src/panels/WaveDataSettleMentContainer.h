#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

// One row of the settlement: the wave's number, one icon per monster it sent, the gold paid
// for kills and the gold and diamonds the robots mined.
class WaveDataSettleMentContainer : public ComponentOf<WaveDataSettleMentContainer> {
public:
    // Icons stand this far apart, in one line from the icon template to the right.
    static constexpr float iconStep = 20;

    std::vector<std::shared_ptr<Sprite>> monsterSpriteList;
    int32_t diamondFromMineCount = 0;
    int32_t goldFromMineCount = 0;
    int32_t goldFromMonsterCount = 0;
    int32_t waveIndex = 0;

    Handle<Image> monsterIconPrefab;
    Handle<Text> diamondFromMineCountText;
    Handle<Text> goldFromMindCountText;
    Handle<Text> goldFromMonsterCountText;
    Handle<Text> waveIndexText;
    // Width that the icon line may take; a longer line shrinks to fit it.
    float iconLineWidth = 400;

    void AddMonsterSprite(std::shared_ptr<Sprite> sprite);
    // Writes the four counts as decimal numbers.
    void UpdateTexts();
    // One copy of the icon template per sprite, iconStep apart.
    void UpdateMonsterSpriters();
};
