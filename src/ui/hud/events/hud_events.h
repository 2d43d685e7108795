#pragma once

#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/mushroom/activity_system_mushroom.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/weekend/activity_system_weekend.h"

class HudEventEntry;
class UIPanel_MainPanel;
class UIPanelDataBase;

// The live events, as the HUD sees them.
namespace hud {

template <class System>
bool IsPlaying(const System& event) {
    return event.ActivityState_ == ActivityState::Playing;
}

// Playing, with its downloaded assets at hand.
template <class System>
bool IsLive(const System& event) {
    return IsPlaying(event) && event.remoteAssetState == RemoteAssetState::Ready;
}

enum class PackOwner { Treasure, GrapeHarvest, Mushroom, Jigsaw, EventShop };

// A pack that an event offers for a while: its button, and the event's operations for it.
struct EventPack {
    PackOwner owner;
    Ref<HudEventEntry> UIPanel_MainPanel::* button;
    std::function<bool(engine::DateTimeOffset& end)> canShow;
    std::function<bool()> canAutoShow;
    std::function<bool(Shared<UIPanelDataBase>& panel)> tryGetPanel;
    std::function<void()> saveAutoShow;
};

// Those of each event in the order in which they offer themselves.
const std::vector<EventPack>& EventPacks();
std::vector<EventPack> PacksOf(PackOwner owner);

} // namespace hud
