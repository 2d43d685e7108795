#pragma once

#include "core/globals/gift_reward.h"
#include "engine/prelude.h"

#include <functional>
#include <string>
#include <vector>

// The switches of a development build. Features read them only through DebugSetting::TryUseDebugConfig.
struct DebugConfigSO {
    std::vector<GiftReward> rewardList;
    std::vector<GiftReward> rewardList2;
    bool DebugBattlePass = false;
    int DebugBattlePassMonthly = 0;
    bool DebugShowFPS = false;
    bool DebugUserLayer = false;
    bool DebugUnlockAllLevels = false;
    bool DebugOpenCampFog = false;
    bool DebugUnlockAllCampFog = false;
    bool DebugRefreshDailyGoals = false;
    std::string testUserPlayerUid;
};

class DebugSetting : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    // The one created last.
    static Ref<DebugSetting> Instance() { return s_instance; }

    // Nothing in the shipped game sets the configuration, so there this is always false.
    static bool TryUseDebugConfig(Shared<DebugConfigSO>& configSO);
    static inline Shared<DebugConfigSO> debugConfigSO;

    // Does nothing: a player's cloud data is fetched by DownloadDebugSaveToTempFile.
    void GetUserDataFromFirestore(const std::string& /*userId*/) {}

    // Fetches one part of a player's save from a debug endpoint. `onSuccess` gets the file's path and `onError` a
    // message.
    static Task<> DownloadDebugSaveToTempFile(std::string baseUrl, std::string token, std::string appToken,
                                              std::string userId, std::string partName, Callback onSuccess,
                                              Callback onError);

private:
    void OnCreated() override { s_instance = this; }

    static inline Ref<DebugSetting> s_instance;
};
