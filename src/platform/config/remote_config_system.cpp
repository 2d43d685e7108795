/*
 * Fetches operator-set values from the host through `PlatformSdk` and draws rewards from the lists
 * among them. The first class caches numbers, and texts on request, until `OnPrepared` clears
 * them. The second parses a text into a list and keeps it apart from that cache, so a fresh set
 * does not change a list already read.
 */
#include "platform/config/remote_config_system.h"

#include "engine/assets/assets.h"
#include "engine/values/json.h"
#include "engine/values/lists.h"
#include "engine/values/random.h"
#include "platform/bridge/platform_sdk_listener.h"

namespace Qelm::RemoteConfig {

void RemoteConfigSystem::Initialize() {
    if (std::exchange(isInitialize, true))
        return;
    isPrepared = false;
    PlatformSdkListener::OnRemoteConfigPrepared.Subscribe(this, &RemoteConfigSystem::OnPrepared);
}

int RemoteConfigSystem::GetRemoteConfig_Int(std::string_view remoteKey, int defaultValue) {
    // The pointer is null for an entry kept as text too, so such a key is asked of the host again
    // and its entry becomes a number.
    if (const int* cached = std::get_if<int>(remoteConfigCacheDict.Find(remoteKey)))
        return *cached;
    // The host answers 0 for a key that it does not know, which only its text tells apart from a value of 0. The
    // default is not kept, so that a value that comes later is seen.
    if (PlatformSdk::Instance().GetRemoteConfigString(remoteKey).empty())
        return defaultValue;
    const int value = PlatformSdk::Instance().GetRemoteConfigInt(remoteKey);
    remoteConfigCacheDict.Set(remoteKey, value);
    return value;
}

std::string RemoteConfigSystem::GetRemoteConfig_String(std::string_view remoteKey, std::string_view addressPath,
                                                       bool autoCache) {
    // Without `autoCache` a kept value is passed over and the host is asked. A kept number 5 comes
    // back as "5".
    if (const auto* cached = remoteConfigCacheDict.Find(remoteKey); cached && autoCache)
        return std::visit([](const auto& value) { return fmt::to_string(value); }, *cached);

    std::string text = PlatformSdk::Instance().GetRemoteConfigString(remoteKey);
    if (text.empty() && addressPath.empty())
        return {};
    if (text.empty()) {
        if (const auto asset = engine::Assets::Get<engine::TextAsset>(addressPath))
            text = asset->text;
    }
    if (autoCache)
        remoteConfigCacheDict.Set(remoteKey, text);
    return text;
}

void RemoteConfigSystem::OnPrepared() {
    isPrepared = true;
    remoteConfigCacheDict.Clear();
}

const std::vector<std::string>* RemoteConfigGroupReward::TryGetGroupRewardList(std::string_view groupName) {
    if (!groupName.starts_with(GROUP_REWARD_LIST))
        return nullptr;
    if (const auto* known = group_rewards.Find(groupName))
        return known;

    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(groupName);
    if (text.empty())
        return nullptr;
    const auto json = engine::Json::TryParse(text);
    const auto isText = [](const engine::Json& item) { return !item.IsArray() && !item.IsObject(); };
    // A JSON null passes as an empty list and gives null without an error, while ["a", {"b": 1}]
    // is logged. Neither is stored, so the next call asks again.
    if (!json || !(json->IsArray() || json->IsNull()) || !std::ranges::all_of(json->Items(), isText)) {
        Log::Error("The remote value {} is not a list of texts", groupName);
        return nullptr;
    }
    return json->Count() > 0 ? &group_rewards.Set(groupName, json->As<std::vector<std::string>>()) : nullptr;
}

std::optional<std::string> RemoteConfigGroupReward::TryGetOneInGroupReward_ByRandom(std::string_view groupName) {
    const auto* rewards = TryGetGroupRewardList(groupName);
    if (!rewards)
        return std::nullopt;
    // The list has at least one item here, since an empty one came back as null.
    return rewards->at(engine::Random::Range(0, engine::CountOf(*rewards)));
}

} // namespace Qelm::RemoteConfig
