// The event shop's run: loading it, starting a new one, the event coins, the shop and the track of its points.

#include "events/event_shop/activity_system_event_shop.h"

#include "engine/async/wait.h"
#include "events/event_open_system.h"
#include "events/event_shop/event_shop_track.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/config/config_service.h"
#include "platform/time/timer_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/goals/game_action_handler.h"
#include "ui/hud/common_ui_system.h"

// These strings name values kept in storage; renaming one would leave the value already saved
// under it unread.
const StoredInt ActivitySystem_EventShop::SaveKey_ContinueWinTimes{"ES_Match3_ContinueWinTimes"};
const StoredFlag ActivitySystem_EventShop::SaveKey_SpecialSale{"ES_ExtraSpecialSale"};
const StoredFlag ActivitySystem_EventShop::SaveKey_PayPackAutoShow{"ES_ExtraPayPack_AutoShow"};
const StoredInt ActivitySystem_EventShop::SaveKey_PayPackIndex{"ES_ExtraPayPack_Index"};
const StoredFlag ActivitySystem_EventShop::SaveKey_CyclePackAutoShow{"ES_ExtraCyclePack_AutoShow"};
const StoredFlag ActivitySystem_EventShop::SaveKey_ThreeAddOneAutoShow{"ES_ThreeAddOnePack_AutoShow"};
const StoredFlag ActivitySystem_EventShop::SaveKey_ThreeAddOne{"ES_ThreeAddOnePack"};

namespace {

using Shop = ActivitySystem_EventShop;

Task<> RefreshHud(bool autoShow) {
    engine::RunContained("the event shop's HUD entries", [] {
        const auto hud = CommonUISystem::Instance();
        if (!hud || !Game::InAHomeArea())
            return;
        hud->ShowOrHideEventShop();
        hud->RefreshEventShopProgress();
        hud->RefreshEventShopTaskProgress();
        hud->RefreshEventShopProgressTaskProgress();
    });
    if (!autoShow)
        co_return;
    // The panels come a frame after the entries, and the HUD and the area are looked up again
    // because either may have changed in between.
    co_await WaitFrame();
    engine::RunContained("the event shop's panels", [] {
        if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
            hud->AutoShowActivityUI();
    });
}

} // namespace

bool ActivitySystem_EventShop::IsUnlock() const {
    // With the limit at 15, a power of 15 opens the event and 14 does not.
    return DrawnObject::GetCampDragonPower() > UnlockLimit - 1;
}

const OpenEventDate* ActivitySystem_EventShop::Run() const {
    // The pointer does not keep the run alive; openEvent does, until InitActivity assigns another
    // schedule to it.
    return openEvent.CurrentOpenEvent.Get();
}

void ActivitySystem_EventShop::Fail(ActivityState state) {
    ActivityState_ = state;
    ResetMainIcon(false);
}

void ActivitySystem_EventShop::ListenToSchedule() {
    EventOpenSystem& schedule = EventOpenSystem::Instance();
    const EventOpenSystem::Listener listener(this, &ActivitySystem_EventShop::RefreshActivityNow);
    // Removing comes first because AddRefreshListener appends without looking for an equal entry.
    // InitActivity runs again at each notice of the schedule, so without this the listener would
    // pile up and one notice would load the run several times.
    schedule.RemoveRefreshListener(ActivityName, listener);
    schedule.AddRefreshListener(ActivityName, listener);
}

// Runs again from the start whenever the schedule reports a change, so each step must bear
// repeating. The order is schedule, configuration, saved progress, reset, then assets. A player
// who has not unlocked the event leaves at once, with the state untouched and no listener added.
void ActivitySystem_EventShop::InitActivity() {
    if (!IsUnlock())
        return;
    // The flag lets the subscription happen once, however often this method runs; a second one
    // would count each game action twice.
    if (!std::exchange(isAddListener, true))
        AddActivityListener();

    OpenEvent schedule;
    // A type missing from the schedule and one with no current run are treated alike. The event
    // closes but still listens, so that the start of a later run leads back here.
    if (!EventOpenSystem::Instance().TryGetOpenEvent(ActivityName, schedule) || !schedule.CurrentOpenEvent) {
        openEvent = schedule;
        Fail(ActivityState::Closed);
        ListenToSchedule();
        return;
    }
    openEvent = schedule;

    // A state that is not Playing or Closed, None included, is an error.
    const auto failed = [this](ActivityState loaded) {
        if (loaded == ActivityState::Playing)
            return false;
        Fail(loaded == ActivityState::Closed ? ActivityState::Closed : ActivityState::Error);
        return true;
    };
    // The event's own table must load first, since it names the tables of the tasks, their
    // rewards, the pass and the cycle pack that are read after it.
    Config_EventShop = ActivityConfig_EventShop(ConfigService::GetJson(openEvent.CurrentOpenEvent->eventID));
    if (failed(Config_EventShop.LoadState))
        return;
    Config_EventShopTask = ActivityConfig_EventShopTask(ConfigService::GetJson(Config_EventShop.Config_Goals),
                                                        ConfigService::GetJson(Config_EventShop.Config_Goals_Rewards));
    if (failed(Config_EventShopTask.LoadState))
        return;
    Config_EventShopProgress =
        ActivityConfig_EventShopProgress(ConfigService::GetJson(Config_EventShop.Config_Progress));
    if (failed(Config_EventShopProgress.LoadState))
        return;

    // Blank records replace the old ones before loading, so that nothing of an earlier run stays
    // in memory.
    Data_EventShop = {};
    Data_EventShopTask = {};
    Data_EventShopProgress = {};
    Data_EventShop.LoadFromLocal();
    Data_EventShopTask.LoadFromLocal();
    Data_EventShopProgress.LoadFromLocal();
    for (const ActivityState loaded :
         {Data_EventShop.LoadState, Data_EventShopTask.LoadState, Data_EventShopProgress.LoadState}) {
        // Unlike a configuration, saved progress that loads as Closed counts as an error too.
        if (loaded != ActivityState::Playing) {
            Fail(ActivityState::Error);
            return;
        }
    }

    // Needs the saved end date, so it follows the loading, and it comes before Playing is set, so
    // that the event does not open on the progress of a finished run.
    CheckResetActivity();
    ActivityState_ = ActivityState::Playing;
    SevenDayTaskSystem::Instance().InitSystem();
    InitCyclePack(ConfigService::GetJson(Config_EventShop.Config_CyclePack));

    // Set before the download begins, so that a callback that came at once would not have its
    // result overwritten.
    remoteAssetState = RemoteAssetState::Downloading;
    ResetMainIcon(false);
    AddressableSystem::Instance().DownloadDependenciesAsync(
        Config_EventShop.Asset_Labels, Qelm::Addressable::MergeMode::Union,
        [this] {
            // Only now may panels open by themselves, as the assets are there; the refresh before
            // the download asked for the entries alone.
            remoteAssetState = RemoteAssetState::Ready;
            ResetMainIcon(true);
            ListenToSchedule();
        },
        [this] { remoteAssetState = RemoteAssetState::Fail; });
}

void ActivitySystem_EventShop::RefreshActivityNow() {
    InitActivity();
}

void ActivitySystem_EventShop::AddActivityListener() {
    GameActionHandler::OnAction.Subscribe(this, &ActivitySystem_EventShop::OnGameAction);
}

void ActivitySystem_EventShop::OnGameAction(GameActionTypeID actionType, const Ref<DrawnObject>& target) {
    AddShopTaskAction(actionType, target, "", 1, CategoryID::NONE);
    AddProgressTaskAction(actionType, target, "", 1, CategoryID::NONE);
}

// The saved end date tells which run the progress belongs to. If it is the 10th and today is the
// 12th, that run is over: the progress is cleared and the new run's end is stored. If today is the
// 8th and the run now ends on the 14th, the run was moved: the progress stays and only the date
// follows.
void ActivitySystem_EventShop::CheckResetActivity() {
    const OpenEventDate* run = Run();
    if (!run)
        return;
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (now > Data_EventShop.endDate) {
        Data_EventShop.endDate = run->time_End;
        Data_EventShop.eventCoins = 0;
        Data_EventShop.shopPoints = 0;
        Data_EventShop.buyShopItems.Clear();
        Data_EventShop.claimedShopPointsReward.Clear();
        Data_EventShop.SaveToLocal();

        Data_EventShopTask.endDate = run->time_End;
        Data_EventShopTask.points = 0;
        Data_EventShopTask.progressDic.Clear();
        Data_EventShopTask.claimedPointsReward.Clear();
        Data_EventShopTask.claimedTasks.Clear();
        Data_EventShopTask.SaveToLocal();

        // The pass has no end date written here; the shop's date decides for it as well.
        Data_EventShopProgress.buyProgressPass = false;
        Data_EventShopProgress.progress_Count = 0;
        Data_EventShopProgress.claimedTasks.Clear();
        Data_EventShopProgress.SaveToLocal();

        // The packs and the row of wins are stored under keys of their own, so saving the three
        // records above does not clear them.
        ResetExtraSpecialSale();
        ResetExtraPayPack();
        ResetExtraCyclePack();
        ResetThreeAddOnePack();
        SaveKey_ContinueWinTimes.Set(0);
        SevenDayTaskSystem::Instance().ClearData();
    } else if (run->time_End != Data_EventShop.endDate) {
        Data_EventShop.endDate = run->time_End;
        Data_EventShopTask.endDate = run->time_End;
        Data_EventShop.SaveToLocal();
        Data_EventShopTask.SaveToLocal();
    }
}

void ActivitySystem_EventShop::ResetMainIcon(bool autoShow) {
    RefreshHud(autoShow);
}

// --- Coins and shop ---

// Coins that come before the run is read, as a lucky pack's do when the store delivers it at a start before the events
// have started, are added in the store, where the run finds them: they were dropped, though the run went on. A run
// that is over clears them as it is read, as it clears those that the player kept.
void ActivitySystem_EventShop::AddEventCoin(int count) {
    // Data_EventShop is not loaded yet and InitActivity will replace it, so coins added to it now
    // would vanish; the stored value is raised instead.
    if (count > 0 && ActivityState_ == ActivityState::None) {
        ActivityData_EventShop::SaveKey_EventCoins.Set(ActivityData_EventShop::SaveKey_EventCoins.Get() + count);
        return;
    }
    if (count <= 0 || !IsPlaying())
        return;
    Data_EventShop.eventCoins += count;
    Data_EventShop.SaveToLocal();
}

bool ActivitySystem_EventShop::CanBuyEventShopItem(const std::string& shopID) const {
    const EventShopItem* item = Config_EventShop.Shops ? Config_EventShop.Shops->Find(shopID) : nullptr;
    if (!item || Data_EventShop.eventCoins < item->cost)
        return false;
    const int* bought = Data_EventShop.buyShopItems.Find(shopID);
    // A limit of 0 or less means no limit, and an item without an entry has not been bought yet.
    // With a limit of 3, two earlier purchases allow another and three do not.
    return item->limit <= 0 || !bought || *bought < item->limit;
}

bool ActivitySystem_EventShop::TryBuyEventShopItem(const std::string& shopID) {
    if (!CanBuyEventShopItem(shopID))
        return false;
    // The lookup cannot fail here, because CanBuyEventShopItem has just found the same item.
    const EventShopItem& item = *Config_EventShop.Shops->Find(shopID);
    Data_EventShop.eventCoins -= item.cost;
    // Spending is what earns shop points: an item that costs 40 takes 100 coins down to 60 and
    // adds 40 points.
    Data_EventShop.shopPoints += item.cost;
    ++Data_EventShop.buyShopItems.GetOrAdd(shopID);
    Data_EventShop.SaveToLocal();
    return true;
}

namespace {

// Gives the thresholds in the order of the reward table, or an empty list when there is no table.
std::vector<int> ShopThresholds(const ActivityConfig_EventShop& config) {
    std::vector<int> thresholds;
    if (config.Rewards) {
        for (const auto& [threshold, rewards] : *config.Rewards)
            thresholds.push_back(threshold);
    }
    return thresholds;
}

} // namespace

bool ActivitySystem_EventShop::CanClaimEventShop_PointsReward(int point) const {
    // The point must be a threshold of the table itself. With 120 points, a threshold of 100 can
    // be claimed once, while 110 is refused if the table lacks it.
    return Config_EventShop.Rewards && Config_EventShop.Rewards->Contains(point) &&
           !HasClaimedEventShop_PointsReward(point) && Data_EventShop.shopPoints >= point;
}

bool ActivitySystem_EventShop::ClaimEventShop_PointReward(int point) {
    if (!CanClaimEventShop_PointsReward(point))
        return false;
    // Points are not used up by a claim; this record alone makes a second call return false, so
    // the caller gives the rewards once.
    Data_EventShop.claimedShopPointsReward.Add(point);
    Data_EventShop.SaveToLocal();
    return true;
}

bool ActivitySystem_EventShop::HasClaimedEventShop_PointsReward(int point) const {
    return Data_EventShop.claimedShopPointsReward.Contains(point);
}

void ActivitySystem_EventShop::GetEventShop_PointsProgress(int& currentLevel, int& targetLevel, int& currentPoint,
                                                           int& leftPoint, int& rightPoint) const {
    // The track gets the claim check as a callback, so it follows the same rule as
    // ClaimEventShop_PointReward.
    const EventShopTrack track =
        EventShopTrack::Of(IsPlaying(), Data_EventShop.shopPoints, ShopThresholds(Config_EventShop),
                           [this](int point) { return CanClaimEventShop_PointsReward(point); });
    currentLevel = track.currentLevel;
    targetLevel = track.targetLevel;
    currentPoint = track.currentPoint;
    leftPoint = track.leftPoint;
    rightPoint = track.rightPoint;
}

bool ActivitySystem_EventShop::CanClaimEventShop_PointsReward(int& current, int& step) const {
    return EventShopTrack::AnyClaimable(
        IsPlaying(), Data_EventShop.shopPoints, ShopThresholds(Config_EventShop),
        [this](int point) { return CanClaimEventShop_PointsReward(point); }, current, step);
}
