#pragma once

#include <string>

namespace cloud {

// 32 random hexadecimal digits from the system's source, which no seed of the game's can repeat.
std::string NewId();

// A player's short public code: eight letters and digits that cannot be taken for one another when read aloud.
std::string NewTag();

} // namespace cloud
