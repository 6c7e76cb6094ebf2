#pragma once

#include <string>

// A text resource (the level file, the text table).
class TextAsset {
public:
    std::string path;
    std::string text;
};
