#pragma once

#include "events/activity/activity_cycle_gift.h"
#include "game/activity_state.h"

// The cycle pack of a dated event: packs to take one after another, each free or sold in the store.
// {"title": term, "desc": term, "packages": [{"type": "free" | "pay", "pay_id": n, "cost": gems, "rewards": [...]}]}
// A reward named "random_warehouse_elf_egg" or "random_warehouse_elf_lv1" to "_lv3" is drawn from the breeds the
// player has discovered, once, when the pack is read.
class ActivityConfig_JigsawCyclePack {
public:
    using CyclePack = Qelm::Activity::CycleGift::CyclePack;

    ActivityConfig_JigsawCyclePack() = default;
    // Closed for an empty text, Error for one that cannot be read, else Playing.
    explicit ActivityConfig_JigsawCyclePack(const std::string& config);

    std::string title, desc; // terms
    std::vector<CyclePack> GiftPacks;
    ActivityState LoadState = ActivityState::None;
};
