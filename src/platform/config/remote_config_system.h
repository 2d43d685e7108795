#pragma once

#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

#include <variant>

namespace Qelm::RemoteConfig {

// Reads the values that the game's operators set, and keeps them until the host announces a fresh set.
class RemoteConfigSystem : public SingletonClass<RemoteConfigSystem> {
public:
    void Initialize();
    bool IsPrepared() const { return isPrepared; }

    // `defaultValue` while the host has no value for the key.
    int GetRemoteConfig_Int(std::string_view remoteKey, int defaultValue = 0);
    // When the host has no value, the text asset at `addressPath` stands in.
    std::string GetRemoteConfig_String(std::string_view remoteKey, std::string_view addressPath = {},
                                       bool autoCache = false);

private:
    void OnPrepared();

    engine::OrderedMap<std::string, std::variant<std::string, int>> remoteConfigCacheDict;
    bool isInitialize = false;
    bool isPrepared = false;
};

// Remotely configured lists of rewards, each kept for the run once it has been read.
class RemoteConfigGroupReward : public SingletonClass<RemoteConfigGroupReward> {
public:
    static constexpr std::string_view GROUP_REWARD_LIST = "group_";

    // Null for a name that is no group, or whose list is missing or empty.
    const std::vector<std::string>* TryGetGroupRewardList(std::string_view groupName);
    std::optional<std::string> TryGetOneInGroupReward_ByRandom(std::string_view groupName);

private:
    engine::OrderedMap<std::string, std::vector<std::string>> group_rewards;
};

} // namespace Qelm::RemoteConfig

using Qelm::RemoteConfig::RemoteConfigGroupReward, Qelm::RemoteConfig::RemoteConfigSystem;
