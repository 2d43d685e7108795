// The jigsaw event's task track and the track of its points.

#include "data/definitions/match_object_definition.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"

#include <cmath>

namespace {

// The task bar is refreshed only in a home area; elsewhere the progress is saved without touching
// the HUD.
void RefreshHudTaskBar() {
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshJigsawTaskProgress();
}

} // namespace

// Counts days from 1, with 0 meaning no run. At 1.5 days after the start the fraction is cut off
// and the result is 2. Days change at the hour the run began, not at midnight.
int ActivitySystem_Jigsaw::DayOfRun() const {
    const OpenEventDate* run = Run();
    if (!run)
        return 0;
    return static_cast<int>(std::trunc((TimerSystem::ServerUtcNow() - run->time_Start).TotalDays())) + 1;
}

// The lambda holds this object, so build a track for the call at hand and don't store it.
task_track::Track ActivitySystem_Jigsaw::TaskTrack() {
    return {Config_JigsawTask.Rows(), Data_JigsawTask.progressDic, Data_JigsawTask.claimedTasks,
            [this](const JigsawTaskGoal& row) { return IsTaskOpen(row); }};
}

// A row with unlockDay 3 opens once two full days have passed. Without a run the day is 0, which
// keeps rows from day 1 on closed.
bool ActivitySystem_Jigsaw::IsTaskOpen(const JigsawTaskGoal& row) const {
    return row.unlockDay <= DayOfRun() && row.CanUnlockByEvent();
}

void ActivitySystem_Jigsaw::SaveTasksAndRefresh() {
    Data_JigsawTask.SaveToLocal();
    RefreshHudTaskBar();
}

void ActivitySystem_Jigsaw::AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                                                const std::string& targetPrefab, int count,
                                                CategoryID targetCategoryID) {
    if (!IsPlaying())
        return;
    // Captures the arguments by reference, so it must not outlive this call.
    const auto takes = [&](const JigsawTaskGoal& row) {
        return row.MatchesTarget(targetObject, targetPrefab, targetCategoryID);
    };
    // Saving and redrawing are skipped when the action moved no task.
    if (task_track::CountAction(TaskTrack(), actionType, count, takes))
        SaveTasksAndRefresh();
}

// The first win only starts the streak; each further one counts as an action. Three wins in a row
// give two actions, and a loss sets the count back to 0.
void ActivitySystem_Jigsaw::RecordJigsawTaskContinueWin() {
    const int wins = JigsawPackKeys::Match3_ContinueWinTimes.Get() + 1;
    JigsawPackKeys::Match3_ContinueWinTimes.Set(wins);
    if (wins > 1)
        AddJigsawTaskAction(GameActionTypeID::PuzzlePlus, nullptr, "", 1, CategoryID::NONE);
}

void ActivitySystem_Jigsaw::ResetJigsawTaskContinueWin() {
    JigsawPackKeys::Match3_ContinueWinTimes.Set(0);
}

void ActivitySystem_Jigsaw::TaskCheck_HaveHealedLandTotal() {
    if (!Game::InAHomeArea() || !IsPlaying())
        return;
    if (const Ref<Board> board = Board::Instance(); board && task_track::CountHealedLand(TaskTrack(), *board))
        SaveTasksAndRefresh();
}

void ActivitySystem_Jigsaw::TaskCheck_RefreshHaveObjectGoals() {
    if (IsPlaying() && task_track::CountObjectsOwned(TaskTrack()))
        SaveTasksAndRefresh();
}

// --- Claims and the points track ---

bool ActivitySystem_Jigsaw::CanClaimJigsawTask(const std::string& goalID) const {
    // An unknown goal and one without recorded progress both give null here, and neither can be
    // claimed.
    const JigsawTaskGoal* row = Config_JigsawTask.Rows().Find(goalID);
    const int* progress = Data_JigsawTask.progressDic.Find(goalID);
    return row && progress && !Data_JigsawTask.claimedTasks.Contains(goalID) && *progress >= row->targetCount &&
           row->CanUnlockByEvent();
}

// Records the claim and saves it at once, so a second call returns false. The goal then counts
// towards GetCurrentJigsawTaskPoint, which may bring a points reward within reach.
bool ActivitySystem_Jigsaw::ClaimJigsawTask(const std::string& goalID) {
    if (!CanClaimJigsawTask(goalID))
        return false;
    Data_JigsawTask.claimedTasks.Add(goalID);
    Data_JigsawTask.SaveToLocal();
    return true;
}

bool ActivitySystem_Jigsaw::HasClaimedJigsawTask(const std::string& goalID) const {
    return Data_JigsawTask.claimedTasks.Contains(goalID);
}

int ActivitySystem_Jigsaw::GetCurrentJigsawTaskPoint() const {
    return IsPlaying() ? task_track::ClaimedPoints(Config_JigsawTask.Rows(), Data_JigsawTask.claimedTasks) : 0;
}

int ActivitySystem_Jigsaw::GetJigsawTaskTotalPoints() const {
    return IsPlaying() ? task_track::TotalPoints(Config_JigsawTask.Rows()) : 0;
}

// claimedPoints holds the thresholds themselves, not their positions in the list.
bool ActivitySystem_Jigsaw::CanClaimJigsawTaskPointsReward(int point) const {
    return !Data_JigsawTask.claimedPoints.Contains(point) && GetCurrentJigsawTaskPoint() >= point;
}

bool ActivitySystem_Jigsaw::ClaimJigsawTaskPointReward(int point) {
    if (!CanClaimJigsawTaskPointsReward(point))
        return false;
    Data_JigsawTask.claimedPoints.Add(point);
    Data_JigsawTask.SaveToLocal();
    return true;
}

bool ActivitySystem_Jigsaw::HasClaimedJigsawTaskPointsReward(int point) const {
    return Data_JigsawTask.claimedPoints.Contains(point);
}

// Finds the step the points are in. With thresholds 10, 30 and 60, 35 points give level 2 of 3,
// with 5 of 30 points in the step.
void ActivitySystem_Jigsaw::GetJigsawTask_PointsProgress(int& currentLevel, int& totalLevel, int& currentPointInLevel,
                                                         int& levelPoint) const {
    currentLevel = totalLevel = currentPointInLevel = 0;
    // One and not zero, so a caller can divide by it even when no step is found.
    levelPoint = 1;
    if (!IsPlaying())
        return;
    const int points = GetCurrentJigsawTaskPoint();
    const std::vector<int> thresholds = Config_JigsawTask.PointThresholds();
    totalLevel = static_cast<int>(thresholds.size());
    // Takes the last entry as the highest, so the list has to be in ascending order.
    const int highest = thresholds.empty() ? 0 : thresholds.back();
    int previous = 0, level = 0;
    for (const int threshold : thresholds) {
        if (points < previous)
            return;
        if (points < threshold) {
            currentPointInLevel = points - previous;
            levelPoint = threshold - previous;
            currentLevel = level;
            return;
        }
        // Past the end the last step stays on show: with 70 points and the thresholds above, level
        // 3 of 3 and 40 of 30.
        if (points >= highest && threshold == highest) {
            currentPointInLevel = points - previous;
            levelPoint = highest - previous;
            currentLevel = totalLevel;
            return;
        }
        ++level;
        previous = threshold;
    }
}

// Returns true at the first threshold that is reached but unclaimed, leaving 0 and 1 in the
// outputs. They describe the current step only when everything reached has been claimed.
bool ActivitySystem_Jigsaw::CanClaimJigsawTask_PointsReward(int& currentPointInStep, int& stepPoint) const {
    currentPointInStep = 0;
    stepPoint = 1;
    if (!IsPlaying())
        return false;
    const int points = GetCurrentJigsawTaskPoint();
    int previous = 0;
    for (const int threshold : Config_JigsawTask.PointThresholds()) {
        // The previous threshold was out of reach, so its step is already filled in; going on
        // would overwrite it with a later one.
        if (points < previous)
            return false;
        if (points < threshold) {
            currentPointInStep = points - previous;
            stepPoint = threshold - previous;
        }
        previous = threshold;
        if (CanClaimJigsawTaskPointsReward(threshold))
            return true;
    }
    return false;
}

bool ActivitySystem_Jigsaw::CanClaimJigsawTask_Task() const {
    if (!IsPlaying())
        return false;
    for (const auto& [id, row] : Config_JigsawTask.Rows()) {
        if (CanClaimJigsawTask(id))
            return true;
    }
    return false;
}
