/*
 * Runs the daily order from stored state: a start reads the configuration, loads the saved
 * progress, applies a change of day and only then begins to count. Game actions reach
 * AddJigsawTaskAction, which raises the count of the first task still in progress. Claiming a task
 * adds its points to curScore, which the stage track compares with its thresholds, and once no
 * task is in progress it also pays the final reward. The progress, score, claimed stages and task
 * ids live in members that SaveAllKeys mirrors to the stored keys.
 */
#include "progress/daily/daily_task_order_system.h"

#include "economy/rewards/reward_pack_system.h"
#include "engine/values/random.h"
#include "match3/level/level_controller.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"

using System = DailyTaskOrderSystem;
using Qelm::EventManager::EventManager;

namespace {

const StoredText kStartTime{"DailyOrder_startTime"};
const StoredText kSaveDataDic{"DailyOrder_saveDataDic"};
const StoredInt kCurScore{"DailyOrder_curScore"};
const StoredText kClaimedStageList{"DailyOrder_claimedStageList"};
const StoredFlag kFinalRewardClaimed{"DailyOrder_dailyFinalRewardClaimed"};
const StoredText kDailyTask{"DailyOrder_dailyTask"};

// Drops the time of day, so that two moments compare equal exactly when they share a UTC date:
// 23:59 and 00:01 two minutes later count as different days.
engine::DateTime UtcDate(const engine::DateTimeOffset& time) {
    return time.UtcDateTime().Date();
}

// A stored JSON text, or nothing when the key is empty or missing.
std::optional<engine::Json> StoredJson(const StoredText& key) {
    const std::string text = key.Get();
    if (text.empty())
        return std::nullopt;
    return engine::Json::Parse(text); // throws on a damaged value, which leaves the order off
}

// Each player's orders are drawn at random, and not by the day, which would give every player the same ones. The
// generator is the orders' own, so that drawing them changes nothing of the garden's chances.
engine::Random& Draws() {
    // Static, so the sequence runs on from one draw to the next instead of starting afresh with
    // each call.
    static engine::Random draws;
    return draws;
}

// Takes the rewards by value: the final reward is passed as a member that must survive, and the
// move below empties only the copy.
void Grant(std::vector<RewardPackItem> rewards) {
    RewardPackSystem::Instance().GiveReward(std::move(rewards), true, {}, false);
}

} // namespace

// --- Start-up ---

bool System::IsOpen() const {
    // Both limits are exclusive: a power of exactly 5 or a current level of 3 still keeps the
    // order closed.
    return RemoteConfigSystem::Instance().GetRemoteConfig_Int("open_daily_task") == 1 &&
           UIGlobal::GetHomeElvesPower() > 5 && match3::LevelController::CurrentLevel() > 3;
}

void System::InitSystem() {
    if (!IsOpen())
        return;
    try {
        if (!LoadConfig())
            return;
        // LoadData has to come before TryResetData, which compares the loaded startTime with the
        // server's date and would otherwise take each start for a new day.
        LoadData();
        TryResetData();
        // The flag outlives this call, so a second InitSystem on the same instance does not
        // subscribe again; with two handlers each action would count twice.
        if (!std::exchange(hasInitEvent, true)) {
            GameActionHandler::OnAction.Subscribe(this, [this](GameActionTypeID type, const Ref<DrawnObject>& object) {
                AddJigsawTaskAction(type, object, {}, 1, CategoryID::NONE);
            });
        }
        SaveAllKeys();
        // Set last, since AddJigsawTaskAction counts nothing until then: an exception in a first
        // start leaves the order off, even if the handler is already subscribed.
        isOpen_RemoteConfig = true;
    } catch (const std::exception& error) {
        Log::Warning("The daily order stays off: {}", error.what());
    }
}

// Each part that is present replaces the one held, and a missing part leaves it as it was. Only
// the task rows and the stage track decide the result; the final reward may be absent. Moving the
// value out of an optional leaves it engaged, so the return still tells whether both were parsed.
bool System::LoadConfig() {
    std::optional<JigsawTaskGoal::Rows> rows = JigsawTaskGoal::TryParseTask(ConfigService::GetJson("DailyTaskOrder"));
    auto& remote = RemoteConfigSystem::Instance();
    std::optional<JigsawTaskPointReward> track = JigsawTaskPointReward::TryParse(
        remote.GetRemoteConfig_String("daily_order_goals_rewards", "daily_order_goals_rewards"));
    const std::string finalRewards = remote.GetRemoteConfig_String("daily_order_rewards", "daily_order_rewards");
    if (rows)
        totalTaskDic = std::move(*rows);
    if (track)
        shopTaskPointReward = std::move(*track);
    if (!finalRewards.empty()) {
        dailyFinalReward.clear();
        const engine::Json list = engine::Json::Parse(finalRewards);
        for (const engine::Json& item : list.Items())
            dailyFinalReward.push_back(RewardPackItem::ToItem(item.AsString()));
    }
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance())
        ui->ShowOrHideDailyTaskOrder();
    return rows && track;
}

// Replaces the whole state in memory with the stored one. A start time that does not parse becomes
// the minimum value, whose date differs from today's, so TryResetData then begins a new day.
void System::LoadData() {
    startTime = engine::DateTimeOffset::TryParse(kStartTime.Get(), engine::DateTimeKind::Utc)
                    .value_or(engine::DateTimeOffset::MinValue());
    saveDataDic.Clear();
    if (const auto progress = StoredJson(kSaveDataDic))
        saveDataDic = TaskSaveData::ReadMap(*progress);
    curScore = kCurScore.Get(0);
    claimedStageList.clear();
    if (const auto stages = StoredJson(kClaimedStageList)) {
        for (const engine::Json& threshold : stages->Items())
            claimedStageList.push_back(threshold.AsInt());
    }
    dailyFinalRewardClaimed = kFinalRewardClaimed.Get(false);
    _currentDailyTasks.clear();
    hasTaskList = false;
    // A missing key leaves hasTaskList false, while a stored empty array sets it: no list and an
    // empty list are different states.
    if (const auto tasks = StoredJson(kDailyTask); tasks && tasks->IsArray()) {
        for (const engine::Json& id : tasks->Items())
            _currentDailyTasks.push_back(id.AsString());
        hasTaskList = true;
    }
}

void System::SaveAllKeys() const {
    kStartTime.Set(startTime.ToString());
    kSaveDataDic.Set(TaskSaveData::WriteMap(saveDataDic).Dump());
    kCurScore.Set(curScore);
    kClaimedStageList.Set(engine::Json::ArrayOf(claimedStageList).Dump());
    kFinalRewardClaimed.Set(dailyFinalRewardClaimed);
    // Deleting the key keeps "no list" apart from an empty list, which would be written as an
    // array and read back as one already drawn.
    if (hasTaskList)
        kDailyTask.Set(engine::Json::ArrayOf(_currentDailyTasks).Dump());
    else
        kDailyTask.Delete();
}

void System::ClearData() {
    for (const StoredKeyBase* key :
         std::initializer_list<const StoredKeyBase*>{&kStartTime, &kSaveDataDic, &kFinalRewardClaimed, &kDailyTask})
        key->Delete();
}

// Needs startTime as LoadData or an earlier reset left it. Within the same date it only reads the
// list again; on another date it forgets the old day first, and the deleted key then leads to a
// new draw.
void System::TryResetData() {
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (UtcDate(startTime) != UtcDate(now)) {
        ClearData();
        saveDataDic.Clear();
        dailyFinalRewardClaimed = false;
        _currentDailyTasks.clear();
        hasTaskList = false;
        // Midnight of the server's date, not the present moment, because GetRemainTime adds one
        // day to it to find the end of the day.
        startTime = engine::DateTimeOffset(UtcDate(now), {});
    }
    // ClearData has deleted this key if the day changed, so that case goes to the draw below.
    // Otherwise the stored ids win, and a restart cannot change the day's tasks.
    if (const auto tasks = StoredJson(kDailyTask); tasks && tasks->IsArray()) {
        _currentDailyTasks.clear();
        for (const engine::Json& id : tasks->Items())
            _currentDailyTasks.push_back(id.AsString());
        hasTaskList = true;
    } else {
        DrawTodayTasks();
        SaveAllKeys();
    }
    // ClaimStageReward saves the last claim before the track is started over in a separate save.
    // If the game stops between the two, the fully claimed track is started over here.
    ResetStagesWhenAllClaimed();
}

// Sorts the rows into chains by the letters "A", "B" and "C" and picks one id from each. Rows with
// another chain value are never drawn, and a chain without rows adds nothing, so the day may have
// fewer than three tasks.
void System::DrawTodayTasks() {
    std::array<std::vector<std::string>, 3> chains;
    for (const auto& [id, row] : totalTaskDic) {
        for (size_t c = 0; c < chains.size(); ++c) {
            if (row.chain == std::string(1, static_cast<char>('A' + c)))
                chains[c].push_back(id);
        }
    }
    _currentDailyTasks.clear();
    for (const std::vector<std::string>& chain : chains) {
        if (!chain.empty())
            _currentDailyTasks.push_back(chain[static_cast<size_t>(Draws().Next(0, static_cast<int>(chain.size())))]);
    }
    hasTaskList = true;
}

// --- Counting ---

void System::AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                                 const std::string& targetPrefab, int count, CategoryID targetCategoryID) {
    if (!isOpen_RemoteConfig)
        return;
    const JigsawTaskGoal* task = GetInProgressTask();
    if (!task || task->ObjectiveType == GameActionTypeID::None || task->ObjectiveType != actionType)
        return;
    if (!task->MatchesTarget(targetObject, targetPrefab, targetCategoryID))
        return;
    // The first counted action creates the record. With a target of 5, a count of 4 and an action
    // worth 3, ownNum becomes 7; the surplus is kept and does not carry over to the next task.
    saveDataDic.GetOrAdd(task->goalID).ownNum += count;
    EventManager::ExecuteEvent(EventKey_PipActive, GetTaskState(*task) == TaskState::canClaim);
    SaveAllKeys();
}

// --- Today's tasks ---

bool System::TryGetTaskDicByDay(std::vector<JigsawTaskGoal>& list) const {
    // Cleared even when the result is false. An id whose row is no longer in the configuration is
    // left out, so the list can be shorter than GetTotalTaskNum.
    list.clear();
    if (!hasTaskList)
        return false;
    for (const std::string& id : _currentDailyTasks) {
        if (const JigsawTaskGoal* row = Row(id))
            list.push_back(*row);
    }
    return true;
}

TaskState System::GetTaskState(const JigsawTaskGoal& row) const {
    return TaskSaveData::StateOf(saveDataDic.Find(row.goalID), row.targetCount);
}

int System::GetTaskProgress(const std::string& taskId) const {
    const TaskSaveData* record = saveDataDic.Find(taskId);
    return record ? record->ownNum : 0;
}

// Picks the first task in list order whose state is inProgress, passing over those claimed or
// ready to claim: with states claimed, canClaim, inProgress the result is 2. The index refers to
// _currentDailyTasks, not to the list that TryGetTaskDicByDay fills.
int System::GetProcessTaskIndex() const {
    for (size_t i = 0; i < _currentDailyTasks.size(); ++i) {
        const JigsawTaskGoal* row = Row(_currentDailyTasks[i]);
        if (row && GetTaskState(*row) == TaskState::inProgress)
            return static_cast<int>(i);
    }
    return -1;
}

const JigsawTaskGoal* System::GetInProgressTask() const {
    const int index = GetProcessTaskIndex();
    return index < 0 ? nullptr : Row(_currentDailyTasks[static_cast<size_t>(index)]);
}

std::string System::GetRemainTime() const {
    return countdown::Until(startTime.AddDays(1), countdown::Form::Short);
}

// --- Claiming ---

void System::ClaimTaskReward(const JigsawTaskGoal& row) {
    if (GetTaskState(row) != TaskState::canClaim)
        return;
    // Marked before anything is paid, so that a repeated call for the same row stops at the check
    // above and adds no points.
    saveDataDic.GetOrAdd(row.goalID).claimed = true;
    IncDailyScore(row.rewardPoints);
    EventManager::ExecuteEvent(EventKey_PipActive, false);
    SaveAllKeys();
    // The flag is tested here because ClaimDailyFinalReward pays without looking at it.
    if (IsAllTaskFinished() && !dailyFinalRewardClaimed)
        ClaimDailyFinalReward();
    EventManager::ExecuteEvent(EventKey_StageUpdated);
}

// What a reward pays and its mark as taken reach the store in one commit, where a kill before the next save kept the
// mark and lost the coins.
void System::ClaimDailyFinalReward() {
    QzSaveLoad::SaveTogether([&] {
        Grant(dailyFinalReward);
        dailyFinalRewardClaimed = true;
        kFinalRewardClaimed.Set(true);
    });
}

// --- The stage track ---

bool System::IsStageCanClaim(int index) const {
    return shopTaskPointReward.IsStageCanClaim(index, curScore, claimedStageList);
}

bool System::IsStageClaimed(int index) const {
    return shopTaskPointReward.IsStageClaimed(index, claimedStageList);
}

void System::ClaimStageReward(int index) {
    if (IsStageCanClaim(index)) {
        // The threshold exists only because IsStageCanClaim has just accepted the index. Claims
        // are stored by threshold, not by index, which is why the value itself goes into
        // claimedStageList.
        const int threshold = *shopTaskPointReward.ThresholdAt(index);
        QzSaveLoad::SaveTogether([&] {
            Grant({shopTaskPointReward.points_rewards.At(threshold)});
            claimedStageList.push_back(threshold);
            SaveAllKeys();
        });
        EventManager::ExecuteEvent(EventKey_StageUpdated);
    }
    ResetStagesWhenAllClaimed();
}

void System::ResetStagesWhenAllClaimed() {
    // A track without stages has none claimed: starting it over would only throw the score away, and the panel that
    // hears of it would refresh, find it all claimed again and start it over without end.
    const int stages = shopTaskPointReward.points_rewards.Count();
    if (stages == 0 || static_cast<int>(claimedStageList.size()) < stages)
        return;
    // Score and claims are cleared before the event, so that listeners read the fresh track.
    // Points above the last threshold are dropped, not carried over.
    curScore = 0;
    claimedStageList.clear();
    EventManager::ExecuteEvent(EventKey_StageUpdated);
    SaveAllKeys();
}

// Changes the score in memory only; ClaimTaskReward stores it afterwards with SaveAllKeys.
void System::IncDailyScore(int points) {
    curScore += points;
    EventManager::ExecuteEvent(EventKey_StageUpdated);
}

// With thresholds 10, 30 and 60, a score of 0 gives 0 to 10, a score of 10 gives 10 to 30 because
// the comparison is strict, and a score of 75 gives 60 for both ends. Without thresholds both are
// 0.
void System::SetCurrentRewardPointPos(int& start, int& end) const {
    std::vector<int> thresholds = shopTaskPointReward.points_rewards.Keys();
    std::ranges::sort(thresholds);
    start = end = 0;
    if (thresholds.empty())
        return;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > curScore) {
            end = thresholds[i];
            start = i == 0 ? 0 : thresholds[i - 1];
            return;
        }
    }
    start = end = thresholds.back();
}
