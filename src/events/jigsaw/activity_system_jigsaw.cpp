// The jigsaw event's run: loading it, starting a new one, and the picture's pieces and final rewards.

#include "events/jigsaw/activity_system_jigsaw.h"

#include "engine/async/wait.h"
#include "engine/values/random.h"
#include "events/activity/activity_jigsaw.h"
#include "events/event_open_system.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/config/config_service.h"
#include "platform/time/timer_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/goals/game_action_handler.h"
#include "ui/hud/common_ui_system.h"

#include <algorithm>

namespace {

// Refreshes the entries first, then, if asked, opens panels one frame later. The two steps are
// contained separately, so a failure in the first is not meant to stop the second.
Task<> RefreshHud(bool autoShow) {
    engine::RunContained("the jigsaw's HUD entries", [] {
        const auto hud = CommonUISystem::Instance();
        if (!hud || !Game::InAHomeArea())
            return;
        hud->ShowOrHideJigsaw();
        hud->RefreshJigsawProgress();
        hud->RefreshJigsawTaskProgress();
    });
    if (!autoShow)
        co_return;
    co_await WaitFrame();
    engine::RunContained("the jigsaw's panels", [] {
        // The HUD and the home area are looked up again, since either may have changed during the
        // frame of waiting.
        if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
            hud->AutoShowActivityUI();
    });
}

void ForwardGameAction(GameActionTypeID actionType, const Ref<DrawnObject>& target) {
    // Counts each action once, with no prefab name and no category; the target object is what
    // identifies it.
    ActivitySystem_Jigsaw::Instance().AddJigsawTaskAction(actionType, target, "", 1, CategoryID::NONE);
}

ActivityState StateOf(ActivityModuleState loaded) {
    switch (loaded) {
    case ActivityModuleState::Success: return ActivityState::Playing;
    case ActivityModuleState::Closed: return ActivityState::Closed;
    // Whatever is neither a success nor a closed event counts as an error.
    default: return ActivityState::Error;
    }
}

} // namespace

bool ActivitySystem_Jigsaw::IsUnlock() const {
    // A power of 15 opens the event, 14 does not.
    return DrawnObject::GetCampDragonPower() > UnlockLimit - 1;
}

const OpenEventDate* ActivitySystem_Jigsaw::Run() const {
    return openEvent.CurrentOpenEvent.Get();
}

void ActivitySystem_Jigsaw::Fail(ActivityState state) {
    ActivityState_ = state;
    ResetMainIcon(false);
}

void ActivitySystem_Jigsaw::ListenToSchedule() {
    EventOpenSystem& schedule = EventOpenSystem::Instance();
    const EventOpenSystem::Listener listener(this, &ActivitySystem_Jigsaw::RefreshActivityNow);
    // InitActivity comes here on every reload, so the listener is removed before it is added, to
    // keep a single registration.
    schedule.RemoveRefreshListener(ActivityName, listener);
    schedule.AddRefreshListener(ActivityName, listener);
}

// Runs at the start and again whenever the schedule reports a change, so its steps must bear
// repeating. The order matters: schedule, configuration, saved progress, reset check, and only
// then the playing state and the download.
void ActivitySystem_Jigsaw::InitActivity() {
    if (!IsUnlock())
        return;
    // The flag is set on the first pass, so later passes do not subscribe again and count an
    // action twice.
    if (!std::exchange(isAddListener, true))
        AddActivityListener();

    OpenEvent schedule;
    const bool found = EventOpenSystem::Instance().TryGetOpenEvent(ActivityName, schedule);
    // Assigned even when nothing was found, so that an earlier run does not stay behind as the
    // current one.
    openEvent = schedule;
    if (!found || !schedule.CurrentOpenEvent) {
        Fail(ActivityState::Closed);
        // A closed event keeps listening, so that a run opened later loads without a restart.
        ListenToSchedule();
        return;
    }

    Config_Jigsaw = ActivityConfig_Jigsaw(ConfigService::GetJson(openEvent.CurrentOpenEvent->eventID));
    if (Config_Jigsaw.LoadState != ActivityModuleState::Success) {
        Fail(StateOf(Config_Jigsaw.LoadState));
        return;
    }
    // The names of the task configurations come out of the picture's configuration, which
    // therefore has to be loaded first.
    Config_JigsawTask = ActivityConfig_JigsawTask(ConfigService::GetJson(Config_Jigsaw.Config_Goals),
                                                  ConfigService::GetJson(Config_Jigsaw.Config_Goals_Rewards));
    if (Config_JigsawTask.LoadState != ActivityModuleState::Success) {
        Fail(StateOf(Config_JigsawTask.LoadState));
        return;
    }
    Data_Jigsaw = {};
    Data_Jigsaw.LoadFromLocal();
    Data_JigsawTask = {};
    Data_JigsawTask.LoadFromLocal();
    if (Data_Jigsaw.LoadState != ActivityModuleState::Success ||
        Data_JigsawTask.LoadState != ActivityModuleState::Success) {
        Fail(ActivityState::Error);
        return;
    }

    // Needs both saved records and the current run, and comes before the playing state so that
    // progress of an old run is not shown as this one's.
    CheckResetActivity();
    ActivityState_ = ActivityState::Playing;
    SevenDayTaskSystem::Instance().InitSystem();
    InitCyclePack(ConfigService::GetJson(Config_Jigsaw.Config_CyclePack));

    // The event already counts as playing while its assets load. Code that needs the assets must
    // check remoteAssetState too, as event_hud::IsLive does.
    remoteAssetState = RemoteAssetState::Downloading;
    ResetMainIcon(false);
    AddressableSystem::Instance().DownloadDependenciesAsync(
        Config_Jigsaw.Asset_Labels, Qelm::Addressable::MergeMode::Union,
        [this] {
            // Set before the HUD refresh, which may look at this state to decide what to show.
            remoteAssetState = RemoteAssetState::Ready;
            ResetMainIcon(true);
            ListenToSchedule();
        },
        [this] { remoteAssetState = RemoteAssetState::Fail; });
}

void ActivitySystem_Jigsaw::RefreshActivityNow() {
    InitActivity();
}

void ActivitySystem_Jigsaw::AddActivityListener() {
    GameActionHandler::OnAction.Subscribe(&ForwardGameAction);
}

void ActivitySystem_Jigsaw::CheckResetActivity() {
    const OpenEventDate* run = Run();
    if (!run)
        return;
    // A game left running past the run's end, while its results still show, keeps what it earned: only another run,
    // with another end, begins afresh.
    if (TimerSystem::ServerUtcNow() > Data_Jigsaw.EndDate && run->time_End != Data_Jigsaw.EndDate) {
        // For example, with a stored end on day 10, now day 12 and a run ending on day 20, the
        // progress is cleared. If the run still ends on day 10, everything is kept.
        Data_Jigsaw.EndDate = run->time_End;
        Data_Jigsaw.JigsawCount = 0;
        Data_Jigsaw.UnlockPos.Clear();
        Data_Jigsaw.ClaimedReward.Clear();
        Data_Jigsaw.SaveToLocal();

        // The task record gets the same end as the picture's, or the branch below would find them
        // different at the next load.
        Data_JigsawTask.EndDate = run->time_End;
        Data_JigsawTask.progressDic.Clear();
        Data_JigsawTask.claimedTasks.Clear();
        Data_JigsawTask.claimedPoints.Clear();
        Data_JigsawTask.SaveToLocal();

        ResetExtraPayPack();
        ResetExtraGemsPack();
        ResetExtraCyclePack();
        ResetExtraPayPack2();
        ResetThreeAddOnePack();
        ResetJigsawTaskContinueWin();
        SevenDayTaskSystem::Instance().ClearData();
    } else if (run->time_End != Data_Jigsaw.EndDate || run->time_End != Data_JigsawTask.EndDate) {
        // The stored end has not passed, or just the task record disagrees: with day 10 stored,
        // now day 8 and the end moved to day 11, the new date is saved and the progress stays.
        Data_Jigsaw.EndDate = run->time_End;
        Data_JigsawTask.EndDate = run->time_End;
        Data_Jigsaw.SaveToLocal();
        Data_JigsawTask.SaveToLocal();
    }
}

void ActivitySystem_Jigsaw::ResetMainIcon(bool autoShow) {
    // Not awaited: the caller goes on while the panels wait for their frame.
    RefreshHud(autoShow);
}

// --- The picture ---

// Pieces that come before the run is read, as what waits at home does when the home loads at a start before the events
// have started, are added in the store, where the run finds them: they were dropped, though the run went on. Another
// run clears them as it is read, as it clears those that the player kept.
bool ActivitySystem_Jigsaw::TryAddJigsawCount(int count) {
    if (count > 0 && ActivityState_ == ActivityState::None) {
        using Qelm::Activity::Jigsaw::PictureKeys;
        // Written to the store and not to Data_Jigsaw, which InitActivity empties before it loads.
        PictureKeys::Count.Set(PictureKeys::Count.Get() + count);
        return true;
    }
    // Once the event is closed or has failed, pieces are refused, and so is a count of zero or
    // less before the start.
    if (!IsPlaying())
        return false;
    Data_Jigsaw.JigsawCount += count;
    Data_Jigsaw.SaveToLocal();
    return true;
}

bool ActivitySystem_Jigsaw::TryUnlockJigsaw(std::vector<int>& unlockPos, std::string& unlockTip) {
    unlockPos.clear();
    unlockTip.clear();
    const int uncovered = static_cast<int>(Data_Jigsaw.UnlockPos.Count());
    if (!IsPlaying() || uncovered >= Data_Jigsaw.JigsawCount)
        return false;
    int target = Data_Jigsaw.JigsawCount;
    const std::vector<int> tips = Config_Jigsaw.TipThresholds();
    if (!tips.empty() && uncovered < tips.back()) {
        // Finds the first tip count above what is uncovered. With tips at 3 and 6, one position
        // uncovered and 8 pieces, this call stops at 3 with its tip, the next at 6, and the one
        // after goes on to 8. With 2 pieces the tip at 3 is out of reach, so the target stays 2
        // and no tip is given. The counts must be in ascending order.
        const int next = *std::ranges::upper_bound(tips, uncovered);
        if (Data_Jigsaw.JigsawCount >= next) {
            target = next;
            unlockTip = *Config_Jigsaw.UnlockTips->Find(next);
        }
    }
    const int count = target - uncovered;
    if (count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        // Rebuilt for each draw, because the position just drawn must not come up again. Positions
        // count from 1.
        std::vector<int> covered;
        for (int position = 1; position <= Config_Jigsaw.TotalJigsaw; ++position) {
            if (!Data_Jigsaw.UnlockPos.Contains(position))
                covered.push_back(position);
        }
        // There can be more pieces than positions; the surplus uncovers nothing.
        if (covered.empty())
            break;
        const int position =
            covered[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(covered.size())))];
        unlockPos.push_back(position);
        Data_Jigsaw.UnlockPos.Add(position);
    }
    if (unlockPos.empty()) {
        // A tip may have been chosen above, but it must not go out with a result of false.
        unlockTip.clear();
        return false;
    }
    Data_Jigsaw.SaveToLocal();
    return true;
}

bool ActivitySystem_Jigsaw::CanUnlock() const {
    return static_cast<int>(Data_Jigsaw.UnlockPos.Count()) < Data_Jigsaw.JigsawCount;
}

bool ActivitySystem_Jigsaw::CanClaim(int& currentCount, int& nextClaimCount) const {
    currentCount = Data_Jigsaw.JigsawCount;
    nextClaimCount = 0;
    const std::vector<int> thresholds = Config_Jigsaw.RewardThresholds();
    if (thresholds.empty())
        return false;
    // Stops at the first unclaimed count. With rewards at 5 and 10, the first claimed and 7
    // pieces, it gives 10 and false; with 10 pieces it gives true.
    for (const int threshold : thresholds) {
        if (!Data_Jigsaw.ClaimedReward.Contains(threshold)) {
            nextClaimCount = threshold;
            return currentCount >= threshold;
        }
    }
    // With everything claimed, the last count is still given, so that a progress bar has a size to
    // divide by.
    nextClaimCount = thresholds.back();
    return false;
}

bool ActivitySystem_Jigsaw::CanClaimReward(int pos) const {
    // Here `pos` is the number of pieces at which a reward waits, not a position in the picture.
    return IsPlaying() && Config_Jigsaw.RewardAt(pos) && !Data_Jigsaw.ClaimedReward.Contains(pos) &&
           Data_Jigsaw.JigsawCount >= pos;
}

bool ActivitySystem_Jigsaw::TryClaimReward(int pos) {
    if (!CanClaimReward(pos))
        return false;
    // The claim is saved before true is returned, so a second call for the same reward fails and
    // the caller does not give it twice.
    Data_Jigsaw.ClaimedReward.Add(pos);
    Data_Jigsaw.SaveToLocal();
    return true;
}

bool ActivitySystem_Jigsaw::HasClaimReward(int pos) const {
    // Outside a playing run this is false, even if the saved record holds the claim.
    return IsPlaying() && Data_Jigsaw.ClaimedReward.Contains(pos);
}
