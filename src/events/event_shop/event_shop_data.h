#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "events/activity_state.h"

namespace engine {
class Json;
}

// The event shop's progress in the key-value store. Each record is read once when the event loads and written back
// whole after every change; a new run clears them.

class ActivityData_EventShop {
public:
    static constexpr auto SaveKey_EndDate = "ES_EndDate";
    static constexpr auto SaveKey_EventCoins = "ES_EventCoins";
    static constexpr auto SaveKey_ShopPoints = "ES_ShopPoints";
    static constexpr auto SaveKey_BuyShopItems = "ES_BuyShopItems";
    static constexpr auto SaveKey_Claimed = "ES_Claimed";

    void LoadFromLocal();
    void SaveToLocal() const;

    engine::DateTimeOffset endDate;
    int eventCoins = 0;
    int shopPoints = 0;                                // the coins spent in the shop
    engine::OrderedMap<std::string, int> buyShopItems; // purchases by slot
    engine::OrderedSet<int> claimedShopPointsReward;
    ActivityState LoadState = ActivityState::None;
};

class ActivityData_EventShopTask {
public:
    static constexpr auto SaveKey_EndDate = "ES_GOALS_EndDate";
    static constexpr auto SaveKey_Points = "ES_GOALS_Points";
    static constexpr auto SaveKey_Progress = "ES_GOALS_Progress";
    static constexpr auto SaveKey_ClaimTask = "ES_GOALS_Claim_Task";
    static constexpr auto SaveKey_ClaimeReward = "ES_GOALS_Claim_Reward";

    void LoadFromLocal();
    void SaveToLocal() const;

    engine::DateTimeOffset endDate;
    int points = 0;
    engine::OrderedMap<std::string, int> progressDic; // by goal id
    engine::OrderedSet<std::string> claimedTasks;
    engine::OrderedSet<int> claimedPointsReward;
    ActivityState LoadState = ActivityState::None;
};

class ActivityData_EventShopProgress {
public:
    static constexpr auto SaveKey_BuyProgressPass = "ES_Progress_BuyPass";
    static constexpr auto SaveKey_Progress = "ES_Progress_Count";
    static constexpr auto SaveKey_ClaimTask = "ES_Progress_Claim_Task";

    void LoadFromLocal();
    void SaveToLocal() const;
    // The stored keys as one object, empty when the record was never stored.
    static engine::Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const engine::Json& cloud);

    bool buyProgressPass = false;
    int progress_Count = 0;
    engine::OrderedSet<int> claimedTasks; // by the step's count
    ActivityState LoadState = ActivityState::None;
};

class ActivityData_EventShopCyclePack {
public:
    static constexpr auto SaveKey_EndData = "ES_CyclePack_EndDate";
    static constexpr auto SaveKey_Index = "ES_CyclePack_Index";

    // A damaged record starts again from the first pack.
    void LoadFromLocal();
    void SaveToLocal() const;
    static engine::Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const engine::Json& cloud);

    engine::DateTimeOffset EndDate;
    int currentIndex = 0; // the next pack to take
    ActivityState LoadState = ActivityState::None;
};
