#pragma once

#include "panels/Dialogue.h"
#include "engine/assets/DataAsset.h"

#include <cstdint>
#include <vector>

// One authored conversation. The groups of a theme live in the store's folder
// "Dialogues/<theme>"; a theme plays one of them, chosen at random.
class DialogueGroupSO : public DataAsset {
public:
    // Authored; the game does not read it.
    int32_t appearTime = 0;
    // The lines in playing order.
    std::vector<dialogue> dialogues;
};
