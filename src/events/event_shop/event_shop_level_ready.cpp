// Once the events have started for a place, the event shop recounts its tasks of healed land and owned objects.

#include "events/event_shop/activity_system_event_shop.h"
#include "platform/storage/save_utils.h"
#include "ui/hud/level_ready_rows.h"

namespace {

// What they count is the board as it stands, and is stored with it.
void RecountTasks(bool) {
    const SaveUtils::WithNextSave kept;
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    shop.TaskCheck_HaveHealedLandTotal();
    shop.TaskCheck_RefreshHaveObjectGoals();
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::EventsStarted, 20, RecountTasks});

} // namespace
