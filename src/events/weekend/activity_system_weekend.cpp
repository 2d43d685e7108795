// The weekend event's run: which run the saved progress belongs to, its reset, its state, the listener of merges on
// its map, and the way into and out of its map with the loading page and the dialogues.

#include "events/weekend/activity_system_weekend.h"

#include "data/definitions/category_id.h"
#include "engine/async/wait.h"
#include "engine/render/camera.h"
#include "events/event_open_system.h"
#include "events/weekend/panels/weekend_panels.h"
#include "events/weekend/weekend_records.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/decorate_system.h"
#include "garden/objects/drawn_object.h"
#include "match3/level/level_controller.h"
#include "platform/audio/audio_service.h"
#include "platform/config/config_service.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"
#include "progress/tutorial/dialogue_system.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"

namespace {

using Weekend = ActivitySystem_Weekend;

// The entries are refreshed in any case, while the panels that open by themselves wait for the
// next frame and only follow when `autoShow` is set.
Task<> RefreshHud(bool autoShow) {
    engine::RunContained("the weekend's HUD entries", [] {
        const auto hud = CommonUISystem::Instance();
        if (!hud || !Game::InAHomeArea())
            return;
        hud->ShowOrHideWeekend();
        hud->RefreshWeekendProgress();
        hud->RefreshTomatoTaskProgress();
    });
    if (!autoShow)
        co_return;
    co_await WaitFrame();
    // The HUD and the area are asked for again, because either may have changed during the frame's
    // wait.
    engine::RunContained("the weekend's panels", [] {
        if (const auto hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
            hud->AutoShowActivityUI();
    });
}

// A free function to subscribe with: it looks the event up at each action instead of holding a
// pointer to it.
void ForwardGameAction(GameActionTypeID actionType, const Ref<DrawnObject>& target) {
    Weekend::Instance().WeekendGameActionHandler(actionType, target);
}

// The state may change during the second's wait; ShowTutorDialogue checks it again and drops the
// dialogue if the event is no longer playing on its map. The arrow goes on the first such object
// once the dialogue is over.
Task<> TutorAfterAWhile() {
    co_await WaitSeconds(1);
    Weekend::Instance().ShowTutorDialogue("weekend2_tutor", [] {
        if (const DrawnObjects* fans = DrawnObject::GetDefObject("SideJob2_D1"); fans && !fans->empty())
            fans->front()->ForceAddTapArrow();
    });
}

// Does nothing when the board has no object of that name; of several, the first gets the arrow.
void PointAt(std::string_view name) {
    if (const DrawnObjects* objects = DrawnObject::GetDefObject(name); objects && !objects->empty())
        objects->front()->ForceAddTapArrow();
}

// A fog-goal or tomato configuration that did not read closes the event, or puts it in error.
bool Stops(ActivityModuleState state, ActivityState& into) {
    // For any other state `into` is left as it was and the answer is false, so the caller reads it
    // only after true.
    if (state == ActivityModuleState::Closed)
        into = ActivityState::Closed;
    else if (state == ActivityModuleState::None || state == ActivityModuleState::Error)
        into = ActivityState::Error;
    else
        return false;
    return true;
}

} // namespace

bool ActivitySystem_Weekend::IsUnlock() const {
    return DrawnObject::GetCampDragonPower() > 5 && match3::LevelController::CurrentLevel() > 4;
}

bool ActivitySystem_Weekend::CanEnter() const {
    // With UnlockLimit at 15, a power of 15 is enough and 14 is not.
    return DrawnObject::GetCampDragonPower() > UnlockLimit - 1;
}

void ActivitySystem_Weekend::UseConfig(const std::string& text) {
    Config_Weekend = ActivityConfig_Weekend(text);
    HasConfig = true;
}

void ActivitySystem_Weekend::Fail(ActivityState state) {
    // The state is set before the HUD is refreshed, so that the entries are laid out from the
    // failed state.
    ActivityState_ = state;
    RefreshMainUI(false);
}

void ActivitySystem_Weekend::ListenToSchedule() {
    EventOpenSystem& schedule = EventOpenSystem::Instance();
    const EventOpenSystem::Listener listener(this, &ActivitySystem_Weekend::RefreshOpenEventChange);
    // InitActivity comes here again on each change of the schedule; removing the listener first
    // keeps the registrations from piling up.
    schedule.RemoveRefreshListener(ActivityName, listener);
    schedule.AddRefreshListener(ActivityName, listener);
}

// Can be run again at any time: it rebuilds the state from the saved progress and the schedule.
// The order matters: the saved run is settled first, then the configuration is read, then the
// goals that are looked up by its ID, and last the assets. An early return leaves the event in the
// state set just before it.
void ActivitySystem_Weekend::InitActivity() {
    if (!IsUnlock())
        return;
    // Each record starts from a blank one, so nothing of an earlier load stays behind where the
    // store has no value.
    Data_Weekend = {};
    Data_Weekend.LoadData();
    Data_WeekendFogGoal = {};
    Data_WeekendFogGoal.LoadFromLocal();
    Data_TomatoTask = {};
    Data_TomatoTask.LoadFromLocal();
    for (const ActivityModuleState loaded :
         {Data_Weekend.LoadState, Data_WeekendFogGoal.LoadState, Data_TomatoTask.LoadState}) {
        // One record that did not load stops everything here, before any reset could write over
        // the saved progress.
        if (loaded != ActivityModuleState::Success)
            return Fail(ActivityState::Error);
    }
    Load_PremiumLandBuyed();

    OpenEvent schedule;
    openEvent = EventOpenSystem::Instance().TryGetOpenEvent(ActivityName, schedule) ? schedule : OpenEvent{};
    const bool scheduled = !openEvent.eventType.empty();
    ActivityState_ = ActivityState::None;

    if (!Data_Weekend.currentEventNameID.empty()) {
        const OpenEventDate* run = Run();
        // The start time counts as well as the id: the same event scheduled a second time is a new
        // run, and its old progress must not carry over.
        const bool sameRun = run && run->eventID == Data_Weekend.currentEventNameID &&
                             run->time_Start.UtcTicks() == Data_Weekend.startDate.UtcTicks();
        if (!sameRun) {
            // The progress is an earlier run's: it may still owe the last-chance offer.
            const std::string earlier = ConfigService::GetJson(Data_Weekend.currentEventNameID);
            if (!earlier.empty()) {
                ActivityState_ = ActivityState::ShowLastReward;
                UseConfig(earlier);
                // Has to come before ResetData, which deletes the record of that delivery, and
                // after the earlier run's configuration is in use.
                PayPassDeliveredUnread();
                // Returning here keeps the old progress for the offer. ShowLastRewardFinish later
                // resets it and starts InitActivity again for the current run.
                if (NeedShowLastEndBuy())
                    return FetchAssets({});
            }
            ResetData();
        }
    } else if (Run()) {
        // No run was saved, so the reset serves to write the current run's id and dates into the
        // progress.
        ResetData();
    }

    // This also takes away a ShowLastReward set above when nothing was owed; with it still in
    // place RefreshActivityState would return without setting a state.
    ActivityState_ = ActivityState::Closed;
    RefreshMainUI(false);
    if (!scheduled)
        return;
    if (!Run()) {
        // Nothing is open yet but a run is to come: the listener will call InitActivity again when
        // the schedule changes.
        if (openEvent.NextOpenEvent)
            ListenToSchedule();
        return;
    }
    RefreshActivityState();

    const std::string text = ConfigService::GetJson(Run()->eventID);
    if (text.empty()) {
        ActivityState_ = ActivityState::Error;
        return;
    }
    UseConfig(text);
    PayPassDeliveredUnread();
    // Empty after a reset, so this happens on the first start of a run. The id is saved, and level
    // data left under it is deleted so that the map starts afresh; later starts find the id and
    // keep the map.
    if (Data_Weekend.maplevelID.empty()) {
        Data_Weekend.maplevelID = Config_Weekend.mapLevelID;
        Data_Weekend.Save_MapLevelID();
        if (!Data_Weekend.maplevelID.empty())
            if (const auto game = Game::Instance())
                game->DeleteLevelData(Data_Weekend.maplevelID);
    }

    Config_WeekendFogGoal =
        ActivityConfig_WeekendFogGoal(ConfigService::GetJson("Sidejob_fogKeyID"), Config_Weekend.ID);
    if (ActivityState stopped{}; Stops(Config_WeekendFogGoal.LoadState, stopped))
        return Fail(stopped);
    Config_TomatoTask = ActivityConfig_TomatoTask(ConfigService::GetJson("Match3_Tomato"), Config_Weekend.ID);
    if (ActivityState stopped{}; Stops(Config_TomatoTask.LoadState, stopped))
        return Fail(stopped);

    // Runs only once the assets are in. Until then neither the schedule's changes nor, on a first
    // start, the game's actions reach the event.
    FetchAssets([this] {
        LoadInfiniteDoubleTomatoData();
        ListenToSchedule();
        // The flag is static and never cleared, so repeated starts subscribe to the actions once;
        // a second subscription would count each match twice.
        if (!std::exchange(isAddListener, true))
            AddActivityListener();
    });
}

// Until they are in, the event shows nothing; a failure waits for the next start.
void ActivitySystem_Weekend::FetchAssets(std::function<void()> thenReady) {
    // EnterEventLevel refuses entry in any state but Ready, so the map cannot be opened while its
    // assets are still coming.
    remoteAssetState = RemoteAssetState::Downloading;
    DownloadDependenciesSequenceAsync(
        Config_Weekend.Asset_Labels,
        [this, thenReady] {
            remoteAssetState = RemoteAssetState::Ready;
            RefreshMainUI(true);
            if (thenReady)
                thenReady();
        },
        [this] { remoteAssetState = RemoteAssetState::Fail; });
}

void ActivitySystem_Weekend::RefreshActivityState() {
    // The last-chance offer belongs to an ended run, and the clock would close it at once; it
    // stays until ShowLastRewardFinish or a new InitActivity.
    if (ActivityState_ == ActivityState::ShowLastReward)
        return;
    const OpenEventDate* run = Run();
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    // The start belongs to the run and the end does not: at exactly time_End the event is closed.
    // The clock is the server's, not the device's.
    if (run && now >= run->time_Start && now < run->time_End)
        ActivityState_ = Data_Weekend.hasPreview ? ActivityState::Playing : ActivityState::Preview;
    else
        ActivityState_ = ActivityState::Closed;
}

void ActivitySystem_Weekend::RefreshOpenEventChange() {
    InitActivity();
}

// Takes the run from `openEvent`, so the schedule must have been read before. With no current run
// the id is left empty and the dates at MinValue, which InitActivity reads as no saved run.
void ActivitySystem_Weekend::ResetData() {
    CurrentLevel = 0;
    // The map's data goes first, while its id is still known; the id is cleared below, and
    // InitActivity then takes the new run's from the configuration.
    if (!Data_Weekend.maplevelID.empty())
        if (const auto game = Game::Instance())
            game->DeleteLevelData(Data_Weekend.maplevelID);
    ActivityData_Weekend& data = Data_Weekend;
    data.hasPreview = false;
    const OpenEventDate* run = Run();
    data.currentEventNameID = run ? run->eventID : "";
    data.startDate = run ? run->time_Start : engine::DateTimeOffset::MinValue();
    data.endDate = run ? run->time_End : engine::DateTimeOffset::MinValue();
    data.maplevelID.clear();
    data.BuyGoldPass = false;
    data.CurrentPoints = 0;
    // One flag for each of the ten tiers, all unclaimed; assign also brings a saved list of
    // another length back to size.
    data.FreeCollectedArray.assign(TotalLevel, false);
    data.GoldPassCollectedArray.assign(TotalLevel, false);
    data.CurrentEnergy = EnergyMax;
    data.energy_StartCountDown = engine::DateTimeOffset::MinValue();
    data.currentSpecialPack = 0;
    data.isSpecialPack50FirstSet = false;
    data.hasSpecialPack50FirstCheck = false;
    data.hasShowEnterDialogue = false;
    data.hasShowTutorDialog = false;
    data.SaveAll();
    WeekendRecord::PassDeliveredUnread.Delete();
    // The save above leaves the tutorial's flag out, and a new run must see its dialogue again.
    WeekendRecord::HasShowTutorDialog.Set(false);

    Data_WeekendFogGoal.fogGoalGiveCountDict.reset();
    Data_WeekendFogGoal.SaveToLocal();
    Data_TomatoTask.points = 0;
    Data_TomatoTask.claimedPoints.Clear();
    Data_TomatoTask.SaveToLocal();
    WeekendRecord::PhotoUnlock.Delete();
    WeekendRecord::PhotoCreditRewardClaimed.Delete();
    PremiumLandBuyed.reset();
    // The emptied set counts as loaded: it is the truth for the new run, and what is written next.
    hasLoadPremiumLandBuyed = true;
    Save_PremiumLandBuyed();
}

void ActivitySystem_Weekend::ShowPreviewFinish() {
    if (ActivityState_ != ActivityState::Preview)
        return;
    Data_Weekend.hasPreview = true;
    // Saved at once, so that a restart during the run goes straight to Playing. The refresh then
    // asks the clock again, and a run that ended during the preview closes instead.
    Data_Weekend.Save_Preview();
    RefreshActivityState();
}

void ActivitySystem_Weekend::ShowLastRewardFinish() {
    if (ActivityState_ != ActivityState::ShowLastReward)
        return;
    ActivityState_ = ActivityState::Closed;
    // Replaces the ended run's id in the saved progress; otherwise the InitActivity below would
    // find the earlier run again and could bring back the same offer.
    ResetData();
    InitActivity();
}

void ActivitySystem_Weekend::RefreshMainUI(bool autoShow) {
    RefreshHud(autoShow);
}

void ActivitySystem_Weekend::AddActivityListener() {
    GameActionHandler::OnAction.Subscribe(&ForwardGameAction);
}

void ActivitySystem_Weekend::WeekendGameActionHandler(GameActionTypeID actionType, const Ref<DrawnObject>& target) {
    // Matches in the home garden earn no weekend points; an action without a target is ignored
    // too.
    if (!target || Game::InAHomeArea())
        return;
    if (actionType == GameActionTypeID::Match || actionType == GameActionTypeID::Match5Plus)
        TryAddWeekendPoint(target, CategoryID::WeekendMatchPoint);
    // Only this theme has the tutorial. It starts from a merge whose target is this egg, until the
    // dialogue has been seen in the run.
    if (Config_Weekend.ID == "Sidejob2" && actionType == GameActionTypeID::Merge3 && !HasShowTutorDialog() &&
        target->GetPrefabName() == "BPElf_007_Egg")
        TutorAfterAWhile();
}

std::string ActivitySystem_Weekend::GetPlayingLevel() const {
    return IsPlaying() ? Data_Weekend.maplevelID : std::string();
}

bool ActivitySystem_Weekend::IsPlayingOnLevel(const std::string& levelID) const {
    // The check for an empty id matters before a map is set: two empty strings would otherwise
    // count as the same level.
    return IsPlaying() && !levelID.empty() && levelID == Data_Weekend.maplevelID;
}

engine::OrderedMap<std::string, std::string> ActivitySystem_Weekend::TiledReplace() const {
    return IsPlaying() ? Config_Weekend.TiledReplace : engine::OrderedMap<std::string, std::string>();
}

// --- Its map ---

Task<> ActivitySystem_Weekend::DownloadDependenciesSequenceAsync(std::vector<std::string> keys,
                                                                 std::function<void()> successCB,
                                                                 std::function<void()> failCB) {
    // Calling an empty std::function throws, so each callback is wrapped in one that first checks
    // it. Both are thereby optional for the caller.
    return DecorateSystem::DownloadDependenciesSequenceAsync(
        std::move(keys), [successCB] { successCB ? successCB() : void(); }, [failCB] { failCB ? failCB() : void(); });
}

Task<> ActivitySystem_Weekend::EnterEventLevel(bool showLoadingPage) {
    if (!IsPlaying() || remoteAssetState != RemoteAssetState::Ready || isEnteringEventLevel)
        co_return;
    // Held across the wait below, so a second tap in that time returns above and cannot enter, or
    // pay, twice.
    isEnteringEventLevel = true;
    if (showLoadingPage) {
        ShowLoadingUI();
        co_await WaitSeconds(0.45f);
    }
    const auto levels = LevelManager::Instance();
    // A missing level manager counts as a refused entry. After a successful one the loading page
    // stays up on purpose and is taken down once the level is ready.
    const bool entered = levels && levels->EnterLevelAndChargeEnergy(Config_Weekend.mapLevelID);
    isEnteringEventLevel = false;
    // A refused entry loads nothing, so no level will become ready to lift the page.
    if (!entered)
        co_await HideLoadingUI();
}

Task<> ActivitySystem_Weekend::ExitEventLevel() {
    if (!Game::InAnEventArea() || isExitingEventLevel)
        co_return;
    isExitingEventLevel = true;
    AudioService::StopMusic(0.3f);
    if (const auto audio = AudioManager::Instance())
        audio->ChangeGardenMusic(true);
    ShowLoadingUI();
    co_await WaitSeconds(0.45f);
    // The cached fog signs belong to the map being left, so they are dropped before the home level
    // is loaded, behind the loading page.
    ResetWeekEndLevel();
    if (const auto game = Game::Instance())
        game->LoadLevel(Level::LevelHomeID);
    isExitingEventLevel = false;
}

void ActivitySystem_Weekend::ShowLoadingUI() {
    // A non-empty key means that a page is up, so a second call changes nothing. Where the
    // configuration names no page the key stays empty, and the progress and hide calls do nothing
    // either.
    if (!HasConfig || !lastLoadingUIKey.empty())
        return;
    lastLoadingUIKey = Config_Weekend.loadingUI;
    if (lastLoadingUIKey.empty())
        return;
    Shared<UIDataBase> page = MakeShared<UIPanelDataBase>(lastLoadingUIKey, UIShowLayer::Loading);
    page->SetManagedBySystem(false);
    // The bar is sent only to 0.95, over three seconds; the rest is left for HideLoadingUI, when
    // loading has really ended.
    UISystem::Instance().ShowUI(page, {}, Guard(this, [this] { SetLoadingProgress(0.95f, 3); }));
}

void ActivitySystem_Weekend::SetLoadingProgress(float progress, float duration) {
    if (lastLoadingUIKey.empty())
        return;
    // Looked up on first use and again on later calls while it is not found, since the page may
    // not exist yet when progress is first set.
    if (!cachedLoadingUI)
        cachedLoadingUI = UISystem::Instance().TryGetUI<UIPanel_Weekend_Loading>(lastLoadingUIKey);
    if (cachedLoadingUI)
        cachedLoadingUI->SetProgress(progress, duration);
}

Task<> ActivitySystem_Weekend::HideLoadingUI() {
    if (lastLoadingUIKey.empty())
        co_return;
    SetLoadingProgress(1, 0.3f);
    // Slightly longer than the 0.3 seconds of the bar's last stretch, so it is seen full before
    // the page goes.
    co_await WaitSeconds(0.32f);
    UISystem::Instance().HideUI(lastLoadingUIKey);
    // Cleared only after the page is hidden, which keeps ShowLoadingUI from putting up another
    // during the wait. The cached page is dropped with it, so the next one is looked up anew.
    lastLoadingUIKey.clear();
    cachedLoadingUI = nullptr;
}

void ActivitySystem_Weekend::ShowEnterDialogue() {
    if (!Game::InAnEventArea() || !IsPlaying() || Data_Weekend.hasShowEnterDialogue)
        return;
    // The flag is set when the dialogue ends, not when it opens, so one that was cut short is
    // shown again on the next entry.
    const auto finished = [this] {
        Data_Weekend.hasShowEnterDialogue = true;
        Data_Weekend.Save_HasShowEnterDialogue();
        OnEnterDialogueFinished();
    };
    // A theme without an entry dialogue still sets the flag, which ShowTutorDialogue requires, and
    // still gets its first hint.
    if (Config_Weekend.dialogue_enter.empty())
        return finished();
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Dialogue>(
        Config_Weekend.dialogueUI, Config_Weekend.dialogue_enter, Guard(this, finished), UIShowLayer::Popup));
}

void ActivitySystem_Weekend::OnEnterDialogueFinished() {
    if (Config_Weekend.ID == "Sidejob2") {
        if (const auto camera = CameraManager::Instance(); camera && CameraManager::Camera()) {
            const Vector2 to = Config_Weekend.mapRewardPosition;
            // Depth and zoom are passed as they are, so the camera only slides across to the map's
            // reward.
            camera->TweenTo(Vector3(to.x, to.y, CameraManager::Z()), CameraManager::Camera()->orthographicSize, 0.5f);
        }
    } else if (Config_Weekend.ID == "Sidejob3") {
        PointAt("SidejobElf_003_Nest");
    } else if (Config_Weekend.ID == "Sidejob4") {
        PointAt("GardenElf_006_Nest");
    }
}

void ActivitySystem_Weekend::ShowTutorDialogue(const std::string& dialogKey, std::function<void()> callback) {
    // The tutorial must follow the entry dialogue. A call that comes too early is dropped, not
    // kept for later.
    if (!Game::InAnEventArea() || !IsPlaying() || !Data_Weekend.hasShowEnterDialogue)
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Dialogue>(Config_Weekend.dialogueUI, dialogKey,
                                                                 Guard(this,
                                                                       [this, callback] {
                                                                           // Stored under its own key because SaveAll does not
                                                                           // write this flag; the copy in Data_Weekend stops
                                                                           // the merge handler from starting the tutorial again
                                                                           // in this session.
                                                                           WeekendRecord::HasShowTutorDialog.Set(true);
                                                                           Data_Weekend.hasShowTutorDialog = true;
                                                                           if (callback)
                                                                               callback();
                                                                       }),
                                                                 UIShowLayer::Popup));
}

// Unlike the two dialogues above, this one checks no state and marks nothing as seen, so the
// caller decides when and how often it appears.
void ActivitySystem_Weekend::ShowWeekendDialog(const std::string& dialogKey, std::function<void()> onComplete) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Dialogue>(Config_Weekend.dialogueUI, dialogKey,
                                                                 std::move(onComplete), UIShowLayer::Top));
}
