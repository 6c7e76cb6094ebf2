#pragma once

#include <string>

// Where a dialogue line's content becomes the text on screen. Every line goes through Resolve.
class DialogueText {
public:
    // The text of `content` in the current language when `content` is a key of the text
    // table, else `content` itself.
    static std::string Resolve(const std::string& content);
};
