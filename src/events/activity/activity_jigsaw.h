#pragma once

#include "events/activity/activity_base.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

namespace Qelm::Activity::Jigsaw {

// Where the picture is kept. The jigsaw event of the schedule keeps its picture under the same keys, in the same form.
struct PictureKeys {
    static const StoredInt Version;
    static const StoredText EndDate;
    static const StoredInt Count;
    static const StoredText UnlockPos;
    static const StoredText Claimed;
};

// A dated picture to collect piece by piece, announced from its notice date and repeating every few days.
class ActivityConfig_Jigsaw : public ActivityConfig_Repeating {
public:
    explicit ActivityConfig_Jigsaw(const std::string& config);

    int TotalJigsaw = 0;                                  // pieces of the picture
    engine::OrderedMap<int, RewardPackContainer> Rewards; // by pieces collected
};

class ActivityData_Jigsaw : public ActivityDataBase {
public:
    int DataVersion() const override { return 2; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);

    engine::DateTimeOffset EndDate; // of the period these belong to
    int JigsawCount = 0;
    engine::OrderedSet<int> UnlockPos;
    engine::OrderedSet<int> ClaimedReward;
};

struct JigsawInfo {
    engine::DateTimeOffset noticeDate, startDate, endDate; // the current period
    int jigsawCount = 0;
    int totalJigsawCount = 0;
    engine::OrderedSet<int> unlockJigsaw;
    engine::OrderedSet<int> claimedRewards;
    engine::OrderedMap<int, RewardPackContainer> rewards;
};

// Holds the period and the saved state of the jigsaw, clearing it when a new period begins.
class Activity_Jigsaw : public ActivityBase, public SingletonClass<Activity_Jigsaw> {
public:
    Activity_Jigsaw() : ActivityBase(ActivityType::Jigsaw) {}

    void InitActivity(const std::string& config) override;
    // Null before the first start.
    Shared<JigsawInfo> Info() const { return m_info; }

    Shared<ActivityConfig_Jigsaw> ActivityConfig;
    Shared<ActivityData_Jigsaw> ActivityData;

private:
    Shared<JigsawInfo> m_info;
};

} // namespace Qelm::Activity::Jigsaw
