#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "game/activity_state.h"
#include "platform/storage/stored_key.h"

namespace engine {
class Json;
}

// The event shop's progress in the key-value store. Each record is read once when the event loads and written back
// whole after every change; a new run clears them.

class ActivityData_EventShop {
public:
    static const StoredText SaveKey_EndDate;
    static const StoredInt SaveKey_EventCoins;
    static const StoredInt SaveKey_ShopPoints;
    static const StoredText SaveKey_BuyShopItems;
    static const StoredText SaveKey_Claimed;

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
    static const StoredText SaveKey_EndDate;
    static const StoredInt SaveKey_Points;
    static const StoredText SaveKey_Progress;
    static const StoredText SaveKey_ClaimTask;
    static const StoredText SaveKey_ClaimeReward;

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
    static const StoredFlag SaveKey_BuyProgressPass;
    static const StoredInt SaveKey_Progress;
    static const StoredText SaveKey_ClaimTask;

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
    static const StoredText SaveKey_EndData;
    static const StoredInt SaveKey_Index;

    // A damaged record starts again from the first pack.
    void LoadFromLocal();
    void SaveToLocal() const;
    static engine::Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const engine::Json& cloud);

    engine::DateTimeOffset EndDate;
    int currentIndex = 0; // the next pack to take
    ActivityState LoadState = ActivityState::None;
};
