/*
 * Turns two config tables into a week of tasks and a points track, and answers which days are open
 * and what can be claimed. LoadRemoteConfig fills the tables and LoadData the player's record; the
 * queries join the two by goal id. A claimed task adds points, the points open stages, and a
 * successful claim of either kind writes the record back. InitInProgressTasks reads the day index,
 * so it finds rows only after LoadRemoteConfig has filled it.
 */
#include "progress/daily/seven_day_task_system.h"

#include "economy/rewards/reward_pack_system.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"
#include "services/save/qz_save_load.h"
#include "ui/hud/common_ui_system.h"

using System = SevenDayTaskSystem;
using Qelm::EventManager::EventManager;

namespace {

const StoredText kStartTime{"SD_SevenDayTask_startTime"};
const StoredText kSaveDataDic{"SD_SevenDayTask_saveDataDic"};
const StoredInt kCurScore{"SD_SevenDayTask_curScore"};
const StoredText kClaimedStageList{"SD_SevenDayTask_claimedStageList"};

// The start of the run that the week follows: the event shop's while it runs, else the jigsaw event's.
std::optional<engine::DateTimeOffset> RunStart() {
    const auto& shop = ActivitySystem_EventShop::Instance();
    if (shop.ActivityState_ == ActivityState::Playing && shop.openEvent.CurrentOpenEvent)
        return shop.openEvent.CurrentOpenEvent->time_Start;
    const auto& jigsaw = ActivitySystem_Jigsaw::Instance();
    if (jigsaw.ActivityState_ == ActivityState::Playing && jigsaw.openEvent.CurrentOpenEvent)
        return jigsaw.openEvent.CurrentOpenEvent->time_Start;
    return std::nullopt;
}

} // namespace

void System::ClearData() {
    for (const StoredKeyBase* key :
         std::initializer_list<const StoredKeyBase*>{&kStartTime, &kSaveDataDic, &kCurScore, &kClaimedStageList})
        key->Delete();
}

void System::LoadRemoteConfig() {
    std::optional<JigsawTaskGoal::Rows> rows = JigsawTaskGoal::TryParseTask(ConfigService::GetJson("WeeklyTask"));
    // A task table that does not parse ends the load here: the earlier tables stay, and the points
    // track and the HUD are not touched.
    if (!rows)
        return;
    totalTaskDic = std::move(*rows);
    // The index is rebuilt from nothing, because the loop appends and a second load would
    // otherwise list each id twice.
    totalDayDic.Clear();
    for (const auto& [id, row] : totalTaskDic)
        totalDayDic.GetOrAdd(row.unlockDay).push_back(id);
    if (auto track = JigsawTaskPointReward::TryParse(ConfigService::GetJson("WeeklyTask_Goals_rewards")))
        shopTaskPointReward = std::move(*track);
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance())
        ui->ShowOrHideSevenDayTask();
}

void System::LoadData() {
    // With nothing stored the records in memory stay as they are, while the score below is read in
    // any case and falls back to 0.
    if (const std::string text = kSaveDataDic.Get(); !text.empty()) {
        saveDataDic = TaskSaveData::ReadMap(engine::Json::Parse(text));
    }
    curScore = kCurScore.Get(0);
    if (const std::string text = kClaimedStageList.Get(); !text.empty()) {
        // The thresholds are appended one by one, so the old list has to go first or a second load
        // would double it.
        claimedStageList.clear();
        const engine::Json stages = engine::Json::Parse(text);
        for (const engine::Json& threshold : stages.Items())
            claimedStageList.push_back(threshold.AsInt());
    }
}

void System::SaveData() const {
    kSaveDataDic.Set(TaskSaveData::WriteMap(saveDataDic).Dump());
    kCurScore.Set(curScore);
    kClaimedStageList.Set(engine::Json::ArrayOf(claimedStageList).Dump());
}

void System::InitInProgressTasks() {
    inProgressTasks.clear();
    for (int day = 1; day <= kDays; ++day) {
        std::vector<JigsawTaskGoal> rows;
        if (TryGetTaskDicByDay(day, rows))
            inProgressTasks.insert(inProgressTasks.end(), rows.begin(), rows.end());
    }
}

void System::AddEvent() {
    // The exchange sets the flag and hands back its old value, so a second call leaves before it
    // subscribes again and each action is forwarded once.
    if (std::exchange(hasInitEvent, true))
        return;
    GameActionHandler::OnAction.Subscribe(this, [this](GameActionTypeID type, const Ref<DrawnObject>& object) {
        AddJigsawTaskAction(type, object, {}, 1, CategoryID::NONE);
    });
}

// The pointers lead into totalTaskDic and must not be kept across LoadRemoteConfig, which replaces
// that table. An id without a row is dropped, and a day without an entry gives an empty list.
std::vector<const JigsawTaskGoal*> System::RowsOfDay(int day) const {
    std::vector<const JigsawTaskGoal*> rows;
    if (const std::vector<std::string>* ids = totalDayDic.Find(day)) {
        for (const std::string& id : *ids) {
            if (const JigsawTaskGoal* row = totalTaskDic.Find(id))
                rows.push_back(row);
        }
    }
    return rows;
}

bool System::TryGetTaskDicByDay(int day, std::vector<JigsawTaskGoal>& list) const {
    list.clear();
    if (!totalDayDic.Contains(day))
        return false;
    for (const JigsawTaskGoal* row : RowsOfDay(day)) {
        if (row->CanUnlockByEvent())
            list.push_back(*row);
    }
    // True says that the day has an entry; the list can still be empty when no row passes its
    // event check.
    return true;
}

bool System::IsDayLock(int day) const {
    const std::optional<engine::DateTimeOffset> start = RunStart();
    // With neither event running there is no start to count from, and every day counts as open.
    if (!start)
        return false;
    // The cast drops the part of a day: 2.5 days after the start it gives 2, and 2 + 1 = 3 leaves
    // days 1 to 3 open and day 4 locked.
    const int elapsedDays = static_cast<int>((TimerSystem::ServerUtcNow() - *start).TotalDays());
    return elapsedDays + 1 < day;
}

bool System::HasTaskCanClaim(int day) const {
    return std::ranges::any_of(RowsOfDay(day),
                               [this](const JigsawTaskGoal* row) { return GetTaskState(*row) == TaskState::canClaim; });
}

bool System::HasClaimAll(int day) const {
    // A day without rows counts as fully claimed, since all_of holds for an empty list.
    return std::ranges::all_of(RowsOfDay(day),
                               [this](const JigsawTaskGoal* row) { return GetTaskState(*row) == TaskState::claimed; });
}

TaskState System::GetTaskState(const JigsawTaskGoal& row) const {
    return TaskSaveData::StateOf(saveDataDic.Find(row.goalID), row.targetCount);
}

int System::GetTaskProgress(const std::string& taskId) const {
    const TaskSaveData* record = saveDataDic.Find(taskId);
    return record ? record->ownNum : 0;
}

void System::CheckPipActive() const {
    bool active = false;
    // The search stops at the first open day with something to claim. The result is sent even when
    // it is false, so that listeners also learn when nothing is left.
    for (int day = 1; day <= kDays && !active; ++day)
        active = !IsDayLock(day) && HasTaskCanClaim(day);
    EventManager::ExecuteEvent(EventKey_SevenDayTaskPipActive, active);
}

void System::ClaimTaskReward(const JigsawTaskGoal& row) {
    TaskSaveData* record = saveDataDic.Find(row.goalID);
    // The record is written through below, so it has to exist before the state is asked.
    if (!record || GetTaskState(row) != TaskState::canClaim)
        return;
    record->claimed = true;
    curScore += row.rewardPoints;
    // The pip is worked out after the mark is set, so that it sees this row's new state.
    CheckPipActive();
    SaveData();
    EventManager::ExecuteEvent(EVENT_UPDATE_STAGE_SLIDER);
}

bool System::IsStageCanClaim(int index) const {
    return shopTaskPointReward.IsStageCanClaim(index, curScore, claimedStageList);
}

bool System::IsStageClaimed(int index) const {
    return shopTaskPointReward.IsStageClaimed(index, claimedStageList);
}

void System::ClaimStageReward(int index, Vector3 /*startPos*/) {
    if (!IsStageCanClaim(index))
        return;
    // Stages are marked by their threshold, not by their index, which is also how LoadData reads
    // them back. The score is compared but not spent, so one score can open several stages.
    const int threshold = *shopTaskPointReward.ThresholdAt(index);
    // What the stage pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the coins.
    QzSaveLoad::SaveTogether([&] {
        RewardPackSystem::Instance().GiveReward({shopTaskPointReward.points_rewards.At(threshold)}, true, {}, false);
        claimedStageList.push_back(threshold);
        SaveData();
    });
}
