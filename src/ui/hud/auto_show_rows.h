#pragma once

#include "core/containers/registry.h"
#include "engine/prelude.h"

class CommonUISystem;

// The panels that open at home without being asked for are a table of steps: each feature adds its own step from its
// own folder, at the place that the table gives it, and `CommonUISystem::AutoShowActivityUI` runs them in order. A
// step only queues, through the HUD's `QueueOnce` or the UI system's wait-show queue; it never opens a panel itself.
namespace hud {

struct AutoShowRow {
    int place = 0;
    // Runs only once the tutorial of entering a level has started.
    bool afterEnteringLevel = false;
    void (*queue)(CommonUISystem& hud) = nullptr;
};

// In a feature's own source file: `[[maybe_unused]] static const bool kStep = hud::AddAutoShow({...});`.
inline bool AddAutoShow(AutoShowRow row) {
    return Registry<AutoShowRow>::Add(row);
}

// The scheduled events start one after the other, in the places that they register, when
// `CommonUISystem::InitRemoteActivity` runs. A start ends once its event has no download running.
struct EventStartRow {
    int place = 0;
    Task<> (*start)() = nullptr;
};

inline bool AddEventStart(EventStartRow row) {
    return Registry<EventStartRow>::Add(row);
}

} // namespace hud
