// The event shop's tasks, their points track, and the progress pass.

#include "data/definitions/match_object_definition.h"
#include "events/event_open_system.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/event_shop_track.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "game/facts/garden_facts.h"
#include "game/facts/play_facts.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

#include <climits>

namespace {

// Does nothing outside a home area or without a HUD. The progress has been saved by then, so a
// skipped refresh loses no data.
void RefreshHudTaskBar() {
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshEventShopTaskProgress();
}

void RefreshHudPassBar() {
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshEventShopProgressTaskProgress();
}

// What the player owns may now meet a task that asks to have it.
void CountOwnedObjects(const facts::ObjectsChanged& change) {
    // Changes that add nothing are passed over, so the recount does not run each time an object
    // leaves the board.
    if (change.added)
        ActivitySystem_EventShop::Instance().TaskCheck_RefreshHaveObjectGoals();
}

// Match-3 levels won in a row.
void CountStreak(const facts::Match3Ended& ended) {
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    // Tested before either branch, so levels played while the shop does not run for the player
    // neither lengthen the streak nor break it.
    if (!RunsForThePlayer(shop))
        return;
    if (ended.won)
        shop.RecordEventShopTaskContinueWin();
    else
        shop.ResetEventShopTaskContinueWin();
}

// A healed cell is a step of both tracks' tasks that ask for healing, and may complete those that count the living
// land.
void CountHealedCell(const facts::CellHealed&) {
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    shop.AddShopTaskAction(GameActionTypeID::HealLandCell, nullptr, "", 1, CategoryID::NONE);
    shop.AddProgressTaskAction(GameActionTypeID::HealLandCell, nullptr, "", 1, CategoryID::NONE);
    shop.TaskCheck_HaveHealedLandTotal();
}

// The initialiser of this constant runs during static initialisation and its side effect is the
// subscription itself; the value is not read, hence maybe_unused. The handlers fetch the shop
// through Instance() when a fact arrives, so the system need not exist yet at this point.
[[maybe_unused]] const bool kListens = [] {
    facts::OnObjectsChanged.Subscribe(&CountOwnedObjects);
    facts::OnMatch3Ended.Subscribe(&CountStreak);
    facts::OnCellHealed.Subscribe(facts::CellHealedStep::ShopTasks, &CountHealedCell);
    return true;
}();

} // namespace

int ActivitySystem_EventShop::DayOfRun() const {
    // Thirty hours after the start is 1.25 days, which is cut to 1 and gives day 2. Five hours
    // before the start also gives day 1, while thirty hours before it gives day 0. Without a run
    // the day is 0, so tasks that unlock on day 1 or later stay shut.
    const OpenEventDate* run = Run();
    if (!run)
        return 0;
    // Whole days rounded toward zero: the hours of a warm-up before the start are day 1 too.
    return static_cast<int>(std::trunc((TimerSystem::ServerUtcNow() - run->time_Start).TotalDays())) + 1;
}

// Bundles the rows, the progress and the claims for the shared task_track functions. What they
// count must land in Data_EventShopTask, since that is what SaveTasksAndRefresh writes afterwards.
// The lambda holds this, so the track is meant for use within the call.
task_track::Track ActivitySystem_EventShop::TaskTrack() {
    return {Config_EventShopTask.shopTaskGoalsDic, Data_EventShopTask.progressDic, Data_EventShopTask.claimedTasks,
            [this](const JigsawTaskGoal& row) { return IsTaskOpen(row); }};
}

// A task stays open on the days after its unlock day. One with unlockDay 3 opens 48 hours after
// the start, when DayOfRun turns from 2 to 3.
bool ActivitySystem_EventShop::IsTaskOpen(const JigsawTaskGoal& row) const {
    return row.unlockDay <= DayOfRun() && row.CanUnlockByEvent();
}

void ActivitySystem_EventShop::SaveTasksAndRefresh() {
    Data_EventShopTask.SaveToLocal();
    RefreshHudTaskBar();
}

void ActivitySystem_EventShop::AddShopTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                                                 const std::string& targetPrefab, int count,
                                                 CategoryID targetCategoryID) {
    if (!IsPlaying())
        return;
    const auto takes = [&](const JigsawTaskGoal& row) {
        return EventShopAcceptsTarget(row, targetObject, targetPrefab, targetCategoryID);
    };
    // The save and the redraw happen just when a task took the action, so actions that match no
    // task cost no write.
    if (task_track::CountAction(TaskTrack(), actionType, count, takes))
        SaveTasksAndRefresh();
}

// Counts towards the pass whether or not it has been bought, so a player who pays late can still
// claim the marks reached before. Counts of zero or less are turned away, which keeps the progress
// from going down.
void ActivitySystem_EventShop::AddProgressTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                                                     const std::string& targetPrefab, int count,
                                                     CategoryID targetCategoryID) {
    engine::DateTimeOffset end;
    if (count <= 0 || !IsPlaying() || !CanShowProgressPass(end) ||
        !Config_EventShopProgress.Accepts(actionType, targetObject, targetPrefab, targetCategoryID))
        return;
    Data_EventShopProgress.progress_Count += count;
    Data_EventShopProgress.SaveToLocal();
    RefreshHudPassBar();
}

void ActivitySystem_EventShop::TaskCheck_HaveHealedLandTotal() {
    // The land is counted on the current board, so the player has to be in a home area for the
    // figure to be that of the garden.
    if (!Game::InAHomeArea() || !IsPlaying())
        return;
    if (const Ref<Board> board = Board::Instance(); board && task_track::CountHealedLand(TaskTrack(), *board))
        SaveTasksAndRefresh();
}

void ActivitySystem_EventShop::TaskCheck_RefreshHaveObjectGoals() {
    if (IsPlaying() && task_track::CountObjectsOwned(TaskTrack()))
        SaveTasksAndRefresh();
}

// The streak is saved before it is tested, so it lasts through a restart. The first win counts for
// nothing and each one after it adds a step to both tracks: five wins in a row give four steps.
void ActivitySystem_EventShop::RecordEventShopTaskContinueWin() {
    const int wins = SaveKey_ContinueWinTimes.Get() + 1;
    SaveKey_ContinueWinTimes.Set(wins);
    if (wins < 2)
        return;
    AddShopTaskAction(GameActionTypeID::PuzzlePlus, nullptr, "", 1, CategoryID::NONE);
    AddProgressTaskAction(GameActionTypeID::PuzzlePlus, nullptr, "", 1, CategoryID::NONE);
}

void ActivitySystem_EventShop::ResetEventShopTaskContinueWin() {
    SaveKey_ContinueWinTimes.Set(0);
}

// --- Task claims and their track ---

bool ActivitySystem_EventShop::CanClaimEventShopTask(const std::string& goalID) const {
    // A task with no progress entry cannot be claimed, even if its target were 0. The target
    // itself is enough: 10 of 10 passes, 9 does not.
    const JigsawTaskGoal* row = Config_EventShopTask.shopTaskGoalsDic.Find(goalID);
    const int* progress = Data_EventShopTask.progressDic.Find(goalID);
    if (!row || !progress || Data_EventShopTask.claimedTasks.Contains(goalID))
        return false;
    return *progress >= row->targetCount && IsTaskOpen(*row);
}

bool ActivitySystem_EventShop::ClaimEventShopTask(const std::string& goalID) {
    if (!CanClaimEventShopTask(goalID))
        return false;
    // Find is used without a null check because CanClaimEventShopTask has just found this row. The
    // points and the claim go out in one save, and a second call for the same task is refused by
    // the claimed set.
    Data_EventShopTask.points += Config_EventShopTask.shopTaskGoalsDic.Find(goalID)->rewardPoints;
    Data_EventShopTask.claimedTasks.Add(goalID);
    Data_EventShopTask.SaveToLocal();
    return true;
}

bool ActivitySystem_EventShop::HasClaimedEventShopTask(const std::string& goalID) const {
    return Data_EventShopTask.claimedTasks.Contains(goalID);
}

bool ActivitySystem_EventShop::CanClaimEventShopTask_Task() const {
    if (!IsPlaying())
        return false;
    for (const auto& [id, row] : Config_EventShopTask.shopTaskGoalsDic) {
        if (CanClaimEventShopTask(id))
            return true;
    }
    return false;
}

// Added up from the claimed tasks and the config's rows, not read from the points field that a
// claim also raises. A change to a row's points therefore shows at once for tasks already claimed.
int ActivitySystem_EventShop::GetCurrentEventShopTaskPoint() const {
    return IsPlaying()
               ? task_track::ClaimedPoints(Config_EventShopTask.shopTaskGoalsDic, Data_EventShopTask.claimedTasks)
               : 0;
}

int ActivitySystem_EventShop::GetEventShopTaskTotalPoints() const {
    return IsPlaying() ? task_track::TotalPoints(Config_EventShopTask.shopTaskGoalsDic) : 0;
}

namespace {

std::vector<int> TaskThresholds(const ActivityConfig_EventShopTask& config) {
    std::vector<int> thresholds;
    for (const auto& [threshold, reward] : config.shopTaskPointReward.points_rewards)
        thresholds.push_back(threshold);
    return thresholds;
}

} // namespace

bool ActivitySystem_EventShop::CanClaimEventShopTask_PointsReward(int point) const {
    // Reaching the mark exactly is enough. Outside the event the points count as 0, so a positive
    // mark is refused then.
    return !HasClaimedEventShopTask_PointsReward(point) && GetCurrentEventShopTaskPoint() >= point;
}

// Records that the mark was claimed and no more; the reward is not handed out here, so it falls to
// the caller on true.
bool ActivitySystem_EventShop::ClaimEventShopTask_PointReward(int point) {
    if (!CanClaimEventShopTask_PointsReward(point))
        return false;
    Data_EventShopTask.claimedPointsReward.Add(point);
    Data_EventShopTask.SaveToLocal();
    return true;
}

bool ActivitySystem_EventShop::HasClaimedEventShopTask_PointsReward(int point) const {
    return Data_EventShopTask.claimedPointsReward.Contains(point);
}

void ActivitySystem_EventShop::GetEventShopTask_PointsProgress(int& currentLevel, int& targetLevel, int& currentPoint,
                                                               int& leftPoint, int& rightPoint) const {
    // The lambda picks the overload that takes one mark and does not write to its arguments.
    // Thresholds are rebuilt from the config on each call, so the track keeps no copy that could
    // go stale.
    const EventShopTrack track =
        EventShopTrack::Of(IsPlaying(), GetCurrentEventShopTaskPoint(), TaskThresholds(Config_EventShopTask),
                           [this](int point) { return CanClaimEventShopTask_PointsReward(point); });
    currentLevel = track.currentLevel;
    targetLevel = track.targetLevel;
    currentPoint = track.currentPoint;
    leftPoint = track.leftPoint;
    rightPoint = track.rightPoint;
}

bool ActivitySystem_EventShop::CanClaimEventShopTask_PointsReward(int& current, int& step) const {
    return EventShopTrack::AnyClaimable(
        IsPlaying(), GetCurrentEventShopTaskPoint(), TaskThresholds(Config_EventShopTask),
        [this](int point) { return CanClaimEventShopTask_PointsReward(point); }, current, step);
}

// --- The progress pass ---

bool ActivitySystem_EventShop::CanShowProgressPass(engine::DateTimeOffset& endTime) const {
    endTime = engine::DateTimeOffset::MinValue();
    const OpenEventDate* run = Run();
    // Runs from an even week of the month, the reverse of the special sale's test.
    if (!IsPlaying() || !run || EventOpenSystem::GetWeekOfMonth(run->time_Start) % 2 != 0 ||
        !hud::HasStarted(hud::kTutorEnterLevel))
        return false;
    // Written before the last comparison, so once the five days are over the method returns false
    // with the past end date in endTime, not MinValue.
    endTime = run->time_Start.AddDays(5);
    return endTime > TimerSystem::ServerUtcNow();
}

// A paid pass is kept in any state of the event: one whose order is delivered before the event has loaded waits in
// the store for the event to read it. One delivered after the pass's days, as a purchase begun before their end may be,
// pays at once the marks that they reached, which its panel no longer opens to claim.
void ActivitySystem_EventShop::BuyProgressPass() {
    // A second delivery of the same order stops here, so the marks are not gone through again.
    if (Data_EventShopProgress.buyProgressPass)
        return;
    Data_EventShopProgress.buyProgressPass = true;
    if (!IsPlaying()) { // the rest of the progress is not read yet, and must not be written over
        ActivityData_EventShopProgress::SaveKey_BuyProgressPass.Set(true);
        return;
    }
    Data_EventShopProgress.SaveToLocal();
    engine::DateTimeOffset end;
    // While the pass can still be shown, the player claims the marks from its panel and nothing is
    // paid here.
    if (CanShowProgressPass(end) || !Config_EventShopProgress.progressGoalsDic)
        return;
    // Each mark goes through the usual claim test, so those not reached or already claimed are
    // skipped. With 25 counted and marks at 10, 20 and 30, the first two are paid. The flag set
    // above is part of that test and must come first.
    for (const auto& [count, task] : *Config_EventShopProgress.progressGoalsDic)
        TryClaimEventShopProgressTask(count);
    RefreshHudPassBar();
}

bool ActivitySystem_EventShop::CanClaimEventShopProgressTask(int count) const {
    const auto& steps = Config_EventShopProgress.progressGoalsDic;
    return Data_EventShopProgress.buyProgressPass && steps && steps->Contains(count) &&
           !HasClaimedEventShopProgressTask(count) && Data_EventShopProgress.progress_Count >= count;
}

bool ActivitySystem_EventShop::HasClaimedEventShopProgressTask(int count) const {
    return Data_EventShopProgress.claimedTasks.Contains(count);
}

bool ActivitySystem_EventShop::TryClaimEventShopProgressTask(int count) {
    if (!CanClaimEventShopProgressTask(count))
        return false;
    // The claim is saved before the coins are added, so a stop between the two saves cannot lead
    // to the same mark being paid twice.
    Data_EventShopProgress.claimedTasks.Add(count);
    Data_EventShopProgress.SaveToLocal();
    Data_EventShop.eventCoins += Config_EventShopProgress.progressGoalsDic->Find(count)->eventCoin;
    Data_EventShop.SaveToLocal();
    return true;
}

// Reports the count so far and the mark to show with it: a claimable one with true, otherwise the
// lowest unclaimed one with false. With marks 10, 20 and 30, a count of 15 and mark 10 claimed,
// step is 20. INT_MAX stays in step when no mark is left, so callers must not show it as a goal.
bool ActivitySystem_EventShop::CanClaimEventShopProgressTask(int& current, int& step) const {
    current = 0;
    step = INT_MAX;
    if (!IsPlaying())
        return false;
    current = Data_EventShopProgress.progress_Count;
    if (!Config_EventShopProgress.progressGoalsDic)
        return false;
    for (const auto& [count, task] : *Config_EventShopProgress.progressGoalsDic) {
        if (CanClaimEventShopProgressTask(count)) {
            step = count;
            return true;
        }
        if (count < step && !HasClaimedEventShopProgressTask(count))
            step = count;
    }
    return false;
}
