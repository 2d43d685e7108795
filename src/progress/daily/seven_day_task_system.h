#pragma once

#include "events/jigsaw/jigsaw_task_goal.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"

#include <optional>
#include <vector>

class DrawnObject;
enum class CategoryID;

// A week of tasks beside the event shop or the jigsaw event: each day opens its own rows, claimed rows pay points,
// and the points open stage rewards. The track is switched off in this game: it reports itself closed, loads nothing
// at start-up and counts nothing, and only the reset of a finished event run touches its stored keys. Its loading,
// day locks and claims work on whatever is loaded.
class SevenDayTaskSystem : public SingletonClass<SevenDayTaskSystem> {
public:
    using TaskState = ::TaskState;
    using TaskSaveData = ::TaskSaveData;

    static constexpr auto EventKey_SevenDayTaskPipActive = "SevenDayTaskPipActive";
    static constexpr auto EVENT_UPDATE_STAGE_SLIDER = "sdt_stage_slider";
    static constexpr auto PREFIX_SEVENDAYTASK = "SD_SevenDayTask_";
    static constexpr int kDays = 7;

    // --- Switched off ---

    void InitSystem() {}
    bool IsOpen() const { return false; }
    void AddJigsawTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int, CategoryID) {}
    // Deletes the stored keys; what is in memory stays.
    void ClearData();

    // --- Loading ---

    void LoadRemoteConfig();
    void LoadData();
    void SaveData() const;
    void InitInProgressTasks();
    // Forwards every game action to AddJigsawTaskAction, once.
    void AddEvent();

    // --- Days and tasks ---

    // The day's rows that its unlock event allows; false when the day has no entry.
    bool TryGetTaskDicByDay(int day, std::vector<JigsawTaskGoal>& list) const;
    // Day 1 opens at the start of the running event's run, day 2 a day later, and so on.
    bool IsDayLock(int day) const;
    bool HasTaskCanClaim(int day) const;
    bool HasClaimAll(int day) const;
    TaskState GetTaskState(const JigsawTaskGoal& row) const;
    int GetTaskProgress(const std::string& taskId) const;
    void CheckPipActive() const;
    const engine::OrderedMap<int, std::vector<std::string>>& Days() const { return totalDayDic; }
    const std::vector<JigsawTaskGoal>& InProgressTasks() const { return inProgressTasks; }

    // --- Claiming ---

    void ClaimTaskReward(const JigsawTaskGoal& row);
    int CurScore() const { return curScore; }
    const JigsawTaskPointReward& StageTrack() const { return shopTaskPointReward; }
    bool IsStageCanClaim(int index) const;
    bool IsStageClaimed(int index) const;
    // Unlike the daily order's, the track never starts over.
    void ClaimStageReward(int index, Vector3 startPos);

private:
    // The rows of a day that the table has.
    std::vector<const JigsawTaskGoal*> RowsOfDay(int day) const;

    engine::OrderedMap<int, std::vector<std::string>> totalDayDic;
    JigsawTaskGoal::Rows totalTaskDic;
    std::vector<JigsawTaskGoal> inProgressTasks;
    JigsawTaskPointReward shopTaskPointReward;
    TaskSaveData::Map saveDataDic;
    int curScore = 0;
    std::vector<int> claimedStageList;
    bool hasInitEvent = false;
};
