/*
 * Runs a points event from its schedule to its last rewards. InitSystem is the way in and is run
 * again after the assets are loaded and after the last chance closes: it reads the saved run,
 * compares it with the scheduled one, and either offers what the old run left or adopts the new
 * one and works out its state. The event's JSON gives the tiers, and the points and the taken
 * flags decide what can be claimed. Claims save their flags together with the reward. The extra
 * packs keep their own keys and are read from the store when first asked for.
 */
#include "events/points/points_activity.h"

#include "data/definitions/category_id.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/format.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/event_open_system.h"
#include "game/consts.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/common/data_extensions.h"
#include "platform/common/reward_pack.h"
#include "platform/config/config_service.h"
#include "platform/time/timer_system.h"
#include "progress/daily/event_notice_panels.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_rewards_panel.h"

namespace {

constexpr auto kTutorEnterLevel = "tutor_enter_level";

// A string gives its bare text and other values their JSON text, so 5 and "5" read alike. Dumping
// a string would leave its quotes in.
std::string TextOf(const engine::Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// A decimal 32-bit number, 0 when missing or unreadable.
int LenientNumber(const engine::Json& data, std::string_view key) {
    const engine::Json* value = data.Find(key);
    if (!value)
        return 0;
    return engine::TryParseInt(TextOf(*value)).value_or(0);
}

// Zero offset, because Save_Date and SaveExtraPack_Buy store UTC ticks.
engine::DateTimeOffset FromTicks(std::int64_t ticks) {
    return engine::DateTimeOffset(ticks, engine::TimeSpan());
}

std::string FlagsText(const std::vector<bool>& flags) {
    engine::Json array = engine::Json::Array();
    for (const bool flag : flags)
        array.Add(engine::Json(flag));
    return array.Dump();
}

bool IsPlayingState(ActivityState state) {
    return state == ActivityState::Playing;
}

} // namespace

PointsActivity::PointsActivity(PointsEventIdentity identity, std::vector<PointsEventPack> packs)
    : m_identity(std::move(identity)), m_packs(std::move(packs)) {
    // Pack() knows three sets of fields, and each pack needs its own keys in the record. An event
    // set up with more stops here rather than at the first use of the extra pack.
    if (m_packs.size() > 3 || m_packs.size() > Record().packs.size())
        throw std::logic_error(m_identity.activityName + " sells more packs than it has fields and keys for");
    // Packs are numbered from 1 throughout, so pack 1 fills the first pointer's field.
    const std::array<int*, 3> payIDs{&ExtraPack1_PayID, &ExtraPack2_PayID, &ExtraPack3_PayID};
    for (int pack = 1; pack <= PackCount(); ++pack)
        *payIDs.at(pack - 1) = PackInfo(pack).payID;
}

int PointsActivityConfig::PointsForMushroomLevel(int level) const {
    switch (level) {
    case 1: return add_point_1;
    case 2: return add_point_2;
    case 3: return add_point_3;
    case 4: return add_point_4;
    case 5: return add_point_5;
    default: return 0;
    }
}

// --- Start and the schedule ---

bool PointsActivity::IsUnlock() const {
    return DrawnObject::GetCampDragonPower() >= UnlockLimit;
}

bool PointsActivity::HasRunStartedSince() const {
    // Tells that a run has opened since the state was last worked out: the state still says closed
    // while the schedule's window holds the present. The window includes its start and excludes
    // its end.
    if (ActivityState_ != ActivityState::Closed || !HasCurrentRun() || !IsUnlock())
        return false;
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    return CurrentRun()->time_Start <= now && now < CurrentRun()->time_End;
}

void PointsActivity::InitSystem() {
    if (!IsUnlock())
        return;
    // Comes first, because the steps below decide by the saved run's ID and start date.
    LoadData();
    if (OpenEvent found; EventOpenSystem::Instance().TryGetOpenEvent(m_identity.activityName, found)) {
        openEvent = found;
        HasOpenEvent = true;
    }
    // Assets are needed as soon as there is a saved or a scheduled run. A call during the download
    // returns without starting a second one. Preload is not awaited; it calls InitSystem again
    // when it is done, and downloadingFinish then lets that call pass this block.
    if (!downloadingFinish && (!currentEventNameID.empty() || HasCurrentRun())) {
        if (ActivityState_ == ActivityState::Downloading)
            return;
        ActivityState_ = ActivityState::Downloading;
        RefreshMainUI(false);
        Preload();
        return;
    }
    // With nothing saved, a scheduled run is adopted at once: ResetData writes its ID and dates,
    // and the start goes on as if they had been loaded.
    if (currentEventNameID.empty()) {
        if (HasCurrentRun())
            ResetData();
        else if (StopWithoutSavedRun())
            return;
    } else {
        // The start date is compared too, since an event may come back under the same ID. A saved
        // run that began on the 1st is over once the schedule gives the same ID a start on the
        // 15th, and its points must not count for the new run.
        const bool ended =
            !HasCurrentRun() || CurrentRun()->eventID != currentEventNameID || CurrentRun()->time_Start != startDate;
        if (ended) {
            // Set before the checks below, because TryGetLastBuyItems refuses in any other state.
            // If the parse fails it turns the state to Error, so nothing is offered and the run is
            // reset.
            ActivityState_ = ActivityState::ShowLastReward;
            engine::Json saved;
            if (ConfigService::TryGetValue(currentEventNameID, saved)) {
                ParseActivity_EventJson(&saved);
                // Paid before the offer is worked out, so that the tiers it pays are marked as
                // taken and do not appear among the rewards left open.
                PayPassDeliveredUnread();
                if (NeedShowLastEndBuy()) {
                    RefreshMainUI(true);
                    // The old run's saved state stays until ShowLastRewardFinish resets it and
                    // starts again, so a restart in between comes back to the same offer.
                    return;
                }
            }
            ActivityState_ = ActivityState::Closed;
            ResetData();
        }
    }
    WorkOutState();
    if (!HasOpenEvent || ActivityState_ == ActivityState::Error)
        return;
    // With neither a run now nor one to come there is no change to listen for.
    if (!HasCurrentRun() && !openEvent.NextOpenEvent)
        return;
    const auto listener = EventOpenSystem::Listener(this, &PointsActivity::RefreshOpenEventChange);
    // InitSystem can run several times in a session; removing the listener first keeps it from
    // being registered twice.
    EventOpenSystem::Instance().RemoveRefreshListener(m_identity.activityName, listener);
    EventOpenSystem::Instance().AddRefreshListener(m_identity.activityName, listener);
}

void PointsActivity::WorkOutState() {
    // Starts from Closed, as RefreshActivityState would leave ShowLastReward standing. The main UI
    // is refreshed in this state too, so the early return below leaves no entry from before.
    ActivityState_ = ActivityState::Closed;
    RefreshMainUI(false);
    if (!HasOpenEvent || !HasCurrentRun())
        return;
    // The clock decides the state before the JSON is read, so that a failed parse can still
    // overrule it with Error.
    RefreshActivityState();
    engine::Json data;
    if (!ConfigService::TryGetValue(currentEventNameID, data)) {
        ActivityState_ = ActivityState::Error;
        return;
    }
    ParseActivity_EventJson(&data);
    PayPassDeliveredUnread();
    RefreshMainUI(true);
}

Task<> PointsActivity::Preload() {
    bool succeeded = false, done = false;
    // The callback writes to this coroutine's locals, which live on because the call is awaited.
    co_await AssetFetchSystem::Instance().PreloadAssetsWithCallback(m_identity.assetGroup, [&](bool ok) {
        succeeded = ok;
        done = true;
    });
    // A callback that did not come counts as a failure, just like one that reported it.
    if (!done || !succeeded) {
        ActivityState_ = ActivityState::Error;
        co_return;
    }
    downloadingFinish = true;
    // The state has to leave Downloading along with the flag being set; InitSystem then goes past
    // its download step to the saved run.
    ActivityState_ = StateAfterPreload();
    InitSystem();
}

void PointsActivity::RefreshActivityState() {
    // The last chance belongs to a run that is over, so the clock must not close it.
    if (ActivityState_ == ActivityState::ShowLastReward)
        return;
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    // At time_Start the run is open and at time_End it is closed. Until the preview was seen, an
    // open run is in Preview rather than Playing.
    if (HasCurrentRun() && CurrentRun()->time_Start <= now && now < CurrentRun()->time_End)
        ActivityState_ = hasPreview ? ActivityState::Playing : ActivityState::Preview;
    else
        ActivityState_ = ActivityState::Closed;
}

void PointsActivity::RefreshMainUI(bool autoShow) {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    // Outside the home area, or before its main panel exists, there is nothing to refresh and no
    // automatic panel to start.
    if (!Game::InAHomeArea() || !hud || !hud->mainPanel)
        return;
    RefreshHud();
    if (autoShow)
        AutoShowNextFrame();
}

Task<> PointsActivity::AutoShowNextFrame() {
    co_await WaitFrame();
    // Asked again after the wait, since the player may have left the home area within that frame.
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance(); hud && Game::InAHomeArea())
        hud->AutoShowActivityUI();
}

// --- Saved state ---

void PointsActivity::LoadData() {
    const PointsEventRecord& record = Record();
    hasPreview = record.preview.Get();
    // A date missing from the store leaves the field as it is. CurrentLevel is not stored at all:
    // GetCurrentProgress derives it from the points.
    if (record.startDate.Exists())
        startDate = FromTicks(record.startDate.Get());
    if (record.endDate.Exists())
        endDate = FromTicks(record.endDate.Get());
    BuyGoldPass = record.buyGoldPass.Get();
    CurrentPoints = record.points.Get();
    currentEventNameID = record.eventID.Get();
    if (ReadFlags(record.freeCollected, FreeCollectedArray))
        ReadFlags(record.goldPassCollected, GoldPassCollectedArray);
}

// Reads all or nothing. The flags are gathered aside, so "[true,1]" returns false and leaves the
// list as it was. An empty text counts as read and changes nothing either.
bool PointsActivity::ReadFlags(const StoredText& key, std::vector<bool>& flags) {
    const std::string text = key.Get();
    if (text.empty())
        return true;
    const std::optional<engine::Json> array = engine::Json::TryParse(text);
    if (!array || !array->IsArray())
        return false;
    std::vector<bool> read;
    for (const engine::Json& flag : array->Items()) {
        if (!flag.IsBool())
            return false;
        read.push_back(flag.AsBool());
    }
    flags = std::move(read);
    return true;
}

void PointsActivity::ResetData() {
    // Adopts the scheduled run, or forgets the event altogether. The empty ID is what InitSystem
    // later takes for no saved run.
    if (HasCurrentRun()) {
        currentEventNameID = CurrentRun()->eventID;
        startDate = CurrentRun()->time_Start;
        endDate = CurrentRun()->time_End;
    } else {
        currentEventNameID.clear();
        startDate = endDate = engine::DateTimeOffset::MinValue();
    }
    hasPreview = BuyGoldPass = false;
    CurrentPoints = CurrentLevel = 0;
    FreeCollectedArray.assign(TotalLevel, false);
    GoldPassCollectedArray.assign(TotalLevel, false);
    // The packs write their own keys as they are reset; SaveAll does not cover them.
    for (int pack = 1; pack <= PackCount(); ++pack)
        ResetExtraPack(pack);
    SaveAll();
    // A note left by the old run must not make PayPassDeliveredUnread act on the new one.
    Record().passDeliveredUnread.Delete();
}

void PointsActivity::SaveAll() {
    Save_Preview();
    Save_Date();
    Save_BuyGoldPass();
    Save_CurrentPoints();
    Save_FreeCollected();
    Save_GoldPassCollected();
    Save_EventName();
}

void PointsActivity::Save_Preview() {
    Record().preview.Set(hasPreview);
}

void PointsActivity::Save_Date() {
    Record().startDate.Set(startDate.UtcTicks());
    Record().endDate.Set(endDate.UtcTicks());
}

void PointsActivity::Save_BuyGoldPass() {
    Record().buyGoldPass.Set(BuyGoldPass);
}

void PointsActivity::Save_CurrentPoints() {
    Record().points.Set(CurrentPoints);
}

void PointsActivity::Save_FreeCollected() {
    SaveFlags(Record().freeCollected, FreeCollectedArray);
}

void PointsActivity::Save_GoldPassCollected() {
    SaveFlags(Record().goldPassCollected, GoldPassCollectedArray);
}

void PointsActivity::SaveFlags(const StoredText& key, const std::vector<bool>& flags) {
    // A failed write is logged and goes no further, so the caller carries on with the flags it
    // holds in memory.
    try {
        key.Set(FlagsText(flags));
    } catch (const std::exception& error) {
        Log::Warning("{}: {}", key.Name(), error.what());
    }
}

void PointsActivity::Save_EventName() {
    Record().eventID.Set(currentEventNameID);
}

// --- The event JSON ---

void PointsActivity::ParseActivity_EventJson(const engine::Json* data) {
    if (!data)
        return;
    // The config is built aside and moved in at the end, so JSON that fails halfway leaves the
    // earlier config whole and only sets the state to Error.
    try {
        const engine::Json& json = *data;
        const auto text = [&](std::string_view key) {
            const engine::Json* value = json.Find(key);
            return value ? TextOf(*value) : std::string();
        };
        PointsActivityConfig config;
        config.ID = text("id");
        config.NameKey = text("name");
        config.EventIconName = text("icon_name");
        // Holds for the JSON value true as well as for the string "true", as both come out of
        // TextOf alike.
        config.Active = text("active") == "true";
        config.TipLocKey = text("tip");
        config.finalReward = text("final_reward");
        config.playUI = text("play_ui");
        config.showLastUI = text("show_last_ui");
        config.previewUI = text("preview_ui");
        config.helpUI = text("help_ui");
        if (json.Has("rewards")) {
            // The tiers may come as an array or as a string that holds one: either way the text is
            // parsed once more. Without the key, Rewards stays unset and the claim methods find
            // nothing to give.
            const engine::Json tiers = engine::Json::Parse(text("rewards"));
            std::vector<PointsReward> rewards;
            for (const engine::Json& tier : tiers.Items()) {
                PointsReward reward;
                reward.needCount = LenientNumber(tier, m_identity.tierKey);
                reward.freePrefabName =
                    UIGlobal::TryGetSeasonItemNowPrefab(tier.Has("free_item") ? TextOf(tier["free_item"]) : "");
                reward.freeNum = LenientNumber(tier, "free_num");
                reward.goldPassPrefabName =
                    UIGlobal::TryGetSeasonItemNowPrefab(tier.Has("item") ? TextOf(tier["item"]) : "");
                reward.goldPassNum = LenientNumber(tier, "num");
                rewards.push_back(std::move(reward));
            }
            // The taken flags go by a tier's position, so the tiers need a fixed order by points,
            // whatever order the JSON has: needs of 50, 10 and 30 become 10, 30 and 50 at 0, 1 and
            // 2.
            std::ranges::sort(rewards, {}, &PointsReward::needCount);
            config.Rewards = std::move(rewards);
        }
        // Runs before the config is moved in, so an event's own key that throws here rejects the
        // whole JSON.
        ParseExtraKeys(json, config);
        ActivityConfig = std::move(config);
        HasActivityConfig = true;
    } catch (const std::exception& error) {
        Log::Warning("{} event JSON: {}", m_identity.activityName, error.what());
        ActivityState_ = ActivityState::Error;
    }
}

void PointsActivity::ParseExtraKeys(const engine::Json&, PointsActivityConfig&) const {}

// --- Tiers and rewards ---

bool PointsActivity::GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool) {
    // Cleared first, so a caller that ignores a false result reads zeros.
    tempLevel = finishedInLevel = targetInLevel = 0;
    if (!HasActivityConfig || !ActivityConfig.Rewards)
        return false;
    const points_tiers::Progress progress = points_tiers::ProgressOf(*ActivityConfig.Rewards, CurrentPoints);
    tempLevel = progress.tier;
    finishedInLevel = progress.intoTier;
    targetInLevel = progress.tierSpan;
    // A side effect that TryGetLastBuyItems relies on: it calls this method to have the level
    // brought up to date with the points.
    CurrentLevel = tempLevel;
    return true;
}

float PointsActivity::CalculateSliderProgress() const {
    if (!HasActivityConfig || !ActivityConfig.Rewards)
        return 0;
    return points_tiers::SliderShare(*ActivityConfig.Rewards, CurrentPoints, TotalLevel);
}

bool PointsActivity::IsFreeCanCollect(int index) const {
    return HasActivityConfig && ActivityConfig.Rewards &&
           points_tiers::CanCollect(FreeCollectedArray, *ActivityConfig.Rewards, index, CurrentPoints);
}

bool PointsActivity::IsGoldPassCanCollect(int index) const {
    return HasActivityConfig && ActivityConfig.Rewards && BuyGoldPass &&
           points_tiers::CanCollect(GoldPassCollectedArray, *ActivityConfig.Rewards, index, CurrentPoints);
}

// True when some tier's reward is still waiting to be taken, not when one has been. A gold reward
// counts once the pass is bought.
bool PointsActivity::HasRewardCollected() const {
    for (int i = 0; i < TotalLevel; ++i) {
        if (IsFreeCanCollect(i) || IsGoldPassCanCollect(i))
            return true;
    }
    return false;
}

void PointsActivity::MakeRewardsPanelBeforeTheClaim() const {
    if (HasRewardCollected())
        UISystem::MakePanelWhilePlaying(Consts::UIPanel_RewardsPanel);
}

// Rewards must be set. The claim methods that lead here through QueueTrackComplete have checked
// it.
std::vector<RewardPackItem> PointsActivity::TrackRewards(bool isFree) const {
    std::vector<RewardPackItem> list;
    for (const PointsReward& tier : *ActivityConfig.Rewards)
        list.emplace_back(isFree ? tier.freePrefabName : tier.goldPassPrefabName,
                          isFree ? tier.freeNum : tier.goldPassNum);
    return list;
}

void PointsActivity::QueueTrackComplete() {
    // An empty list would pass this test as well; the claim methods fill the flags before they
    // come here. The panel lists the free rewards of the whole track, not just the last one taken.
    if (std::ranges::all_of(FreeCollectedArray, [](bool taken) { return taken; }))
        UISystem::Instance().AddToWaitShowList(
            MakeShared<UIPanelData_ActivityTaskFinish>(TrackRewards(true), UIShowLayer::Popup));
}

Task<> PointsActivity::GiveReward(bool isFree, int index) {
    if (!HasActivityConfig || !ActivityConfig.Rewards || index > static_cast<int>(ActivityConfig.Rewards->size()) - 1)
        co_return;
    std::vector<bool>& flags = isFree ? FreeCollectedArray : GoldPassCollectedArray;
    // A run without stored flags may have an empty list; it is filled so that the mark below has a
    // place to go.
    if (flags.empty())
        flags.assign(TotalLevel, false);
    if (!(isFree ? IsFreeCanCollect(index) : IsGoldPassCanCollect(index)))
        co_return;
    const PointsReward tier = ActivityConfig.Rewards->at(index);
    RewardPackSystem::Rewards reward{RewardPackItem(isFree ? tier.freePrefabName : tier.goldPassPrefabName,
                                                    isFree ? tier.freeNum : tier.goldPassNum)};
    // The tier is marked taken as its grant starts, so that a second tap while the first grant is still under way
    // finds nothing left to take; the mark and what the tier pays reach the store in one commit, where a kill before
    // the next save kept the mark and lost the reward.
    Task<> grant;
    QzSaveLoad::SaveTogether([&] {
        flags[index] = true;
        isFree ? Save_FreeCollected() : Save_GoldPassCollected();
        grant = RewardPackSystem::Instance().GiveReward(std::move(reward), true, "", false);
    });
    // Started inside the commit but awaited after it, because the function given to SaveTogether
    // is a plain one and cannot wait.
    co_await grant;
    RefreshHud();
    if (isFree)
        QueueTrackComplete();
}

std::string PointsActivity::RewardsPanelId(bool isFree, int highestTier) const {
    std::string id = isFree ? m_identity.freePanelId : m_identity.payPanelId;
    // The tier is its index from 0, so a claim that reaches up to the fifth tier adds "4" to the
    // ID.
    if (m_identity.rewardsPanelIdByTier)
        id += std::to_string(highestTier);
    return id;
}

Task<> PointsActivity::TryGiveRewards(bool isFree, bool addToWaitShow) {
    if (!HasActivityConfig || !ActivityConfig.Rewards)
        co_return;
    std::vector<bool>& flags = isFree ? FreeCollectedArray : GoldPassCollectedArray;
    if (flags.empty())
        flags.assign(TotalLevel, false);
    std::vector<RewardPackItem> list;
    int highest = 0;
    // Gathers what is open into one grant and one panel. With three tiers reached and the first
    // already taken, the list holds those at 1 and 2, and highest ends at 2. Each mark is set
    // here, before the first wait, so a second call meanwhile finds them taken.
    for (int i = 0; i < TotalLevel; ++i) {
        if (!(isFree ? IsFreeCanCollect(i) : IsGoldPassCanCollect(i)))
            continue;
        const PointsReward& tier = ActivityConfig.Rewards->at(i);
        list.emplace_back(isFree ? tier.freePrefabName : tier.goldPassPrefabName,
                          isFree ? tier.freeNum : tier.goldPassNum);
        flags[i] = true;
        highest = i;
    }
    if (list.empty())
        co_return;
    // The marks and what the tiers pay reach the store in one commit.
    Task<> grant;
    QzSaveLoad::SaveTogether([&] {
        isFree ? Save_FreeCollected() : Save_GoldPassCollected();
        grant = RewardPackSystem::Instance().GiveReward(list, false, "", false);
    });
    // The marks are already in place, so the HUD can drop its hint without waiting for the grant
    // to finish.
    RefreshHud();
    co_await grant;
    std::vector<GiftReward> gifts;
    for (const RewardPackItem& item : list)
        gifts.push_back({item.Name, item.Num});
    Shared<UIDataBase> panel = MakeShared<UIPanelData_RewardsPanel>(0, std::move(gifts), UIShowLayer::Popup);
    panel->SetUniqueID(RewardsPanelId(isFree, highest));
    // Queued panels wait their turn; a claim that does not ask for that shows its panel at once.
    if (addToWaitShow)
        UISystem::Instance().AddToWaitShowList(panel);
    else
        UISystem::Instance().ShowUI(panel);
    if (isFree)
        QueueTrackComplete();
}

Task<> PointsActivity::TryAutoGiveReward() {
    // The free rewards are finished, and their panel queued, before the gold ones start, so the
    // two panels come in that order.
    co_await TryGiveRewards(true, true);
    co_await TryGiveRewards(false, true);
}

void PointsActivity::GiveAllPayReward() {
    TryGiveRewards(false, false);
    RefreshHud();
}

// The pass pays the gold rewards of the tiers already reached as it is delivered, their marks and what they pay within
// the delivery's commit, whether the run goes on or is over; their rewards panel waits until no other is up, so that
// it follows the pass's own. Delivered at the next start after a kill, no panel was left to pay them as it closed, and
// they waited for more points or a tap, which a run that ended first never gave; a run that is over gets no more
// points, and its last chance's close forgets it. The panel's own claim, as it closes, now finds nothing left.
void PointsActivity::BuyGoldPassCallBack() {
    // Without a config TryGiveRewards below returns at once, so the note is what remains for
    // PayPassDeliveredUnread to act on.
    if (!HasActivityConfig)
        Record().passDeliveredUnread.Set(true);
    // Set before the claim, since IsGoldPassCanCollect refuses every tier while the pass is not
    // bought.
    BuyGoldPass = true;
    Save_BuyGoldPass();
    TryGiveRewards(false, true);
    RefreshHud();
}

// Delivered before the run was read, as at a start whose store delivers before the events have started, the pass could
// only be noted in the store: the run read it as bought and paid nothing for the tiers that it had reached, which
// waited for more points or a tap, and were lost with the run once it was over. The run, once read, pays them as a
// delivery to it would, in the frame that forgets the note, before its last chance or its reset forgets the run.
void PointsActivity::PayPassDeliveredUnread() {
    if (!Record().passDeliveredUnread.Get())
        return;
    Record().passDeliveredUnread.Delete();
    // The note alone pays nothing: the saved run must also have been loaded as bought.
    if (BuyGoldPass)
        TryGiveRewards(false, true);
}

// --- The run's end ---

void PointsActivity::ShowPreviewFinish() {
    if (ActivityState_ != ActivityState::Preview)
        return;
    // Must be set before the refresh, which reads it to choose Playing over Preview. If the run
    // ended while the preview was open, the refresh gives Closed.
    hasPreview = true;
    Save_Preview();
    RefreshActivityState();
}

void PointsActivity::ShowLastRewardFinish() {
    if (ActivityState_ != ActivityState::ShowLastReward)
        return;
    ActivityState_ = ActivityState::Closed;
    // Has to come before InitSystem: it replaces the old run's ID, which would otherwise be found
    // over again and bring the same offer back.
    ResetData();
    InitSystem();
}

bool PointsActivity::TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards, bool& hasFinishTask) {
    rewards.clear();
    hasFinishTask = false;
    if (ActivityState_ != ActivityState::ShowLastReward)
        return false;
    int tier = 0, inside = 0, span = 0;
    // Called to refresh CurrentLevel; the three values themselves are not needed.
    GetCurrentProgress(tier, inside, span);
    // A finished track with the pass bought has no last chance to sell and returns false. Finished
    // without the pass, it goes on and lists what is open.
    if (CurrentLevel >= TotalLevel) {
        hasFinishTask = true;
        if (BuyGoldPass)
            return false;
    }
    // True with an empty list, which is why NeedShowLastEndBuy looks at the list as well.
    if (!HasActivityConfig || !ActivityConfig.Rewards)
        return true;
    const auto& tiers = *ActivityConfig.Rewards;
    // Lists each tier not taken, whether or not the points reached it. The flags and the tiers may
    // both be shorter than TotalLevel: with ten levels and eight tiers, 8 and 9 are passed over.
    const auto addOpen = [&](const std::vector<bool>& flags, bool isFree) {
        for (int i = 0; i < TotalLevel; ++i) {
            if (i < static_cast<int>(flags.size()) && !flags[i] && i < static_cast<int>(tiers.size()))
                rewards.push_back(MakeShared<RewardItem>(isFree ? tiers[i].freePrefabName : tiers[i].goldPassPrefabName,
                                                         isFree ? tiers[i].freeNum : tiers[i].goldPassNum, "secret"));
        }
    };
    addOpen(GoldPassCollectedArray, false);
    addOpen(FreeCollectedArray, true);
    return true;
}

bool PointsActivity::NeedShowLastEndBuy() {
    std::vector<Shared<RewardItem>> rewards;
    bool finished = false;
    return TryGetLastBuyItems(rewards, finished) && !rewards.empty();
}

// --- Extra packs ---

PointsActivity::PackState PointsActivity::Pack(int pack) const {
    // The state refers to the event's own fields, so writing through it changes the event, even
    // from the const methods that load it. It must not be turned into a copy.
    switch (pack) {
    case 1:
        return {ExtraPack1_PayID, hasLoadData_ExtraPack1, hasAutoShow_ExtraPack1, hasBuy_ExtraPack1,
                buyTime_ExtraPack1};
    case 2:
        return {ExtraPack2_PayID, hasLoadData_ExtraPack2, hasAutoShow_ExtraPack2, hasBuy_ExtraPack2,
                buyTime_ExtraPack2};
    case 3:
        return {ExtraPack3_PayID, hasLoadData_ExtraPack3, hasAutoShow_ExtraPack3, hasBuy_ExtraPack3,
                buyTime_ExtraPack3};
    default: throw std::out_of_range(m_identity.activityName + " has no pack " + std::to_string(pack));
    }
}

void PointsActivity::LoadExtraPack(int pack) const {
    const PackState state = Pack(pack);
    const PointsEventRecord::Pack& keys = Record().PackKeys(pack);
    // Marks the pack as read, so LoadAllPacks does not go to the store for it again.
    state.hasLoadData = true;
    state.hasAutoShow = keys.shown.Get();
    state.hasBuy = keys.bought.Get();
    // The time is stored as text; when it is missing or no number, the pack counts as bought at
    // the earliest date.
    const auto ticks = engine::TryParseLong(keys.buyTime.Get());
    state.buyTime = ticks ? FromTicks(*ticks) : engine::DateTimeOffset::MinValue();
    // One value shared by all the packs, so it is read once, with the first. An event whose record
    // has no such key leaves the index alone.
    if (pack == 1 && Record().lastPackBought)
        lastBuyPackIndex = Record().lastPackBought->Get();
}

void PointsActivity::LoadAllPacks() const {
    for (int pack = 1; pack <= PackCount(); ++pack) {
        if (!Pack(pack).hasLoadData)
            LoadExtraPack(pack);
    }
}

void PointsActivity::ResetExtraPack(int pack) {
    const PackState state = Pack(pack);
    const PointsEventRecord::Pack& keys = Record().PackKeys(pack);
    state.hasAutoShow = state.hasBuy = false;
    keys.shown.Set(false);
    keys.bought.Set(false);
    state.buyTime = engine::DateTimeOffset::MinValue();
    keys.buyTime.Delete();
    if (pack == 1 && Record().lastPackBought) {
        lastBuyPackIndex = 0;
        Record().lastPackBought->Delete();
    }
}

// Writes each value to the field and to the store, so a later load finds the same. The index of
// the last pack bought is what the sequence goes by once all three are sold.
void PointsActivity::SaveExtraPack_Buy(int pack) {
    const PackState state = Pack(pack);
    const PointsEventRecord::Pack& keys = Record().PackKeys(pack);
    state.hasBuy = true;
    keys.bought.Set(true);
    state.buyTime = TimerSystem::ServerUtcNow();
    keys.buyTime.Set(std::to_string(state.buyTime.UtcTicks()));
    if (Record().lastPackBought) {
        lastBuyPackIndex = pack;
        Record().lastPackBought->Set(pack);
    }
}

bool PointsActivity::HasBoughtExtraPack(int pack) const {
    LoadAllPacks();
    return Pack(pack).hasBuy;
}

bool PointsActivity::CanAutoShow_ExtraPack(int pack) const {
    // A number out of range is answered with false here, where Pack() would throw.
    if (pack < 1 || pack > PackCount())
        return false;
    LoadAllPacks();
    return !Pack(pack).hasAutoShow;
}

void PointsActivity::SaveExtraPack_AutoShow(int pack) {
    Pack(pack).hasAutoShow = true;
    Record().PackKeys(pack).shown.Set(true);
}

bool PointsActivity::PackTestsPass() const {
    const auto tutor = UI_TutorManager::Instance();
    // The test for a current run also guards CanShowPackInSequence, which reads its dates without
    // asking.
    return IsPlayingState(ActivityState_) && tutor && tutor->HasStartTutor(kTutorEnterLevel) && HasCurrentRun();
}

bool PointsActivity::CanShowExtraPack(int pack, engine::DateTimeOffset& endDate) const {
    // This is the caller's date: the parameter hides the event's own endDate, which stays
    // untouched.
    endDate = engine::DateTimeOffset::MinValue();
    if (pack < 1 || pack > PackCount() || !PackTestsPass())
        return false;
    LoadAllPacks();
    return CanShowPackInSequence(pack, endDate);
}

bool PointsActivity::CanShowPackInSequence(int pack, engine::DateTimeOffset& endDate) const {
    const auto bought = [this](int n) { return Pack(n).hasBuy; };
    const engine::DateTimeOffset start = CurrentRun()->time_Start;
    const engine::DateTimeOffset end = CurrentRun()->time_End;
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    const bool allBought = bought(1) && bought(2) && bought(3);
    // After all three were bought, the pack after the one bought last, until the run ends.
    const int previous = pack == 1 ? 3 : pack - 1;
    // With a run from the 1st at midnight, pack 2 opens on the 3rd and pack 3 on the 4th, or as
    // soon as the pack before was bought.
    if (pack > 1 && !bought(pack - 1) && now < start.AddDays(pack))
        return false;
    // With pack 3 bought last, pack 1 is offered; once that is bought again the index is 1 and
    // pack 2 follows, and so on round.
    if (allBought) {
        if (lastBuyPackIndex != previous)
            return false;
        endDate = end;
        return true;
    }
    if (pack == 1 && now < start)
        return false;
    // In the same run pack 1 lasts to the 3rd, pack 2 to the 4th and pack 3 to the 5th, so an
    // unbought pack gives way just as the next one opens.
    if (now > start.AddDays(pack + 1))
        return false;
    // The date is written even when the pack was bought and the answer is false, so it means
    // something only with true.
    endDate = start.AddDays(pack + 1);
    return !bought(pack);
}

RewardPackContainer PointsActivity::GetExtraPack(int pack) const {
    RewardPackContainer container("", "");
    for (const auto& [name, count] : PackInfo(pack).contents)
        container.AddReward(RewardPack(name, count));
    return container;
}

Wording PointsActivity::ExtraPackTitle() const {
    if (m_identity.packTitleOnlyWhilePlaying && !IsPlayingState(ActivityState_))
        return {};
    // Holds a copy of the name's key and looks both texts up when the wording is made, so it does
    // not fix the language here.
    return Wording::Made([name = ActivityConfig.NameKey] {
        return engine::Format(ScriptLocalization::Get("Event/Jigsaw/PackageTitle"), ScriptLocalization::Get(name));
    });
}

Wording PointsActivity::ExtraPackDesc() const {
    return Wording::Term("Script/ElfPack_Content");
}

bool PointsActivity::TryGetShowExtraPack(int pack, Shared<UIPanelDataBase>& data_Pack) {
    data_Pack = nullptr;
    engine::DateTimeOffset end;
    if (!CanShowExtraPack(pack, end))
        return false;
    const PointsEventPack& info = PackInfo(pack);
    data_Pack = MakeShared<UIPanelData_Pack2>(ExtraPackTitle(), ExtraPackDesc(), end, GetExtraPack(pack), info.saveID,
                                              Pack(pack).payID, info.discount, Guard(this, [this, pack] {
                                                  // Saved before the refresh, so the HUD already sees
                                                  // the new sequence: with pack 1 bought, pack 2 no
                                                  // longer waits for its day.
                                                  SaveExtraPack_Buy(pack);
                                                  RefreshHud();
                                              }));
    return true;
}
