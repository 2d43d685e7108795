#pragma once

#include "engine/values/format.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SplitOptions { None, RemoveEmpty };

// Cuts at every separator, so n separators give n + 1 parts and the empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Cuts at any one of the characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);
// At most `maxParts` parts; the last keeps the rest of the text.
std::vector<std::string> SplitN(std::string_view text, char separator, int maxParts);

// The items as ToText writes them, with the separator between them.
template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string joined;
    std::string_view between;
    for (const auto& item : items) {
        joined.append(between).append(ToText(item));
        between = separator;
    }
    return joined;
}

// These remove Unicode white space, or the given ASCII characters.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

// Replaces every occurrence, left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// Case is mapped letter by letter, the same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// The first letter in upper case and the rest as it is: a word that stands in a sentence, made to start a title.
std::string UpperFirst(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// Compares as an English reader sorts words (letters before case, "a" < "B" < "b"), not byte by byte: below, at or
// above zero as `a` sorts before, with or after `b`.
int CompareCulturally(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
inline bool Contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

} // namespace engine
