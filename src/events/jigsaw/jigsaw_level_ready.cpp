// Once the events have started for a place, the jigsaw recounts its tasks of healed land and owned objects, before
// the event shop does the same.

#include "events/jigsaw/activity_system_jigsaw.h"
#include "platform/storage/save_utils.h"
#include "ui/hud/level_ready_rows.h"

namespace {

// What they count is the board as it stands, and is stored with it.
void RecountTasks(bool) {
    const SaveUtils::WithNextSave kept;
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    jigsaw.TaskCheck_HaveHealedLandTotal();
    jigsaw.TaskCheck_RefreshHaveObjectGoals();
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::EventsStarted, 10, RecountTasks});

} // namespace
