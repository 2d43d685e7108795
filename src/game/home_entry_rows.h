#pragma once

#include "core/containers/registry.h"
#include "engine/prelude.h"

#include <utility>

// What the features do as the player enters the home, each awaited in turn: rows that each adds from its own folder
// to a stage of `Game::EnterHome`, which runs them in the order of their places.
namespace home_entry_rows {

enum class Stage {
    // Once the home's goals are counted, before the timed shop's refresh is set.
    Entered,
    // After the ship's daily quests have heard of the entry.
    AfterShipQuests,
};

struct HomeEntryRow {
    Stage stage = Stage::Entered;
    int place = 0;
    // `hasShip`: the ship's pass has started.
    Task<> (*enter)(bool hasShip) = nullptr;

    auto Order() const { return std::pair(stage, place); }
};

inline bool Add(HomeEntryRow row) {
    return Registry<HomeEntryRow>::Add(row);
}

} // namespace home_entry_rows
