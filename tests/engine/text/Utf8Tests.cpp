/*
 * Checks reading, counting and deleting text by UTF-8 character, on well-formed and malformed
 * bytes. The rule behind the cases is that a malformed sequence is consumed one byte at a time, so
 * reading moves on and picks up the next good character.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits a string the way the text input reads it; malformed bytes show as "?".
std::vector<std::string> Characters(std::string_view s)
{
    std::vector<std::string> out;
    // NextCharacter advances `at` itself, so the loop has no step; an empty view marks a malformed
    // byte.
    for (size_t at = 0; at < s.size();) {
        std::string_view c = Utf8::NextCharacter(s, at);
        out.emplace_back(c.empty() ? std::string("?") : std::string(c));
    }
    return out;
}

TEST(Utf8Test, WellFormedCharactersAreReadWholeAndMalformedBytesOneByOne)
{
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> expected;
    };
    // Some literals are split, as in "\x80" "a", because a hex escape would otherwise swallow the
    // following letter as another digit.
    const std::vector<Case> cases = {
        {"ascii and chinese", "a中b", {"a", "中", "b"}},
        {"four-byte character", "\xF0\x9F\x92\x8E!", {"\xF0\x9F\x92\x8E", "!"}},
        {"stray continuation", "\x80" "a", {"?", "a"}},
        {"overlong two-byte", "\xC0\x80", {"?", "?"}},
        {"overlong three-byte", "\xE0\x80\x80", {"?", "?", "?"}},
        {"surrogate", "\xED\xA0\x80", {"?", "?", "?"}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {"?", "?", "?", "?"}},
        {"truncated at the end", "a\xE4\xB8", {"a", "?", "?"}},
        {"broken continuation", "\xE4" "a\xB8", {"?", "a", "?"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Characters(c.input), c.expected) << c.name;
}

TEST(Utf8Test, CodePointsOfEveryLengthAndAReplacementForEachMalformedByte)
{
    // \xE4 announces three bytes but "b" follows, so it gives one replacement and "b" is still
    // read. The last four bytes lie beyond U+10FFFF and give four.
    const std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x92\x8E\xC0\x80\xE4" "b\xF4\x90\x80\x80";
    std::vector<char32_t> points;
    for (size_t at = 0; at < s.size();)
        points.push_back(Utf8::NextCodePoint(s, at));
    const std::vector<char32_t> expected = {U'a', U'\u00E9', U'\u4E2D', U'\U0001F48E', U'\uFFFD', U'\uFFFD',
                                            U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD', U'\uFFFD', U'\uFFFD'};
    EXPECT_EQ(points, expected);
}

TEST(Utf8Test, CountAndPopBackWorkInCharacters)
{
    EXPECT_EQ(Utf8::CharacterCount("金矿ab"), 4u);
    EXPECT_EQ(Utf8::CharacterCount("a\xFF"), 2u);
    // The steps remove four bytes, then three, then the single malformed byte, then "a". Popping
    // an empty string leaves it empty.
    std::string s = "a\xFF" "金\xF0\x9F\x92\x8E";
    std::vector<std::string> steps;
    while (!s.empty()) {
        Utf8::PopBack(s);
        steps.push_back(s);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"a\xFF" "金", "a\xFF", "a", ""}));
    Utf8::PopBack(s);
    EXPECT_EQ(s, "");
}

}
