#pragma once

#include <string>

// The texts of the main canvas and its panels, by text key, in the current language. They come
// from the text resource "CanvasTexts", written in the format of the game's text table: root
// "texts", one "singleText" per key with "english", "chinese" and "chineseTraditional".
class CanvasTexts {
public:
    // The text of `key` in the current language (English when that one is empty); the key
    // itself when the table has no such entry, so a missing text shows up as its key.
    static std::string Get(const std::string& key);
};
