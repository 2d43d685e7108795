#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace cloud {

// The name and chat filter that the game applies too, so that a game that skips it gains nothing.
class WordFilter {
public:
    WordFilter(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed);

    // A blocked word anywhere in the text once disguises are undone: digits read as the letters they resemble, and
    // everything but ASCII letters, digits, spaces and hyphens dropped. A text that reduces to an allowed word passes.
    bool IsProfane(std::string_view text) const;
    // A blocked word standing alone between spaces, in any case.
    bool IsLimitChat(std::string_view text) const;

    static std::string Reduce(std::string_view text);

private:
    std::unordered_set<std::string> m_blocked;
    std::unordered_set<std::string> m_allowed;
};

// Camp names: 1 to 16 UTF-16 units, not blank, no control characters, and clean.
bool IsAcceptableName(const WordFilter& filter, std::string_view name);
constexpr int MaxNameLength = 16;

// A picture key that the game has: "Profile_picture_N". Anything else becomes the default, so that no player's text
// reaches another's game as an address.
std::string PictureOrDefault(std::string_view key);
constexpr std::string_view DefaultPicture = "Profile_picture_1";

} // namespace cloud
