// The mushroom event's entry on the main panel, and its panels that open by themselves.

#include "events/points/activity_system_mushroom.h"
#include "events/points/points_hud_entry.h"
#include "ui/hud/auto_show_rows.h"

namespace {

class MushroomHudEntry : public PointsHudEntry {
protected:
    PointsActivity& Event() const override { return ActivitySystem_Mushroom::Instance(); }
};

void QueuePanels(CommonUISystem& hud) {
    PointsHudEntry::QueuePanels(hud, "ActivitySystem_Mushroom.MushroomState", ActivitySystem_Mushroom::Instance());
}

[[maybe_unused]] const bool kStart = hud::AddEventStart({3, event_hud::StartPointsEvent<ActivitySystem_Mushroom>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({44, true, QueuePanels});

} // namespace

REGISTER_HUD_ENTRY(MushroomHudEntry,
                   {.button = "mushroomRoot", .place = 30, .tick = hud::Tick::WithEvents, .tickPlace = 30});
