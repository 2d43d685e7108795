#pragma once

#include <optional>
#include <string>

// What the records need to know from the game's tables, so that they need none of the garden's headers.
// An unknown name has code 0, and an unknown code the empty name.
namespace RecordLookups {

int ObjectCode(const std::string& prefabName);
std::string ObjectName(int code);

// Nothing for a tip that is not registered.
std::optional<int> TipCode(const std::string& tipName);
std::string TipName(int code);

int BreedCode(const std::string& breedId);
std::string BreedId(int code);

// The spawn charges that a new object of this kind has; nothing when it does not spawn, or does so without end.
std::optional<int> SpawnCharges(const std::string& prefabName);

struct DeadLevelValues {
    int hp = 0;
    int revivalScore = 0;
};
std::optional<DeadLevelValues> DeadLevelOf(int level);

} // namespace RecordLookups
