/*
 * Clears the three module switches when the bridge names the store "amazon", and otherwise leaves
 * them as they stand.
 */
#include "platform/bridge/module_config.h"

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
