#pragma once

#include "engine/values/date_time.h"
#include "events/activity/activity_cycle_gift.h"
#include "game/activity_state.h"
#include "platform/storage/stored_key.h"

namespace engine {
class Json;
}

// The cycle pack of a dated event: packs to take one after another, each free or sold in the store.
// {"title": term, "desc": term, "packages": [{"type": "free" | "pay", "pay_id": n, "cost": gems, "rewards": [...]}]}
// A reward named "random_warehouse_elf_egg" or "random_warehouse_elf_lv1" to "_lv3" is drawn from the breeds the
// player has discovered, once, when the pack is read.
class ActivityConfig_JigsawCyclePack {
public:
    using CyclePack = Qelm::Activity::CycleGift::CyclePack;

    ActivityConfig_JigsawCyclePack() = default;
    // Closed for an empty text, Error for one that cannot be read, else Success.
    explicit ActivityConfig_JigsawCyclePack(const std::string& config);

    std::string title, desc; // terms
    std::vector<CyclePack> GiftPacks;
    ActivityModuleState LoadState = ActivityModuleState::None;
};

// The turn of a cycle pack in a run: which pack is next, kept with the run's end so that a new run starts from the
// first. `Data` is the event's record of it, with `currentIndex`, `EndDate` and `SaveToLocal()`; the jigsaw's and the
// event shop's differ only in their keys.
namespace cycle_pack {

// After a run's end the turn starts again; a run that has moved keeps its turn unless the packs have become fewer.
template <class Data>
void ResetForRun(Data& data, int packs, engine::DateTimeOffset runEnd, engine::DateTimeOffset now) {
    if (now > data.EndDate) {
        data.currentIndex = 0;
        data.EndDate = runEnd;
    } else if (runEnd != data.EndDate) {
        if (data.currentIndex >= packs)
            data.currentIndex = 0;
        data.EndDate = runEnd;
    } else if (data.currentIndex >= packs) {
        data.currentIndex = 0;
    } else {
        return;
    }
    data.SaveToLocal();
}

// Only the pack whose turn it is can be taken.
template <class Data>
bool CanBuy(const Data& data, int packs, int index) {
    return index == data.currentIndex && index < packs;
}

// The turn moves to the next pack, and round again after the last.
template <class Data>
void Advance(Data& data, int packs) {
    data.currentIndex = (data.currentIndex + 1) % packs;
    data.SaveToLocal();
}

// Whether a paid pack of `payID` is the one whose turn it is, and so takes the turn when it is delivered. A pack paid
// for in a run that has ended and delivered in the next, after a kill or a slow store, is not: it pays what it holds
// and leaves the new run's turn where it stands, which would otherwise pass over a pack that the player never had.
bool IsPaidTurn(const ActivityConfig_JigsawCyclePack& config, int currentIndex, int payID);

// The packs are offered from the fourth day of the run to its end.
inline bool InWindow(const engine::DateTimeOffset& runStart, const engine::DateTimeOffset& runEnd,
                     engine::DateTimeOffset now) {
    return now >= runStart.AddDays(4) && now <= runEnd;
}

// The cloud backup's copy of a turn kept under these keys: both, or an empty object before the turn is first saved.
engine::Json CloudCopy(const StoredText& endKey, const StoredInt& indexKey);
// Takes a copy back: each key that it holds, the end as text and the index as a whole number; a damaged member is left
// out, and an empty copy changes nothing.
void TakeCloudCopy(const engine::Json& cloud, const StoredText& endKey, const StoredInt& indexKey);

} // namespace cycle_pack
