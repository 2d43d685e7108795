// The grape harvest's entry on the main panel, and its panels that open by themselves.

#include "events/points/activity_system_grape_harvest.h"
#include "events/points/points_hud_entry.h"
#include "ui/hud/auto_show_rows.h"

namespace {

class GrapeHarvestHudEntry : public PointsHudEntry {
protected:
    PointsActivity& Event() const override { return ActivitySystem_GrapeHarvest::Instance(); }
};

// While it runs, the last points gained fly to its button before any pack is offered.
void QueuePanels(CommonUISystem& hud) {
    ActivitySystem_GrapeHarvest& grapes = ActivitySystem_GrapeHarvest::Instance();
    PointsHudEntry::QueuePanels(hud, "ActivitySystem_GrapeHarvest.GrapeHarvestState", grapes,
                                [&grapes] { grapes.AutoClaimReward(); });
}

[[maybe_unused]] const bool kStart = hud::AddEventStart({2, event_hud::StartPointsEvent<ActivitySystem_GrapeHarvest>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({43, true, QueuePanels});

} // namespace

REGISTER_HUD_ENTRY(GrapeHarvestHudEntry,
                   {.button = "grapeHarvestRoot", .place = 20, .tick = hud::Tick::WithEvents, .tickPlace = 20});
