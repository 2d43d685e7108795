/*
 * Builds a Match3ShopConfig from a JSON text asset and registers that loader while the program's
 * static objects are set up. Packs and their rewards keep the order of the JSON.
 */
#include "match3/bridge/match3_shop_config.h"

#include "engine/assets/assets.h"
#include "engine/values/json.h"

namespace {

engine::Shared<Match3ShopConfig> LoadShopConfig(std::string_view address) {
    const auto asset = engine::Assets::Get<engine::TextAsset>(address);
    // A missing asset gives a null config, whereas an unknown booster name below throws and
    // abandons the whole load.
    if (!asset)
        return nullptr;
    const engine::Json json = engine::Json::Parse(asset->text);
    const auto config = engine::MakeShared<Match3ShopConfig>();
    for (const engine::Json& entry : json["packs"].Items()) {
        // The reference stays valid through this pass, because `packs` grows again only when the
        // next entry begins.
        Match3ShopPack& pack = config->packs.emplace_back();
        entry.Read("id", pack.id);
        entry.Read("bgIndex", pack.bgIndex);
        entry.Read("gemsCost", pack.gemsCost);
        entry.Read("icon", pack.icon);
        for (const engine::Json& reward : entry["rewards"].Items()) {
            const auto kind = engine::ParseEnum<match3::PropsType>(reward["propsType"].AsString());
            if (!kind)
                throw std::invalid_argument("no booster " + reward["propsType"].AsString());
            pack.rewards.push_back({*kind, reward.GetInt("count", 0)});
        }
    }
    return config;
}

// Its file is found as a text asset already.
[[maybe_unused]] const bool IsRegistered =
    engine::Assets::Register<Match3ShopConfig>(LoadShopConfig, [](std::string_view) { return false; });

} // namespace
