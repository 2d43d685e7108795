/*
 * Splits, trims, pads, case-maps and compares UTF-8 text, taking views and returning new strings.
 * The splitting functions share Cut and differ in how they find the next separator, and Replace is
 * a split joined again with the new text. White space and letters beyond ASCII are judged by code
 * point, while separators and given trim characters are matched as bytes. Case is mapped one code
 * point at a time, so context and language play no part.
 */
#include "engine/values/strings.h"

#include "engine/values/utf.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr size_t NotFound = std::string_view::npos;

// `find` gives the position of the first separator in a text.
template <class Find>
std::vector<std::string> Cut(std::string_view text, size_t separatorSize, SplitOptions options, Find find) {
    std::vector<std::string> parts;
    while (true) {
        // The search starts afresh on what is left of the text. "a,,b" gives "a", "" and "b", or
        // just "a" and "b" with RemoveEmpty.
        const size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || options != SplitOptions::RemoveEmpty)
            parts.emplace_back(part);
        if (end == NotFound)
            return parts;
        // Reached only when a separator was found; adding to NotFound would wrap around.
        text.remove_prefix(end + separatorSize);
    }
}

enum class Case { Lower, Upper };

// ASCII, most of what is mapped (addresses, keys, names), maps as Unicode does, with no look-up: a match-3 board's
// pools lowered some thousand addresses in the frame that built it, at several hundred instructions each.
char MapAscii(char letter, Case to) {
    if (to == Case::Lower && letter >= 'A' && letter <= 'Z')
        return static_cast<char>(letter - 'A' + 'a');
    if (to == Case::Upper && letter >= 'a' && letter <= 'z')
        return static_cast<char>(letter - 'a' + 'A');
    return letter;
}

std::string MapLetters(std::string_view text, Case to) {
    const auto map = to == Case::Lower ? u_tolower : u_toupper;
    std::string mapped;
    // An estimate, not a limit: a mapped letter can need more bytes, as U+023A takes two and its
    // lower case U+2C65 three.
    mapped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // In UTF-8 a byte below 0x80 is a whole character. The cast matters where char is signed,
        // since bytes of longer characters would be negative there and pass the test.
        if (static_cast<unsigned char>(text[i]) < 0x80)
            mapped.push_back(MapAscii(text[i++], to));
        else
            AppendUtf8(mapped, static_cast<char32_t>(map(static_cast<UChar32>(NextCodePoint(text, i)))));
    }
    return mapped;
}

std::string Padding(std::string_view text, int width, char fill) {
    // The width counts UTF-16 units, so "é" padded to 3 gets two fill characters although it has
    // two bytes. Without the clamp, a text longer than the width would turn a negative count into
    // a huge size.
    return std::string(std::max(0, width - Utf16Length(text)), fill);
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    // An empty separator would be found at position 0 forever without shortening the text, so it
    // counts as not found and the text stays whole.
    return Cut(text, separator.size(), options,
               [separator](std::string_view rest) { return separator.empty() ? NotFound : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    // One byte is skipped per cut, which is why the separators must be ASCII.
    return Cut(text, 1, options, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitN(std::string_view text, char separator, int maxParts) {
    // The count drops at each search. SplitN("a:b:c", ':', 2) finds the first colon, then stops
    // looking and returns "a" and "b:c". A maximum of 1 or less gives the whole text as one part.
    return Cut(text, 1, SplitOptions::None,
               [&](std::string_view rest) { return maxParts-- > 1 ? rest.find(separator) : NotFound; });
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    // The condition has already moved i past the character it tests, so start follows only after
    // white space and stays in front of the first other character.
    for (size_t i = 0; i < text.size() && IsWhiteSpace(NextCodePoint(text, i));)
        start = i;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    // Scans forward and remembers where the last character that is not white space ended: 3 for "a
    // b  ".
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, i)))
            end = i;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is to be removed the search gives npos, and the minimum turns that into
    // the end of the text, as substr throws beyond it.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == NotFound ? 0 : last + 1));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    return Join(to, Split(text, from));
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, Case::Lower);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, Case::Upper);
}

std::string UpperFirst(std::string_view text) {
    size_t rest = 0;
    // NextCodePoint needs a position inside the text, and an empty text has none.
    if (text.empty())
        return {};
    const auto first = static_cast<UChar32>(NextCodePoint(text, rest));
    std::string mapped;
    AppendUtf8(mapped, static_cast<char32_t>(u_toupper(first)));
    return mapped.append(text.substr(rest));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Each side keeps its own position, because two cases of one letter may differ in byte
        // length.
        if (u_toupper(static_cast<UChar32>(NextCodePoint(a, i))) !=
            u_toupper(static_cast<UChar32>(NextCodePoint(b, j))))
            return false;
    }
    // If only one side has run out, it is merely a beginning of the other.
    return i == a.size() && j == b.size();
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}

int CompareCulturally(std::string_view a, std::string_view b) {
    // Made on the first call and kept for all later ones. If ICU cannot make it, the pointer stays
    // null and every comparison falls back to byte order.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getEnglish(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!collator)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    return U_SUCCESS(status) ? static_cast<int>(order) : a.compare(b);
}

} // namespace engine
