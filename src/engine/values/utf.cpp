/*
 * Converts between UTF-8, UTF-16 and UTF-32, measures and cuts text in UTF-16 units, and
 * classifies code points, all on ICU's macros and character data. NextCodePoint and AppendUtf8 do
 * the reading and writing of UTF-8 for most of the rest, and both put U+FFFD in place of what is
 * invalid.
 */
#include "engine/values/utf.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace engine {

char32_t NextCodePoint(std::string_view text, size_t& position) {
    UChar32 codePoint = 0;
    // Moves the position on by at least one byte even over malformed input, which is what lets the
    // loops built on it end.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Has to come first, since the append macro below does not check its input.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string converted;
    for (size_t i = 0; i < text.size();)
        converted += NextCodePoint(text, i);
    return converted;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string converted;
    for (const char32_t codePoint : ToUtf32(text)) {
        // ToUtf32 has already replaced anything invalid. Beyond U+FFFF a character takes two
        // units: U+1F600 becomes D83D DE00.
        if (U_IS_BMP(codePoint))
            converted += static_cast<char16_t>(codePoint);
        else
            converted += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
    }
    return converted;
}

std::string ToUtf8(std::u32string_view text) {
    std::string converted;
    for (const char32_t codePoint : text)
        AppendUtf8(converted, codePoint);
    return converted;
}

std::string ToUtf8(std::u16string_view text) {
    std::string converted;
    for (size_t i = 0; i < text.size();) {
        UChar32 codePoint = 0;
        // An unpaired surrogate comes out as itself, and AppendUtf8 then replaces it.
        U16_NEXT(text.data(), i, text.size(), codePoint);
        AppendUtf8(converted, static_cast<char32_t>(codePoint));
    }
    return converted;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        UChar32 codePoint = 0;
        // This macro reports malformed bytes as a negative value, where NextCodePoint would give
        // U+FFFD. A U+FFFD properly encoded in the text therefore still counts as valid.
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, text.size(), codePoint);
        if (codePoint < 0)
            return false;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf32(text));
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t i = 0; i < text.size();)
        length += U16_LENGTH(NextCodePoint(text, i));
    return length;
}

std::string Utf16Prefix(std::string_view text, int length) {
    size_t end = 0;
    // The end moves up only after a character has fitted, so a break leaves it in front of the one
    // that did not. "a😀" cut to 2 units gives "a", as the emoji needs two and one is left.
    for (size_t i = 0; i < text.size(); end = i) {
        const int units = U16_LENGTH(NextCodePoint(text, i));
        if (units > length)
            break;
        length -= units;
    }
    return std::string(text.substr(0, end));
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool IsPunctuation(char32_t codePoint) {
    return u_ispunct(static_cast<UChar32>(codePoint));
}

} // namespace engine
