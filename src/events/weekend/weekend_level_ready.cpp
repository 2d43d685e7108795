// As a place becomes ready, before the panels that open by themselves, the weekend brings its fog goals up to date,
// lifts its loading cover and greets the player on its map.

#include "events/weekend/activity_system_weekend.h"
#include "ui/hud/level_ready_rows.h"

namespace {

void Greet(bool) {
    ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
    weekend.RefreshWeekendFogAreaGoalsProgress();
    weekend.HideLoadingUI();
    weekend.ShowEnterDialogue();
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::BeforeAutomaticPanels, 10, Greet});

} // namespace
