#pragma once

#include "engine/values/date_time.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/rewards/reward_pack_item.h"

#include <optional>
#include <vector>

class DrawnObject;
enum class CategoryID;

// The daily order: three tasks a day, one from each of three chains, done one after another. A claimed task pays
// points into a track of stage rewards that runs across days until every stage is taken, and finishing the day's
// tasks pays a final reward. The tasks are drawn again at the first look after the server's UTC date changes.
class DailyTaskOrderSystem : public SingletonClass<DailyTaskOrderSystem> {
public:
    using TaskState = ::TaskState;
    using TaskSaveData = ::TaskSaveData;

    static constexpr auto EventKey_PipActive = "DailyOrderTaskPipActive"; // bool: a task can be claimed
    static constexpr auto EventKey_StageUpdated = "DailyOrderTaskStageUpdated";

    // --- Start-up ---

    // Only when it is open at start-up; otherwise it stays off until the next start.
    void InitSystem();
    bool IsOpen() const;
    bool IsSystemInitialized() const { return isOpen_RemoteConfig && IsOpen(); }
    // Applies a change of day: new tasks and a new final reward, with the score and stages kept.
    void TryResetData();
    // Forgets the day's tasks and progress; the score and stages stay.
    void ClearData();

    // --- Counting ---

    // Only the task in progress counts, and it may pass its count.
    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);

    // --- Today's tasks ---

    // False only when there is no list of tasks.
    bool TryGetTaskDicByDay(std::vector<JigsawTaskGoal>& list) const;
    TaskState GetTaskState(const JigsawTaskGoal& row) const;
    int GetTaskProgress(const std::string& taskId) const;
    // -1 when none is in progress.
    int GetProcessTaskIndex() const;
    const JigsawTaskGoal* GetInProgressTask() const;
    int GetTotalTaskNum() const { return static_cast<int>(_currentDailyTasks.size()); }
    bool IsAllTaskFinished() const { return GetProcessTaskIndex() < 0; }
    // Until the next UTC midnight, in at most two units.
    std::string GetRemainTime() const;

    // --- Claiming ---

    void ClaimTaskReward(const JigsawTaskGoal& row);
    void ClaimDailyFinalReward();
    bool IsDailyFinalRewardClaimed() const { return dailyFinalRewardClaimed; }
    const std::vector<RewardPackItem>& DailyFinalReward() const { return dailyFinalReward; }

    // --- The stage track ---

    int CurScore() const { return curScore; }
    const JigsawTaskPointReward& StageTrack() const { return shopTaskPointReward; }
    bool IsStageCanClaim(int index) const;
    bool IsStageClaimed(int index) const;
    void ClaimStageReward(int index);
    void IncDailyScore(int points);
    int GetTotalStepRewardPoint() const { return shopTaskPointReward.maxPoint; }
    // The thresholds below and above the score.
    void SetCurrentRewardPointPos(int& start, int& end) const;

private:
    bool LoadConfig();
    void LoadData();
    void SaveAllKeys() const;
    void DrawTodayTasks();
    void ResetStagesWhenAllClaimed();
    const JigsawTaskGoal* Row(const std::string& id) const { return totalTaskDic.Find(id); }

    bool isOpen_RemoteConfig = false;
    JigsawTaskGoal::Rows totalTaskDic;
    JigsawTaskPointReward shopTaskPointReward;
    engine::DateTimeOffset startTime = engine::DateTimeOffset::MinValue();
    TaskSaveData::Map saveDataDic;
    std::vector<std::string> _currentDailyTasks;
    bool hasTaskList = false;
    std::vector<RewardPackItem> dailyFinalReward;
    int curScore = 0;
    std::vector<int> claimedStageList;
    bool dailyFinalRewardClaimed = false;
    bool hasInitEvent = false;
};
