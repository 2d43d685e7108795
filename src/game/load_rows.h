#pragma once

#include "core/containers/registry.h"

#include <tuple>

// What the features start as the game loads: rows that each feature adds from its own folder to a step of the first
// load (load_steps.cpp) or of the reload that follows a restored save (game_load.cpp). A step runs its own work, then
// its rows in the order of their places.
namespace load_rows {

enum class Sequence { Load, Reload };

struct LoadRow {
    Sequence sequence = Sequence::Load;
    // The number of the step, counted from 1 as the step tables count them.
    int step = 0;
    int place = 0;
    void (*run)() = nullptr;

    auto Order() const { return std::tuple(sequence, step, place); }
};

// The steps that features add to.
constexpr int kTablesStep = 24;         // of the load: a step with no work of the game's own, for a table to read
constexpr int kPlayerGameDataStep = 26; // of the load: the player's game data is restored
constexpr int kEventsStep = 37;         // of the load: the events, and the daily features
constexpr int kAfterEventsStep = 38;    // of the load
constexpr int kDailyQuestStep = 8;      // of the reload: the ship's daily quest is restored
constexpr int kLevelsAndGoalsStep = 9;  // of the reload: the levels and their goals are restored
constexpr int kCreaturesStep = 10;      // of the reload: the creatures are restored
constexpr int kChestRoomStep = 12;      // of the reload: a step with no work of the game's own
constexpr int kFeaturesStep = 20;       // of the reload, its last

inline bool Add(LoadRow row) {
    return Registry<LoadRow>::Add(row);
}

inline void Run(Sequence sequence, int step) {
    for (const LoadRow& row : Registry<LoadRow>::All()) {
        if (row.sequence == sequence && row.step == step)
            row.run();
    }
}

} // namespace load_rows
