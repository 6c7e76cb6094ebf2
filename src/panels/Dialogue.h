#pragma once

#include <string>

// One line of a conversation: who says it ("commander" or "assistant") and what. The content is
// a key of the text table when the table has it, the literal text otherwise.
struct dialogue {
    std::string characterName;
    std::string content;
};
