#pragma once

#include "engine/values/word_filter.h"

#include <string>
#include <string_view>

namespace cloud {

// The game's own word lists in its content folder, which the service reads unless it is given others.
constexpr std::string_view BlockedWordsFile = "words/blocked.txt";
constexpr std::string_view AllowedWordsFile = "words/allowed.txt";

// Camp names: 1 to 16 UTF-16 units, not blank, no control characters, and clean.
bool IsAcceptableName(const engine::WordFilter& filter, std::string_view name);
constexpr int MaxNameLength = 16;

// A picture key that the game has: "Profile_picture_N". Anything else becomes the default, so that no player's text
// reaches another's game as an address.
std::string PictureOrDefault(std::string_view key);
constexpr std::string_view DefaultPicture = "Profile_picture_1";

} // namespace cloud
