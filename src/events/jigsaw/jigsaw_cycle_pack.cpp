#include "events/jigsaw/jigsaw_cycle_pack.h"

#include "engine/values/json.h"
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
    return name;
}

} // namespace

ActivityConfig_JigsawCyclePack::ActivityConfig_JigsawCyclePack(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityState::Closed;
        return;
    }
    try {
        const engine::Json json = engine::Json::Parse(config);
        if (!json.IsObject()) {
            LoadState = ActivityState::Error;
            return;
        }
        title = json.GetString("title");
        desc = json.GetString("desc");
        if (const engine::Json* packages = json.Find("packages"); packages && !packages->IsNull()) {
            for (const engine::Json& pack : packages->Items()) {
                if (!pack.IsObject())
                    throw engine::JsonError("a pack is no object");
                RewardPackContainer rewards =
                    pack.Has("rewards") ? RewardPackContainer::JsonArrayToContainer(pack["rewards"], "cycle_pack", {})
                                        : RewardPackContainer("cycle_pack", {});
                for (RewardPack& reward : rewards.Rewards)
                    reward.SetName(Drawn(reward.Name()));
                GiftPacks.push_back({pack.GetString("type"), pack.GetInt("pay_id"),
                                     fmt::format("cycle_pack_{}", GiftPacks.size()), pack.GetInt("cost"),
                                     std::move(rewards)});
            }
        }
        LoadState = ActivityState::Playing;
    } catch (const std::exception&) {
        GiftPacks.clear();
        LoadState = ActivityState::Error;
    }
}
