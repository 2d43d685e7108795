#include "events/jigsaw/jigsaw_cycle_pack.h"

#include "engine/values/json.h"

ActivityConfig_JigsawCyclePack::ActivityConfig_JigsawCyclePack(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityState::Closed;
        return;
    }
    try {
        const engine::Json json = engine::Json::Parse(config);
        if (!json.IsObject() || !json["packages"].IsArray()) {
            LoadState = ActivityState::Error;
            return;
        }
        title = json.GetString("title");
        desc = json.GetString("desc");
        for (const engine::Json& pack : json["packages"].Items()) {
            if (!pack.IsObject())
                throw engine::JsonError("a pack is no object");
            RewardPackContainer rewards =
                pack.Has("rewards") ? RewardPackContainer::JsonArrayToContainer(pack["rewards"], "CyclePack", {})
                                    : RewardPackContainer("CyclePack", {});
            GiftPacks.push_back({pack.GetString("type"), pack.GetInt("pay_id"),
                                 fmt::format("cycle_pack_{}", GiftPacks.size()), pack.GetInt("cost"),
                                 std::move(rewards)});
        }
        LoadState = ActivityState::Playing;
    } catch (const std::exception&) {
        GiftPacks.clear();
        LoadState = ActivityState::Error;
    }
}
