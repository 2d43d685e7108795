/*
 * Drives the event entries and pack buttons of the main panel through operations that the events
 * supply as PackOffer functions. Buttons and packs are matched by index, and the shorter list sets
 * the limit. Whether a pack is on offer is asked anew at each refresh, count-down or tap, so
 * nothing about it is stored here.
 */
#include "events/hud/event_hud.h"

#include "events/open_event.h"
#include "game/game.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

namespace event_hud {

float ShareOf(int count, int whole) {
    // The cast keeps the fraction: 3 of 4 gives 0.75. A whole of zero gives an empty bar instead
    // of a division by zero.
    return whole > 0 ? static_cast<float>(count) / static_cast<float>(whole) : 0;
}

void ShowEntry(const Entry& entry, bool shown, const std::string& icon) {
    hud::Show(entry, shown);
    if (shown && entry)
        entry->ShowIcon(icon);
}

void ShowPacks(const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs) {
    for (size_t i = 0; i < packs.size() && i < buttons.size(); ++i) {
        engine::DateTimeOffset end;
        // The end time is required by the call but not used here; WritePackCountdowns asks for it
        // again.
        hud::Show(buttons[i], Game::InAHomeArea() && packs[i].canShow(end));
    }
}

void WritePackCountdowns(const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs) {
    for (size_t i = 0; i < packs.size() && i < buttons.size(); ++i) {
        if (engine::DateTimeOffset end; buttons[i] && packs[i].canShow(end))
            buttons[i]->ShowTimeUntil(end);
    }
}

void WirePacks(HudEntry& owner, const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs) {
    for (size_t i = 0; i < packs.size() && i < buttons.size(); ++i) {
        const auto button = buttons[i] ? buttons[i]->GetComponent<engine::Button>() : nullptr;
        // The handler keeps its own copy of the operation, so it does not depend on the list of
        // packs. An offer that has ended by the time of the tap opens nothing.
        if (button)
            button->Clicked.Subscribe(&owner, [tryGetPanel = packs[i].tryGetPanel] {
                if (Shared<UIPanelDataBase> offer; tryGetPanel(offer))
                    UISystem::Instance().ShowUI(offer);
            });
    }
}

void OfferPacks(const std::vector<PackOffer>& packs) {
    for (const PackOffer& pack : packs) {
        if (Shared<UIPanelDataBase> offer; pack.canAutoShow() && pack.tryGetPanel(offer)) {
            // Marked only once a panel was obtained, so a pack that has none yet keeps its turn.
            pack.saveAutoShow();
            UISystem::Instance().AddToWaitShowList(offer);
        }
    }
}

void WriteCountdowns(const OpenEvent& schedule, std::initializer_list<Entry> entries) {
    if (!schedule.CurrentOpenEvent)
        return;
    for (const Entry& entry : entries) {
        if (entry)
            entry->ShowTimeUntil(schedule.CurrentOpenEvent->time_End);
    }
}

void QueuePreviewOrLastReward(CommonUISystem& hud, const std::string& keyPrefix, ActivityState state,
                              const std::string& showLastUI, const std::string& previewUI) {
    QueuePreviewOrLastReward(hud, OnceShownKeys{keyPrefix + ".Preview", keyPrefix + ".ShowLastReward"}, state,
                             showLastUI, previewUI);
}

void QueuePreviewOrLastReward(CommonUISystem& hud, const OnceShownKeys& keys, ActivityState state,
                              const std::string& showLastUI, const std::string& previewUI) {
    // In other states nothing is queued.
    if (state == ActivityState::ShowLastReward)
        hud.QueueOnce(keys.lastReward, MakeShared<UIPanelDataBase>(showLastUI));
    else if (state == ActivityState::Preview)
        hud.QueueOnce(keys.preview, MakeShared<UIPanelDataBase>(previewUI));
}

} // namespace event_hud
