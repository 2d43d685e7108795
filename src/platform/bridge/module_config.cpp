#include "platform/bridge/module_config.h"

#include "engine/system/fresh_start_values.h"

#include "platform/bridge/platform_sdk.h"

namespace Qelm::ModuleConfig {

void Config::Init() {
    if (PlatformSdk::Instance().GetAppstore() != "amazon")
        return;
    enable_account_manager = false;
    enable_googleAchievement = false;
    enable_googleLeaderboard = false;
}

} // namespace Qelm::ModuleConfig

namespace {

// What these hold is the game's, which a fresh start begins anew.
[[maybe_unused]] const bool restored = engine::RestoredAtFreshStart(
    Qelm::ModuleConfig::Config::enable_account_manager, Qelm::ModuleConfig::Config::enable_googleAchievement,
    Qelm::ModuleConfig::Config::enable_googleLeaderboard);

} // namespace
