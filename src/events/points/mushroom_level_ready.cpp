// Once the events have started for a place, the mushroom event replaces the objects left from its last run.

#include "events/points/activity_system_mushroom.h"
#include "ui/hud/level_ready_rows.h"

namespace {

void ReplaceLeftovers(bool) {
    ActivitySystem_Mushroom::Instance().ReplaceLastEventDrawnObjects();
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::EventsStarted, 30, ReplaceLeftovers});

} // namespace
