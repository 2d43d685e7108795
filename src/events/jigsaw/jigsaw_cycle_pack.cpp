/*
 * Reads the list of packs that a player takes in turn, and holds the parts of the turn's handling
 * that need no template. The constructor replaces placeholder names with drawn creatures while it
 * reads, so GiftPacks holds final names. The functions below work on a turn index and on stored
 * keys passed in by the caller, which lets events with different keys share them.
 */
#include "events/jigsaw/jigsaw_cycle_pack.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/event_shop/activity_system_event_shop.h"

#include <array>

namespace {

// The names that stand for a creature drawn from the player's discoveries; drawn once, when the pack is read.
std::string Drawn(const std::string& name) {
    if (name == "random_warehouse_elf_egg")
        return ActivitySystem_EventShop::GetRandomEggInWarehouse();
    static const std::array<std::pair<std::string_view, int>, 3> kLevels{
        {{"random_warehouse_elf_lv1", 1}, {"random_warehouse_elf_lv2", 2}, {"random_warehouse_elf_lv3", 3}}};
    for (const auto& [placeholder, level] : kLevels) {
        if (name == placeholder)
            return ActivitySystem_EventShop::GetRandomElfInWarehouse(level);
    }
    // Any other name passes through as it is, including one that merely resembles a placeholder,
    // such as "random_warehouse_elf_lv4".
    return name;
}

} // namespace

ActivityConfig_JigsawCyclePack::ActivityConfig_JigsawCyclePack(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const engine::Json json = engine::Json::Parse(config);
        if (!json.IsObject()) {
            LoadState = ActivityModuleState::Error;
            return;
        }
        title = json.GetString("title");
        desc = json.GetString("desc");
        // A missing or null list is no error: the config loads as Success with no packs.
        if (const engine::Json* packages = json.Find("packages"); packages && !packages->IsNull()) {
            for (const engine::Json& pack : packages->Items()) {
                if (!pack.IsObject())
                    throw engine::JsonError("a pack is no object");
                RewardPackContainer rewards =
                    pack.Has("rewards") ? RewardPackContainer::JsonArrayToContainer(pack["rewards"], "cycle_pack", {})
                                        : RewardPackContainer("cycle_pack", {});
                // The loop changes the rewards in place before they are moved into the pack.
                // Building the config again from the same text draws again, so the names may
                // differ.
                for (RewardPack& reward : rewards.Rewards)
                    reward.SetName(Drawn(reward.Name()));
                // The size is taken before the pack is added, so the ids count from 0: the first
                // pack is "cycle_pack_0", the third "cycle_pack_2".
                GiftPacks.push_back({pack.GetString("type"), pack.GetInt("pay_id"),
                                     fmt::format("cycle_pack_{}", GiftPacks.size()), pack.GetInt("cost"),
                                     std::move(rewards)});
            }
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        // One bad pack empties the list, because the turn is an index into it and a shortened list
        // would give the later packs other places.
        GiftPacks.clear();
        LoadState = ActivityModuleState::Error;
    }
}

namespace cycle_pack {

// The range is checked first since the index comes from storage and the list may have become
// shorter; a negative one would turn into a huge position in the cast. With three packs, index 3
// is refused. A free pack is never a paid turn, even if its pay_id matches.
bool IsPaidTurn(const ActivityConfig_JigsawCyclePack& config, int currentIndex, int payID) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(config.GiftPacks.size()))
        return false;
    const auto& pack = config.GiftPacks[static_cast<std::size_t>(currentIndex)];
    return pack.type == "pay" && pack.payID == payID;
}

engine::Json CloudCopy(const StoredText& endKey, const StoredInt& indexKey) {
    // The end key answers for both, as a turn is saved with its end and its index together.
    if (!endKey.Exists())
        return engine::Json::Object();
    return engine::Json::Object(
        {{endKey.Name(), engine::Json(endKey.Get())}, {indexKey.Name(), engine::Json(indexKey.Get())}});
}

// Writes to the store only. A record already in memory keeps its old turn until it is loaded
// again, and saving it before that would overwrite what was taken here.
void TakeCloudCopy(const engine::Json& cloud, const StoredText& endKey, const StoredInt& indexKey) {
    if (!cloud.IsObject() || cloud.Count() == 0)
        return;
    // Lets a member be a string or a bare value: the index 2 and the index "2" both become the
    // text "2", which is then parsed.
    const auto text = [](const engine::Json& value) { return value.IsString() ? value.AsString() : value.Dump(); };
    try {
        if (const engine::Json* end = cloud.Find(endKey.Name()))
            endKey.Set(text(*end));
        if (const engine::Json* index = cloud.Find(indexKey.Name())) {
            if (const std::optional<int> number = engine::TryParseInt(text(*index)))
                indexKey.Set(*number);
        }
    } catch (const std::exception&) {
        // A member that cannot be taken is left out.
    }
}

} // namespace cycle_pack
