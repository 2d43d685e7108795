#pragma once

#include "core/containers/registry.h"

// What the features do as a level, the home or an event's map becomes ready: rows that each adds from its own folder,
// at the places that the level hub's sequence gives them, and that `InLevel_UIEventHandler` runs at each stage.
namespace hud {

enum class LevelReadyStage {
    // The scheduled events have just been started for this place.
    EventsStarted,
    // Before the panels that open by themselves are queued.
    BeforeAutomaticPanels,
    // After they are.
    AfterAutomaticPanels,
};

struct LevelReadyRow {
    LevelReadyStage stage = LevelReadyStage::EventsStarted;
    int place = 0;
    void (*run)(bool atHome) = nullptr;

    auto Order() const { return std::pair(stage, place); }
};

inline bool AddLevelReady(LevelReadyRow row) {
    return Registry<LevelReadyRow>::Add(row);
}

// Runs the rows of one stage in their places.
inline void RunLevelReady(LevelReadyStage stage, bool atHome) {
    for (const LevelReadyRow& row : Registry<LevelReadyRow>::All()) {
        if (row.stage == stage)
            row.run(atHome);
    }
}

} // namespace hud
