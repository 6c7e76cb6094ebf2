#pragma once

#include <string>
#include <string_view>

// UTF-8 helpers for typed and shown text. Counts are in characters (code points).
class Utf8 {
public:
    // The well-formed character starting at `at`, advancing `at` past it. A byte that does not
    // start a well-formed character yields an empty view and advances `at` by one.
    static std::string_view NextCharacter(std::string_view s, size_t& at);
    // The code point of that character, advancing `at` the same way; U+FFFD for a malformed byte.
    static char32_t NextCodePoint(std::string_view s, size_t& at);
    // Number of characters; a malformed byte counts as one.
    static size_t CharacterCount(std::string_view s);
    // Removes the last character (a malformed byte counts as one); nothing when empty.
    static void PopBack(std::string& s);
};
