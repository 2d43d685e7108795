#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "game/activity_state.h"
#include "ui/hud/events/hud_event_entry.h"

#include <functional>

class CommonUISystem;
class HudEntry;
struct OpenEvent;
class UIPanelDataBase;

// What the live events' entries on the main panel share: their states as the HUD sees them, their packs, bars and
// countdowns.
namespace event_hud {

template <class System>
bool IsPlaying(const System& event) {
    return event.ActivityState_ == ActivityState::Playing;
}

// Playing, with its downloaded assets at hand.
template <class System>
bool IsLive(const System& event) {
    return IsPlaying(event) && event.remoteAssetState == RemoteAssetState::Ready;
}

using Entry = Ref<HudEventEntry>;

// A pack that an event offers for a while: the event's operations for it. Its button is the entry's, in the same
// order.
struct PackOffer {
    std::function<bool(engine::DateTimeOffset& end)> canShow;
    std::function<bool()> canAutoShow;
    std::function<bool(Shared<UIPanelDataBase>& panel)> tryGetPanel;
    std::function<void()> saveAutoShow;
};

template <class System, class... Operation>
PackOffer Offer(Operation... operations) {
    return {std::bind_front(operations, &System::Instance())...};
}

void ShowEntry(const Entry& entry, bool shown, const std::string& icon);
// Each pack shows at home while its event offers it.
void ShowPacks(const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs);
void WritePackCountdowns(const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs);
// A tap on a pack's button opens its panel.
void WirePacks(HudEntry& owner, const std::vector<Entry>& buttons, const std::vector<PackOffer>& packs);
// Queues the panel of each pack that may still show by itself, and marks it shown.
void OfferPacks(const std::vector<PackOffer>& packs);
void WriteCountdowns(const OpenEvent& schedule, std::initializer_list<Entry> entries);
// The keys under which the panels of an event's preview and of its last reward show once at a time.
struct OnceShownKeys {
    std::string preview;
    std::string lastReward;
};
// Queues, once at a time, the panel of an event's preview or of its last reward, under its key's prefix.
void QueuePreviewOrLastReward(CommonUISystem& hud, const std::string& keyPrefix, ActivityState state,
                              const std::string& showLastUI, const std::string& previewUI);
void QueuePreviewOrLastReward(CommonUISystem& hud, const OnceShownKeys& keys, ActivityState state,
                              const std::string& showLastUI, const std::string& previewUI);

float ShareOf(int count, int whole);

// A bar towards the next of ten tiers.
template <class System>
void RefreshTierBar(const Entry& entry, System& event) {
    constexpr int kTierCount = 10;
    if (!entry || !IsPlaying(event))
        return;
    int tier = 0, points = 0, span = 0;
    event.GetCurrentProgress(tier, points, span, true);
    const bool ready = event.HasRewardCollected();
    entry->SetReady(ready);
    entry->FillTo(ready || event.CurrentLevel >= kTierCount ? 1 : ShareOf(points, span));
}

// A bar towards the next step. `otherReward` tells of something else that makes the entry glow.
template <class System>
void RefreshStepBar(const Entry& entry, bool (System::*canClaim)(int&, int&) const,
                    bool (System::*otherReward)() const = nullptr) {
    const System& event = System::Instance();
    if (!entry || !IsLive(event))
        return;
    int current = 0, step = 0;
    const bool claimable = (event.*canClaim)(current, step);
    entry->SetReady(claimable || (otherReward && (event.*otherReward)()));
    entry->FillTo(claimable ? 1 : ShareOf(current, step));
}

// Starts a points event, and ends when it has no download running, so that no two downloads overlap.
template <class System>
Task<> StartPointsEvent() {
    System::Instance().InitSystem();
    const auto isDownloading = [] { return System::Instance().ActivityState_ == ActivityState::Downloading; };
    if (!isDownloading())
        co_return;
    co_await WaitWhile(isDownloading);
    co_await WaitFrame();
}

// The same for an event whose assets are downloaded.
template <class System>
Task<> StartRemoteEvent() {
    System::Instance().InitActivity();
    const auto isDownloading = [] { return System::Instance().remoteAssetState == RemoteAssetState::Downloading; };
    if (!isDownloading())
        co_return;
    co_await WaitWhile(isDownloading);
    co_await WaitFrame();
}

} // namespace event_hud
