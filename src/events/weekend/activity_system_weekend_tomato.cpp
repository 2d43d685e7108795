// The weekend's tomato task: red pieces collected in match-3 levels climb a ladder of rewards.

#include "events/weekend/activity_system_weekend.h"

#include "events/weekend/weekend_records.h"
#include "game/consts.h"
#include "game/game.h"
#include "platform/common/event_manager.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"

#include <algorithm>

// The end itself is already outside the window. The test reads the field as it stands and does not
// load the stored window first.
bool ActivitySystem_Weekend::InInfiniteDoubleTomato() const {
    return InfiniteDoubleTomato_EndTime > TimerSystem::ServerUtcNow();
}

void ActivitySystem_Weekend::AddTomatoTaskAction(int count) {
    if (!IsPlaying())
        return;
    // Doubling is decided as the pieces are added: 3 pieces give 6 points while the window is
    // open, and points gained earlier stay as they were.
    Data_TomatoTask.points += InInfiniteDoubleTomato() ? count * 2 : count;
    Data_TomatoTask.SaveToLocal();
    if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->RefreshTomatoTaskProgress();
}

// Climbs the thresholds in ascending order and returns true at the first one reached but
// unclaimed, leaving current at 0 and step at 1. Otherwise they describe the level in progress:
// with thresholds 10 and 30, 15 points and 10 claimed, current is 5 and step is 20.
bool ActivitySystem_Weekend::CanClaimTomatoTask_PointsReward(int& current, int& step) const {
    current = 0;
    step = 1;
    const auto& rewards = Config_TomatoTask.tomatoTaskPointReward.points_rewards;
    if (!IsPlaying() || !rewards)
        return false;
    const std::vector<int> thresholds = TomatoTaskThresholds();
    const int points = Data_TomatoTask.points;
    int previous = 0;
    for (const int threshold : thresholds) {
        // Ends the walk after the level in progress; otherwise a later, higher threshold would
        // overwrite current with a negative number.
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

// --- The window of doubled tomatoes, which outlives the runs ---

namespace {

engine::DateTimeOffset StoredInstant(const StoredLong& key) {
    // A key never stored gives the minimum instant, which reads as a closed window.
    return key.Exists() ? weekend_time::FromTicks(key.Get()) : engine::DateTimeOffset::MinValue();
}

void TellWindowChanged() {
    EventManager::ExecuteEvent(Consts::InfiniteDoubleTomatoChange);
}

} // namespace

void ActivitySystem_Weekend::LoadInfiniteDoubleTomatoData() {
    hasLoadInfiniteDoubleTomatoData = true;
    InfiniteDoubleTomato_EndTime = StoredInstant(WeekendRecord::InfiniteDoubleTomatoEndTime);
    infiniteDoubleTomato_CheckTime = StoredInstant(WeekendRecord::InfiniteDoubleTomatoCheckTime);
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    // A window extended by a clock that has since gone back is void.
    if (infiniteDoubleTomato_CheckTime > now + engine::TimeSpan::FromMinutes(1)) {
        // The check time is the clock at the last extension, and may be up to one minute ahead of
        // now: 30 seconds ahead keeps the window, two minutes ahead voids it.
        InfiniteDoubleTomato_EndTime = engine::DateTimeOffset::MinValue();
        infiniteDoubleTomato_CheckTime = engine::DateTimeOffset::MinValue();
    }
    if (InInfiniteDoubleTomato())
        TimeInfiniteDoubleTomatoEnd();
}

void ActivitySystem_Weekend::SaveInfiniteDoubleTomatoData() const {
    // Before loading, the fields do not reflect the store, and writing them would overwrite a
    // stored window.
    if (!hasLoadInfiniteDoubleTomatoData)
        return;
    WeekendRecord::InfiniteDoubleTomatoEndTime.Set(weekend_time::ToTicks(InfiniteDoubleTomato_EndTime));
    WeekendRecord::InfiniteDoubleTomatoCheckTime.Set(weekend_time::ToTicks(infiniteDoubleTomato_CheckTime));
}

void ActivitySystem_Weekend::AddInfiniteDoubleTomatoTime(int seconds) {
    if (seconds < 1)
        return;
    if (!hasLoadInfiniteDoubleTomatoData)
        LoadInfiniteDoubleTomatoData();
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    // An open window is extended from its end, a closed one starts now: with 10 minutes left, 300
    // seconds more leave 15.
    const engine::DateTimeOffset from = InInfiniteDoubleTomato() ? InfiniteDoubleTomato_EndTime : now;
    InfiniteDoubleTomato_EndTime = from.AddSeconds(seconds);
    infiniteDoubleTomato_CheckTime = now;
    SaveInfiniteDoubleTomatoData();
    TellWindowChanged();
    TimeInfiniteDoubleTomatoEnd();
}

// One timer at a time tells the end of the window.
void ActivitySystem_Weekend::TimeInfiniteDoubleTomatoEnd() {
    // The end may have moved, so the earlier timer must go or it would announce the end too soon.
    if (timer_InfiniteDoubleTomatoEnd)
        TimerSystem::RemoveTimer(timer_InfiniteDoubleTomatoEnd);
    timer_InfiniteDoubleTomatoEnd = TimerSystem::AddTimer(InfiniteDoubleTomato_EndTime, &TellWindowChanged);
}

std::vector<int> ActivitySystem_Weekend::TomatoTaskThresholds() const {
    std::vector<int> thresholds;
    if (const auto& rewards = Config_TomatoTask.tomatoTaskPointReward.points_rewards) {
        for (const auto& [threshold, reward] : *rewards)
            thresholds.push_back(threshold);
    }
    // The walks over the levels subtract the previous threshold from the next, so they need
    // ascending order.
    std::ranges::sort(thresholds);
    return thresholds;
}

bool ActivitySystem_Weekend::HasClaimedTomatoTaskPointsReward(int threshold) const {
    return Data_TomatoTask.claimedPoints.Contains(threshold);
}

bool ActivitySystem_Weekend::CanClaimTomatoTaskPointsReward(int threshold) const {
    return !HasClaimedTomatoTaskPointsReward(threshold) && Data_TomatoTask.points >= threshold;
}

// Only marks the threshold as claimed and saves; paying the reward is left to the caller, on true.
// A repeated call returns false.
bool ActivitySystem_Weekend::ClaimTomatoTaskPointReward(int threshold) {
    if (!CanClaimTomatoTaskPointsReward(threshold))
        return false;
    Data_TomatoTask.claimedPoints.Add(threshold);
    Data_TomatoTask.SaveToLocal();
    return true;
}

// Claims play no part here. With thresholds 10 and 30, 15 points give level 1 of 2, 5 of 20 points
// and the reward at 30.
void ActivitySystem_Weekend::GetTomatoTask_PointsProgress(int& currentLevel, int& totalLevel, RewardPackItem& reward,
                                                          int& pointsInLevel, int& levelSize) const {
    currentLevel = totalLevel = pointsInLevel = 0;
    levelSize = 1;
    reward = {};
    const auto& rewards = Config_TomatoTask.tomatoTaskPointReward.points_rewards;
    if (!IsPlaying() || !rewards)
        return;
    const std::vector<int> thresholds = TomatoTaskThresholds();
    totalLevel = static_cast<int>(thresholds.size());
    const int points = Data_TomatoTask.points;
    int previous = 0;
    for (int level = 0; level < totalLevel; ++level) {
        const int threshold = thresholds[level];
        const bool last = level == totalLevel - 1;
        // The last level also takes points beyond its threshold: at 34 with thresholds 10 and 30,
        // the level is 2 of 2, the points 24 of 20, so they can exceed the level's size, and the
        // reward becomes lastRewardPackItem.
        if (points < threshold || (last && points >= threshold)) {
            pointsInLevel = points - previous;
            levelSize = threshold - previous;
            reward = points < threshold ? rewards->Get(threshold)
                                        : Config_TomatoTask.tomatoTaskPointReward.lastRewardPackItem;
            currentLevel = points < threshold ? level : totalLevel;
            return;
        }
        previous = threshold;
    }
}
