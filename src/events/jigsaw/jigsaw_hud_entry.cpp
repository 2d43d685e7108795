// The jigsaw's entries on the main panel: its picture, its tasks and the five packs that it offers; and those packs
// among the panels that open by themselves.

#include "events/hud/event_hud.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "game/game.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

using namespace event_hud;

namespace {

using Jigsaw = ActivitySystem_Jigsaw;

// One list serves wiring, showing, countdowns and the queue of panels that open by themselves, so
// a pack added here reaches all four. Each offer names four methods of the event: whether the pack
// can show, whether it may open by itself, the attempt to show it, and the saving of its
// auto-show.
const std::vector<PackOffer>& Packs() {
    static const std::vector<PackOffer> packs{
        Offer<Jigsaw>(&Jigsaw::CanShowPayPack, &Jigsaw::CanAutoShow_ExtraPayPack, &Jigsaw::TryGetShowExtraPayPack,
                      &Jigsaw::SaveExtraPayPack_AutoShow),
        Offer<Jigsaw>(&Jigsaw::CanShowGemsPack, &Jigsaw::CanAutoShow_ExtraGemsPack, &Jigsaw::TryGetShowExtraGemsPack,
                      &Jigsaw::SaveExtraGemsPack_AutoShow),
        Offer<Jigsaw>(&Jigsaw::CanShowCyclePack, &Jigsaw::CanAutoShow_ExtraCyclePack, &Jigsaw::TryGetShowExtraCyclePack,
                      &Jigsaw::SaveExtraCyclePack_AutoShow),
        Offer<Jigsaw>(&Jigsaw::CanShowPayPack2, &Jigsaw::CanAutoShow_ExtraPayPack2, &Jigsaw::TryGetShowExtraPayPack2,
                      &Jigsaw::SaveExtraPayPack2_AutoShow),
        Offer<Jigsaw>(&Jigsaw::CanShowThreeAddOnePack, &Jigsaw::CanAutoShow_ThreeAddOnePack,
                      &Jigsaw::TryGetShowThreeAddOnePack, &Jigsaw::SaveThreeAddOnePack_AutoShow),
    };
    return packs;
}

// The run is checked again at the tap, because EverySecond leaves the entries as they stand once
// the event is no longer live, and a button can then still be on the screen.
template <class System>
void OpenIfLive(const System& event, const std::string& panel) {
    if (IsLive(event))
        hud::OpenPopup(panel);
}

// The picture, which lays out the tasks' entry and the packs too.
class JigsawHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override {
        fields.Add("tasks", m_tasks);
        fields.Add("packs", m_packs);
    }

    // The picture and the tasks' entry share one condition: the caller allows it, the player is in
    // a home area, and the event is unlocked and live. The packs do not take `shown`; ShowPacks
    // goes by their own offers.
    void ShowOrHide(bool mayShow) override {
        const Jigsaw& jigsaw = Jigsaw::Instance();
        const bool shown = mayShow && Game::InAHomeArea() && jigsaw.IsUnlock() && IsLive(jigsaw);
        hud::Show(Object(), shown);
        hud::Show(m_tasks, shown);
        ShowPacks(m_packs, Packs());
    }

    void Refresh() override {
        if (Jigsaw::Instance().IsUnlock())
            RefreshStepBar(GetComponent<HudEventEntry>(), &Jigsaw::CanClaim, &Jigsaw::CanUnlock);
    }

    // Showing comes before the countdowns, so a pack that opens in this second gets its time at
    // once. The tasks' entry is written here too, from the same run, which keeps both clocks
    // equal.
    void EverySecond() override {
        const Jigsaw& jigsaw = Jigsaw::Instance();
        if (!IsLive(jigsaw))
            return;
        WriteCountdowns(jigsaw.openEvent, {GetComponent<HudEventEntry>(), m_tasks});
        // Its packs open and close by the day of the run.
        ShowPacks(m_packs, Packs());
        WritePackCountdowns(m_packs, Packs());
    }

    void Tap() override {
        const Jigsaw& jigsaw = Jigsaw::Instance();
        OpenIfLive(jigsaw, jigsaw.Config_Jigsaw.UIPanel_Jigsaw);
    }

protected:
    void Wire() override { WirePacks(*this, m_packs, Packs()); }

private:
    Entry m_tasks;
    std::vector<Entry> m_packs;
};

// The bar of its tasks' points.
class JigsawTaskHudEntry : public HudEntry {
public:
    void ShowOrHide(bool) override {} // the picture's entry lays it out
    // The same bar as the picture's, fed by the task track's two questions: whether a point reward
    // or a task can be claimed.
    void Refresh() override {
        RefreshStepBar(GetComponent<HudEventEntry>(), &Jigsaw::CanClaimJigsawTask_PointsReward,
                       &Jigsaw::CanClaimJigsawTask_Task);
    }

    void Tap() override { OpenIfLive(Jigsaw::Instance(), "UIPanel_JigsawTask"); }
};

// Packs are queued only for an unlocked, live event. Unlike ShowOrHide, this does not ask whether
// the player is in a home area.
void QueuePacks(CommonUISystem&) {
    if (const Jigsaw& jigsaw = Jigsaw::Instance(); jigsaw.IsUnlock() && IsLive(jigsaw))
        OfferPacks(Packs());
}

// The registration happens while these constants are initialised; their values are not read
// afterwards, hence the maybe_unused.
[[maybe_unused]] const bool kStart = hud::AddEventStart({5, StartRemoteEvent<Jigsaw>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({46, true, QueuePacks});

} // namespace

REGISTER_HUD_ENTRY(JigsawHudEntry,
                   {.button = "jigsawRoot", .place = 50, .tick = hud::Tick::WithEvents, .tickPlace = 60});
// It asks for no tick of its own, as JigsawHudEntry writes its countdown through m_tasks.
REGISTER_HUD_ENTRY(JigsawTaskHudEntry, {.button = "jigsawTaskRoot", .place = 51});
