#pragma once

#include "events/activity/activity_base.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"

#include <array>

namespace Qelm::Activity::TaskPass {

struct StarInfo {
    int targetCount = 0;
    int point = 0;
};

// A task of a free-text type, with up to three tiers of stars.
struct TaskConfig {
    std::string TaskID, Type, Target, Icon, Description;
    std::array<StarInfo, 3> Stars; // tier n at n - 1
    int MaxStar = 0;               // the highest tier configured
};

// A position of the pass, by the points it needs.
struct PassConfig {
    int Position = 0;
    bool IsPayReward = false; // only for players who bought the pass
    int Need_points = 0;      // counted from the start of the pass
    int Tier_points = 0;      // from the configured position below
    RewardPackContainer Rewards;
};

class ActivityConfig_TaskPass : public ActivityConfigBase {
public:
    explicit ActivityConfig_TaskPass(const std::string& config);

    engine::DateTimeOffset StartDate, EndDate; // of the first period
    int Cycle = 0;                             // days; below 1 no repetition
    engine::OrderedMap<std::string, TaskConfig> TaskConfigs;
    // Type, then target (empty for none), then the task ids in order.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, std::vector<std::string>>> TaskIDs_ByType;
    int PayID = 0;
    engine::OrderedMap<int, PassConfig> PassConfigs;

    static constexpr int MaxPosition = 100;

private:
    void Parse(const engine::Json& json);
};

struct TaskData {
    std::string id;
    int progress = 0;
    int finishStar = 0;
};

class ActivityData_TaskPass : public ActivityDataBase {
public:
    static constexpr int Version = 1;
    int DataVersion() const override { return Version; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);
    // Records a purchase while the activity is not running, so that its next start finds it.
    static void SavePayPass();

    engine::DateTimeOffset EndDate; // of the period these belong to
    int totalPayCount = 0;          // over all periods
    bool isPay = false;
    int points = 0;
    engine::OrderedMap<std::string, TaskData> taskDatas;
    engine::OrderedSet<int> collectedPass;
};

// What a screen shows of a task.
struct TaskInfo {
    std::string TaskID, Type, Target, Icon, Description;
    int MaxStar = 0, progress = 0, finishStar = 0;
    int targetStar = 0, targtCount = 0, targetRewardPoint = 0; // the tier being worked on
    bool IsFinish = false, CanClaim = false;
};

struct PassInfo {
    int Position = 0;
    bool IsPayReward = false;
    int NeedPoints = 0, TierPoints = 0;
    RewardPackContainer Rewards;
    bool HasClaimed = false;
};

struct TaskPassInfo {
    engine::DateTimeOffset StartDate, EndDate; // the current period
    engine::OrderedMap<std::string, TaskInfo> CurrentTasks;
    engine::OrderedMap<int, PassInfo> CurrentPass;
    int Points = 0;
    int PayID = 0;
    bool IsPay = false;
    int payCounts = 0;
};

// A dated pass whose tasks count progress towards star tiers. Claiming is the screen's: it reads CanClaim and
// HasClaimed.
class Activity_TaskPass : public ActivityBase, public SingletonClass<Activity_TaskPass> {
public:
    Activity_TaskPass() : ActivityBase(ActivityType::TaskPass) {}

    void InitActivity(const std::string& config) override;

    // Null unless the activity is running.
    Shared<TaskPassInfo> GetCurrentInfo() const;
    // Adds to the tasks of a type under `target`, and to its tasks without a target.
    bool AddTaskFinishCount(std::string_view type, std::string_view target, int count);
    bool AddTaskFinishCount(std::string_view taskID, int count);
    void OnBuyPassComplete();
    void RefreshCurrentPay();

    Shared<ActivityConfig_TaskPass> ActivityConfig;
    Shared<ActivityData_TaskPass> ActivityData;

private:
    bool IsReady() const { return InitState() == ActivityModuleState::Success; }
    void ResetActivity(engine::DateTimeOffset periodEnd);
    void ProgressCurrentTask();
    void RefreshCurrentTask(TaskInfo& task);
    void ProgressCurrentPass();
    void RefreshCurrentPass();

    Shared<TaskPassInfo> m_info;
};

} // namespace Qelm::Activity::TaskPass
