#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text is UTF-8 everywhere. Whatever is not valid in the source encoding converts to U+FFFD.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Reads the code point at `position`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);

// Length limits on names and messages count UTF-16 code units.
int Utf16Length(std::string_view text);
// The longest beginning of at most `length` code units that cuts no character in two.
std::string Utf16Prefix(std::string_view text, int length);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsPunctuation(char32_t codePoint);

} // namespace engine
