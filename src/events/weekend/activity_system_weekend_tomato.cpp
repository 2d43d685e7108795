// The weekend's tomato task: red pieces collected in match-3 levels climb a ladder of rewards.

#include "events/weekend/activity_system_weekend.h"

#include "game/game.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"

#include <algorithm>

bool ActivitySystem_Weekend::InInfiniteDoubleTomato() const {
    return InfiniteDoubleTomato_EndTime > TimerSystem::ServerUtcNow();
}

void ActivitySystem_Weekend::AddTomatoTaskAction(int count) {
    if (!IsPlaying())
        return;
    Data_TomatoTask.points += InInfiniteDoubleTomato() ? count * 2 : count;
    Data_TomatoTask.SaveToLocal();
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshTomatoTaskProgress();
}

bool ActivitySystem_Weekend::CanClaimTomatoTask_PointsReward(int& current, int& step) const {
    current = 0;
    step = 1;
    const auto& rewards = Config_TomatoTask.tomatoTaskPointReward.points_rewards;
    if (!IsPlaying() || !rewards)
        return false;
    std::vector<int> thresholds;
    for (const auto& [threshold, reward] : *rewards)
        thresholds.push_back(threshold);
    std::ranges::sort(thresholds);
    const int points = Data_TomatoTask.points;
    int previous = 0;
    for (const int threshold : thresholds) {
        if (points < previous)
            return false;
        if (points < threshold) {
            current = points - previous;
            step = threshold - previous;
        }
        if (!Data_TomatoTask.claimedPoints.Contains(threshold) && points >= threshold)
            return true;
        previous = threshold;
    }
    return false;
}
