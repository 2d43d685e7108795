// The treasure hunt's entry on the main panel, and its panels that open by themselves.

#include "events/points/activity_system_find_treasure.h"
#include "events/points/points_hud_entry.h"
#include "ui/hud/auto_show_rows.h"

namespace {

class FindTreasureHudEntry : public PointsHudEntry {
protected:
    // Ties the shared entry behaviour of PointsHudEntry to this event; the rest is inherited.
    PointsActivity& Event() const override { return ActivitySystem_FindTreasure::Instance(); }
};

void QueuePanels(CommonUISystem& hud) {
    PointsHudEntry::QueuePanels(hud, "ActivitySystem_FindTreasure.PointActivityState",
                                ActivitySystem_FindTreasure::Instance());
}

// Both constants exist for their initialisers, which register the event's start and its panel
// queue before any HUD code asks for them.
[[maybe_unused]] const bool kStart = hud::AddEventStart({1, event_hud::StartPointsEvent<ActivitySystem_FindTreasure>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({42, true, QueuePanels});

} // namespace

// The button name must stay equal to the one FlyToFindTreasure looks up, or its flight finds no
// target.
REGISTER_HUD_ENTRY(FindTreasureHudEntry,
                   {.button = "matchRushRoot", .place = 10, .tick = hud::Tick::WithEvents, .tickPlace = 10});
