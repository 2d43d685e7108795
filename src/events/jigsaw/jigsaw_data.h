#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "game/activity_state.h"
#include "platform/storage/stored_key.h"

namespace engine {
class Json;
}

// What the jigsaw event keeps in the key-value store. Each record is read when the event loads and written whole
// after every change; dates are kept as text in the game's fixed "en" form. The cloud backup carries the picture, the
// task track and the cycle pack; the packs' flags stay on the device.

// The picture: pieces collected, positions uncovered and final rewards claimed in the run that ends at EndDate.
class ActivityData_Jigsaw {
public:
    // A list that cannot be read makes the record Error and leaves what follows it as it was.
    void LoadFromLocal();
    void SaveToLocal() const;

    ActivityModuleState LoadState = ActivityModuleState::None;
    engine::OrderedSet<int> ClaimedReward;
    engine::DateTimeOffset EndDate = engine::DateTimeOffset::MinValue();
    int JigsawCount = 0;
    engine::OrderedSet<int> UnlockPos; // from 1
    static constexpr int DataVersion = 1;
};

// The task track: each row's progress, the rows and the point thresholds claimed.
class ActivityData_JigsawTask {
public:
    static const StoredText SaveKey_EndDate;
    static const StoredText SaveKey_Progress;
    static const StoredText SaveKey_ClaimTask;
    static const StoredText SaveKey_ClaimReward;

    void LoadFromLocal();
    void SaveToLocal() const;

    ActivityModuleState LoadState = ActivityModuleState::None;
    engine::DateTimeOffset EndDate = engine::DateTimeOffset::MinValue();
    engine::OrderedMap<std::string, int> progressDic; // by goal id
    engine::OrderedSet<std::string> claimedTasks;
    engine::OrderedSet<int> claimedPoints;
};

// The next pack of the cycle.
class ActivityData_JigsawCyclePack {
public:
    static const StoredText SaveKey_EndDate;
    static const StoredInt SaveKey_Index;

    // Never fails: a damaged record starts again from the first pack.
    void LoadFromLocal();
    void SaveToLocal() const;
    // The two keys as one object, empty when they were never stored.
    static engine::Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const engine::Json& cloud);

    int currentIndex = 0;
    engine::DateTimeOffset EndDate = engine::DateTimeOffset::MinValue();
    ActivityModuleState LoadState = ActivityModuleState::None;
};

// The packs' flags, and the match-3 wins in a row that a task may count.
struct JigsawPackKeys {
    static const StoredFlag ExtraPayPack;
    static const StoredFlag ExtraPayPack_AutoShow;
    static const StoredFlag ExtraGemsPack;
    static const StoredFlag ExtraGemsPack_AutoShow;
    static const StoredFlag ExtraCyclePack_AutoShow;
    static const StoredInt ExtraPayPack2_Index;
    static const StoredFlag ExtraPayPack2_AutoShow;
    static const StoredFlag ThreeAddOnePack;
    static const StoredFlag ThreeAddOnePack_AutoShow;
    static const StoredInt Match3_ContinueWinTimes;
};
