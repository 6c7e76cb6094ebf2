#pragma once

#include <cstdint>

enum class DialogueState : int32_t {
    empty = 0,   // no dialogue yet
    talking = 1, // lines are being shown
    over = 2,    // the last line was dismissed
};
