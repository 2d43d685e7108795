#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

// A list of words to keep out of names and chat, and the harmless words that hold one of them. The game and its
// cloud read the same lists and judge alike, so that a game that skips the test gains nothing.
class WordFilter {
public:
    WordFilter() = default;
    WordFilter(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed);

    // One word a line, taken in lower case; blank lines and lines that begin with '#' are skipped.
    static std::vector<std::string> ReadList(std::string_view text);

    // What the disguise search drops once digits are read as letters: all but ASCII letters, digits, spaces, hyphens.
    static constexpr std::string_view NonAlphanumeric = "[^a-zA-Z0-9 -]";
    // Lower case, the look-alike digits and "!" and "@" read as letters, then the characters above dropped.
    static std::string Reduce(std::string_view text);

    // A blocked word anywhere in the reduced text, also across the dropped characters. A text that reduces to fewer
    // than three characters, or to exactly an allowed word, passes.
    bool IsProfane(std::string_view text) const;
    // A blocked word standing alone between spaces, in any case, as it was typed.
    bool IsLimitChat(std::string_view text) const;

    const std::unordered_set<std::string>& Blocked() const { return m_blocked; }
    const std::unordered_set<std::string>& Allowed() const { return m_allowed; }

private:
    std::unordered_set<std::string> m_blocked;
    std::unordered_set<std::string> m_allowed;
};

} // namespace engine
