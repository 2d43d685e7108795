/*
 * Connects a points event to its entry on the HUD. The static PacksOf turns the event's numbered
 * packs into callbacks, which the showing, wiring, countdown and queueing code all use, so the
 * event's own methods decide each offer. The entry's ring, tap and countdown depend on the event
 * being in play.
 */
#include "events/points/points_hud_entry.h"

#include "events/points/points_activity.h"
#include "game/game.h"
#include "ui/hud/hud_parts.h"

using namespace event_hud;

void PointsHudEntry::Describe(Fields& fields) {
    fields.Add("packs", m_packs);
}

std::vector<PackOffer> PointsHudEntry::PacksOf(PointsActivity& event) {
    std::vector<PackOffer> packs;
    for (int pack = 1; pack <= event.PackCount(); ++pack) {
        // The number is captured by value, as the loop changes it, but the event by reference, so
        // the event must outlive the offers.
        packs.push_back({
            [&event, pack](engine::DateTimeOffset& end) { return event.CanShowExtraPack(pack, end); },
            [&event, pack] { return event.CanAutoShow_ExtraPack(pack); },
            [&event, pack](Shared<UIPanelDataBase>& panel) { return event.TryGetShowExtraPack(pack, panel); },
            [&event, pack] { event.SaveExtraPack_AutoShow(pack); },
        });
    }
    return packs;
}

void PointsHudEntry::ShowOrHide(bool mayShow) {
    const PointsActivity& event = Event();
    ShowEntry(GetComponent<HudEventEntry>(), mayShow && Game::InAHomeArea() && event.IsUnlock() && IsPlaying(event),
              event.ActivityConfig.EventIconName);
    // Outside the conditions above, so that the packs don't depend on the ring being shown.
    ShowPacks(m_packs, PacksOf(Event()));
}

void PointsHudEntry::Refresh() {
    RefreshTierBar(GetComponent<HudEventEntry>(), Event());
}

void PointsHudEntry::EverySecond() {
    PointsActivity& event = Event();
    // Must come before the playing test: until InitSystem works the state out again, a run that
    // has just started doesn't count as playing, and the return below would skip it.
    if (event.HasRunStartedSince())
        event.InitSystem();
    if (!IsPlaying(event))
        return;
    WriteCountdowns(event.openEvent, {GetComponent<HudEventEntry>()});
    WritePackCountdowns(m_packs, PacksOf(event));
}

void PointsHudEntry::Tap() {
    if (const PointsActivity& event = Event(); IsPlaying(event))
        hud::OpenPopup(event.ActivityConfig.playUI);
}

void PointsHudEntry::Wire() {
    WirePacks(*this, m_packs, PacksOf(Event()));
}

void PointsHudEntry::QueuePanels(CommonUISystem& hud, const std::string& keyPrefix, PointsActivity& event,
                                 const std::function<void()>& beforePacks) {
    if (!event.IsUnlock())
        return;
    QueuePreviewOrLastReward(hud, keyPrefix, event.ActivityState_, event.ActivityConfig.showLastUI,
                             event.ActivityConfig.previewUI);
    if (!IsPlaying(event))
        return;
    // An empty std::function throws when called, and the default argument is empty.
    if (beforePacks)
        beforePacks();
    OfferPacks(PacksOf(event));
}
