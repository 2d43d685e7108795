#pragma once

#include <string>
#include <string_view>

// Compiles the compact source form of a match-3 level (docs/match3-levels.md) into the game's JSON.
namespace level_source {

struct CompiledLevel {
    std::string level; // The level's record for the level list, without seeds.
    std::string seeds; // The level's seed file.
};

// Throws std::runtime_error, naming the line, when the source is malformed.
CompiledLevel Compile(int id, std::string_view source);

} // namespace level_source
