/*
 * Starts two independent loads: the speed configuration, which goes to Match3Model, and the
 * backgrounds, whose outcome is kept in Match3BgReady.
 */
#include "match3/bridge/match3_service.h"

#include "match3/level/variable_speed_config.h"
#include "platform/assets/asset_fetch_system.h"

void Match3Service::Initialize() {
    LoadVariableSpeedConfigScriptable();
    AssetFetchSystem::Instance().PreloadAssetsWithCallback(kBackgroundsLabel,
                                                           [](bool succeeded) { Match3BgReady = succeeded; });
}

// Anything but the speed configuration at its address is ignored.
Task<> Match3Service::LoadVariableSpeedConfigScriptable() {
    const Ref<SceneObject> loaded =
        co_await AssetFetchSystem::Instance().LoadAssetAsync<SceneObject>(Match3Model::VariableConfigCollectionName);
    // The null check comes first because a load may bring nothing; in that case the model's
    // configuration is not touched.
    if (const auto config = loaded ? loaded->GetComponent<VariableSpeedConfigScriptable>() : nullptr)
        Match3Model::SetVariableConfig(config);
}
