// The jigsaw event's task track and the track of its points.

#include "data/definitions/match_object_definition.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"

#include <cmath>

namespace {

void RefreshHudTaskBar() {
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshJigsawTaskProgress();
}

bool IsHealLand(GameActionTypeID type) {
    return type == GameActionTypeID::HealLandCell || type == GameActionTypeID::HealAllLand;
}

} // namespace

int ActivitySystem_Jigsaw::DayOfRun() const {
    const OpenEventDate* run = Run();
    if (!run)
        return 0;
    return static_cast<int>(std::trunc((TimerSystem::ServerUtcNow() - run->time_Start).TotalDays())) + 1;
}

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
    const int day = DayOfRun();
    bool changed = false;
    for (const auto& [id, row] : Config_JigsawTask.Rows()) {
        if (row.ObjectiveType == GameActionTypeID::None || row.ObjectiveType != actionType)
            continue;
        const int* progress = Data_JigsawTask.progressDic.Find(id);
        if (Data_JigsawTask.claimedTasks.Contains(id) || (progress && *progress >= row.targetCount) ||
            day < row.unlockDay || !row.CanUnlockByEvent())
            continue;
        if (!row.MatchesTarget(targetObject, targetPrefab, targetCategoryID))
            continue;
        Data_JigsawTask.progressDic.Set(id, std::min((progress ? *progress : 0) + count, row.targetCount));
        changed = true;
    }
    if (changed)
        SaveTasksAndRefresh();
}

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
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    bool changed = false;
    for (const auto& [id, row] : Config_JigsawTask.Rows()) {
        if (Data_JigsawTask.claimedTasks.Contains(id) || !IsTaskOpen(row))
            continue;
        const int* progress = Data_JigsawTask.progressDic.Find(id);
        if (IsHealLand(row.ObjectiveType)) {
            if (board->IsAllLandHealed_ExcludingFoggedPremium() && (!progress || *progress < row.targetCount)) {
                Data_JigsawTask.progressDic.Set(id, row.targetCount);
                changed = true;
            }
        } else if (row.ObjectiveType == GameActionTypeID::HaveHealedLand) {
            const int living = static_cast<int>(engine::CountOf(board->LivingCells));
            if (!progress || *progress < living) {
                Data_JigsawTask.progressDic.Set(id, living);
                changed = true;
            }
        }
    }
    if (changed)
        SaveTasksAndRefresh();
}

void ActivitySystem_Jigsaw::TaskCheck_RefreshHaveObjectGoals() {
    if (!IsPlaying())
        return;
    bool changed = false;
    for (const auto& [id, row] : Config_JigsawTask.Rows()) {
        if (row.ObjectiveType != GameActionTypeID::Have || Data_JigsawTask.claimedTasks.Contains(id) ||
            !IsTaskOpen(row))
            continue;
        const DrawnObjects* objects = row.targetCategory != CategoryID::NONE
                                          ? DrawnObject::CategoryObjects.Find(row.targetCategory)
                                          : DrawnObject::GetDefObject(row.targetPrefab);
        if (!objects)
            continue;
        const int count = static_cast<int>(std::ranges::count_if(*objects, [](const Ref<DrawnObject>& object) {
            return object && !object->Dead() && !object->IsIcon && object->MatchState() != MatchStateID::Keyhole;
        }));
        const int* progress = Data_JigsawTask.progressDic.Find(id);
        if (progress && *progress >= count)
            continue;
        Data_JigsawTask.progressDic.Set(id, count);
        changed = true;
    }
    if (changed)
        SaveTasksAndRefresh();
}

// --- Claims and the points track ---

bool ActivitySystem_Jigsaw::CanClaimJigsawTask(const std::string& goalID) const {
    const JigsawTaskGoal* row = Config_JigsawTask.Rows().Find(goalID);
    const int* progress = Data_JigsawTask.progressDic.Find(goalID);
    return row && progress && !Data_JigsawTask.claimedTasks.Contains(goalID) && *progress >= row->targetCount &&
           row->CanUnlockByEvent();
}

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
    if (!IsPlaying())
        return 0;
    int points = 0;
    for (const std::string& id : Data_JigsawTask.claimedTasks) {
        if (const JigsawTaskGoal* row = Config_JigsawTask.Rows().Find(id))
            points += row->rewardPoints;
    }
    return points;
}

int ActivitySystem_Jigsaw::GetJigsawTaskTotalPoints() const {
    if (!IsPlaying())
        return 0;
    int points = 0;
    for (const auto& [id, row] : Config_JigsawTask.Rows())
        points += row.rewardPoints;
    return points;
}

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

void ActivitySystem_Jigsaw::GetJigsawTask_PointsProgress(int& currentLevel, int& totalLevel, int& currentPointInLevel,
                                                         int& levelPoint) const {
    currentLevel = totalLevel = currentPointInLevel = 0;
    levelPoint = 1;
    if (!IsPlaying())
        return;
    const int points = GetCurrentJigsawTaskPoint();
    const std::vector<int> thresholds = Config_JigsawTask.PointThresholds();
    totalLevel = static_cast<int>(thresholds.size());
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

bool ActivitySystem_Jigsaw::CanClaimJigsawTask_PointsReward(int& currentPointInStep, int& stepPoint) const {
    currentPointInStep = 0;
    stepPoint = 1;
    if (!IsPlaying())
        return false;
    const int points = GetCurrentJigsawTaskPoint();
    int previous = 0;
    for (const int threshold : Config_JigsawTask.PointThresholds()) {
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
