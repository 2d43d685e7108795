#pragma once

#include "engine/values/date_time.h"

#include <string>
#include <unordered_map>

// Keeps a cascade or a shower of coins from starting one clip many times in a moment.
class StartLimiter {
public:
    enum class Situation { LevelFinale, Match3, Elsewhere };

    // A refusal does not count as a start.
    bool TryStart(const std::string& clipName, Situation situation);

private:
    std::unordered_map<std::string, engine::DateTime> lastShowTimeDict;
};
