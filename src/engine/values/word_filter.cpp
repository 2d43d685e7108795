/*
 * Looks texts up in a set of blocked words in two ways. IsProfane reduces the text to plain
 * letters, spaces and hyphens and tries every stretch of it, so it finds words inside others;
 * IsLimitChat only looks up whole words between spaces, lowered but not reduced. Both compare
 * lower-case text exactly, and the constructor takes its words as given, so they need the lower
 * case that ReadList produces.
 */
#include "engine/values/word_filter.h"

#include "engine/values/strings.h"

#include <algorithm>

namespace engine {

WordFilter::WordFilter(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed)
    : m_blocked(blocked.begin(), blocked.end()), m_allowed(allowed.begin(), allowed.end()) {}

std::vector<std::string> WordFilter::ReadList(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string& line : Split(text, '\n')) {
        const std::string word = Trim(line);
        // Trimming comes first, so an indented # line is skipped too and a carriage return at the
        // line's end is dropped.
        if (!word.empty() && !word.starts_with('#'))
            words.push_back(ToLower(word));
    }
    return words;
}

std::string WordFilter::Reduce(std::string_view text) {
    static constexpr std::string_view From = "!@0123456789";
    static constexpr std::string_view To = "iaoizeastbgg";
    // Byte by byte: every byte of a character beyond ASCII is dropped with it, as the pattern drops the character.
    const auto kept = [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == ' ' || character == '-';
    };
    std::string reduced;
    for (char character : ToLower(text)) {
        // Look-alikes are swapped before the filter below, which would drop "!" and "@". "H3ll0"
        // becomes "hello".
        if (const auto at = From.find(character); at != std::string_view::npos)
            character = To[at];
        if (kept(character))
            reduced += character;
    }
    return reduced;
}

bool WordFilter::IsProfane(std::string_view text) const {
    const std::string reduced = Reduce(text);
    // An allowed entry excuses only a text that equals it as a whole after reduction, not one that
    // contains it.
    if (reduced.size() < 3 || m_allowed.contains(reduced))
        return false;
    // Tries n(n - 1)/2 stretches for n characters, 45 for ten, so the cost grows with the square
    // of the length. Stretches start at two characters, so a one-letter entry never matches here.
    for (std::size_t start = 0; start + 1 < reduced.size(); ++start) {
        for (std::size_t length = 2; start + length <= reduced.size(); ++length) {
            if (m_blocked.contains(reduced.substr(start, length)))
                return true;
        }
    }
    return false;
}

bool WordFilter::IsLimitChat(std::string_view text) const {
    if (text.empty())
        return false;
    return std::ranges::any_of(Split(ToLower(text), ' '),
                               [this](const std::string& word) { return m_blocked.contains(word); });
}

} // namespace engine
