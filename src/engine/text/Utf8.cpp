/*
 * Walks UTF-8 text one character at a time, keeping the position in the caller's index. One
 * decoder decides where a character ends, and decoding, counting and removing the last character
 * go through it, so they agree on malformed input. Nothing is kept between calls.
 */
#include "engine/text/Utf8.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}

// The caller keeps `at` below s.size(), as the lead byte is read unchecked.
std::string_view Utf8::NextCharacter(std::string_view s, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    size_t length = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values
    // above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // A character cut off by the end of the text fails here, before its later bytes are read: a
    // final E2 82 gives two empty views, one per byte.
    bool wellFormed = length > 0 && at + length <= s.size();
    if (wellFormed && length > 1)
        wellFormed = byte(at + 1) >= low && byte(at + 1) <= high;
    for (size_t i = 2; wellFormed && i < length; ++i)
        wellFormed = IsContinuation(byte(at + i));
    if (!wellFormed) {
        ++at;
        return {};
    }
    std::string_view character = s.substr(at, length);
    at += length;
    return character;
}

char32_t Utf8::NextCodePoint(std::string_view s, size_t& at)
{
    const std::string_view c = NextCharacter(s, at);
    if (c.empty())
        return U'\uFFFD';
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    // E2 82 AC gives 0x2000 | 0x80 | 0x2C, which is U+20AC.
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

size_t Utf8::CharacterCount(std::string_view s)
{
    size_t count = 0;
    for (size_t at = 0; at < s.size(); ++count)
        NextCharacter(s, at);
    return count;
}

void Utf8::PopBack(std::string& s)
{
    // For empty text this stays 0, and erasing from 0 changes nothing.
    size_t last = 0;
    for (size_t at = 0; at < s.size();) {
        last = at;
        NextCharacter(s, at);
    }
    s.erase(last);
}
