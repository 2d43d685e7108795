/*
 * Exposes a count and two curves as named fields and, on start, requests the shop's config, which
 * the callback stores on arrival, so readers must allow for null until then.
 */
#include "game/scenes/global_asset.h"

#include "match3/bridge/match3_shop_config.h"
#include "platform/assets/asset_fetch_system.h"

REGISTER_COMPONENT(GlobalAsset);

void GlobalAsset::Describe(Fields& fields) {
    fields.Add("playerProfileCount", playerProfileCount);
    fields.Add("cardScaleAnimCurve", cardScaleAnimCurve);
    fields.Add("fullUIScaleAnimCurve", fullUIScaleAnimCurve);
}

void GlobalAsset::OnStarted() {
    AssetFetchSystem::Instance().LoadAssetAsync<Match3ShopConfig>(
        "Match3ShopConfig", Guard(this, [this](Shared<Match3ShopConfig> config) { match3ShopConfig = config; }));
}
