/*
 * Reads settings from the module context, the persistency service, the remote configuration and
 * the platform settings. Nothing is cached here, so a changed source shows at the next read.
 */
#include "services/config/app_config.h"

#include "platform/config/platform_settings.h"
#include "platform/config/remote_config_system.h"
#include "services/module/context.h"
#include "services/module/qz_services.h"
#include "services/module/service_locator.h"

namespace Harrowick::Garden {
namespace {

bool HasDatabase() {
    return ServiceLocator::Instance().HasService<IPersistencyService>();
}

} // namespace

template <typename T>
T MergeGameAppConfig::FromContext(const char* key, T fallback) {
    return Context::GetInstance()->GetData("qvsettingsctx", key, fallback);
}

// The header's inline getters call this template, but its body is visible only here. A getter of
// another type needs its own line, or it will not link.
template bool MergeGameAppConfig::FromContext(const char*, bool);
template int MergeGameAppConfig::FromContext(const char*, int);
template float MergeGameAppConfig::FromContext(const char*, float);

int MergeGameAppConfig::PREMIUM_TIMED_BUNDLE_CHESTS_STATE() {
    constexpr auto key = "premium_timed_bundle_chests_state";
    // Presence is tested first because a stored 0 looks like the fallback: a context value of 0
    // wins over a remote 2.
    if (Context::GetInstance()->ContainsData("qvsettingsctx", key))
        return FromContext(key, 0);
    return Qelm::RemoteConfig::RemoteConfigSystem::Instance().GetRemoteConfig_Int(key, 0);
}

int MergeGameAppConfig::Persisted(const char* key, int fallback) {
    return HasDatabase() ? QzServices::GetDB()->GetInt(key, fallback) : fallback;
}

bool MergeGameAppConfig::Persisted(const char* key, bool fallback) {
    return HasDatabase() ? QzServices::GetDB()->GetBool(key, fallback) : fallback;
}

} // namespace Harrowick::Garden

namespace Fernhollow {

const std::string& Config::FACEBOOK_PAGE_ID() {
    return Qelm::PlatformSettings::Current().facebookPageId;
}

const std::string& Config::RateUs_Feedback_Page() {
    return Qelm::PlatformSettings::Current().feedbackPage;
}

bool Config::ENABLE_DAILY_TASKORDER() {
    // Only 1 switches this on, so the default 0 means off.
    return RemoteConfigSystem::Instance().GetRemoteConfig_Int("open_daily_task", 0) == 1;
}

bool Config::FriendSystemEnabled() {
    // Only 2 switches this off, so the default 0 means on.
    return RemoteConfigSystem::Instance().GetRemoteConfig_Int("enable_friend_system", 0) != 2;
}

} // namespace Fernhollow
