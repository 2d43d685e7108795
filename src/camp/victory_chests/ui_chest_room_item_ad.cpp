/*
 * Runs the chest room's card that offers one random chest a day for watching adverts. The day's
 * watch count, claim and chest are static, so they outlast any one card and are loaded once until
 * a restored save asks for a reload. Nothing is decided before the server's time is known:
 * OnTimeKnown leads to SetItemInfo, which starts a new day if needed, and then to
 * RefreshADCardState, which picks the look and the countdown. Update ticks that countdown and
 * leads back into the same two methods when it ends.
 */
#include "camp/victory_chests/ui_chest_room_item_ad.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/ads/ad_manager.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/load_rows.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/module/time_system.h"
#include "services/save/progress_records.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"

using engine::DateTime, engine::TimeSpan;
using Card = UI_ChestRoom_Item_AD;

REGISTER_COMPONENT(UI_ChestRoom_Item_AD);

namespace {

constexpr auto kWatchLabel = "Script/Rewarded_Ask_Confirm_Button";

void Tell(const std::string& text) {
    Toast::Instance().ShowTip(text, InfoTextColorID::Green);
}

} // namespace

void Card::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("countDownContainer", countDownContainer);
    fields.Add("countLabel", countLabel);
    fields.Add("watchADBtn", watchADBtn);
    fields.Add("watchADBtnLabel", watchADBtnLabel);
    fields.Add("emptyIcon", emptyIcon);
    fields.Add("refreshContainer", refreshContainer);
    fields.Add("refreshBtnLabel", refreshBtnLabel);
    fields.Add("slider_Progress", slider_Progress);
    fields.Add("progressLabel", progressLabel);
    fields.Add("effectLight", effectLight);
    fields.Handler("ClickWatchAD", this, &Card::ClickWatchAD);
    fields.Handler("ClickDrawnObject", this, &Card::ClickDrawnObject);
}

void Card::LoadData() {
    auto record = QzSaveLoad::LoadChestRoomADChest();
    if (!record)
        record = MakeShared<SaveData_ChestRoom_ADChest>();
    // Despite the field's name, this is the moment the current day's offer was drawn up. The time
    // of the last advert is kept by AdManager under its own key.
    lastRefreshDateTime = record->lastWatchDateTime;
    todayIsCollected = record->todayIsCollected;
    todayWatchTimes = record->todayWatchTimes;
    todayPrefabName = record->todayPrefabName;
}

void Card::SaveData() {
    const auto record = MakeShared<SaveData_ChestRoom_ADChest>();
    record->lastWatchDateTime = lastRefreshDateTime;
    record->todayIsCollected = todayIsCollected;
    record->todayWatchTimes = todayWatchTimes;
    record->todayPrefabName = todayPrefabName;
    QzSaveLoad::SaveChestRoomADChest(record);
}

void Card::BeginNewDay() {
    lastRefreshDateTime = TimeSystem::ServerUtcNow();
    todayIsCollected = false;
    todayWatchTimes = 0;
    todayPrefabName = GetRandomReward();
    // Stored at once, so that reopening the room finds the same chest instead of drawing another.
    SaveData();
}

std::string Card::GetRandomReward() {
    const int left = Globals::RandomInt(1, 4);
    const std::string name = GetPrefabName(left, Globals::RandomInt(1, 3));
    // A drawn name missing from the definitions becomes empty. The day then has no chest: no icon
    // is made and TryGiveRewardOrRefresh gives nothing.
    return MatchObjectDefinition::ContainsKey(name) ? name : "";
}

std::string Card::GetPrefabName(int leftIndex, int rightIndex) {
    // The left index picks a letter and the right one a tier: 2 and 3 give Ad_Chest_B_T3. An index
    // out of range is logged and yields an empty name.
    if (leftIndex < 1 || leftIndex > 4)
        Log::Error("left index must equal to 1,2,3 or 4");
    else if (rightIndex < 1 || rightIndex > 3)
        Log::Error("right index must equal to 1,2 or 3");
    else
        return fmt::format("Ad_Chest_{}_T{}", "ABCD"[leftIndex - 1], rightIndex);
    return {};
}

bool Card::HasWaitedLongEnough() {
    return AdManager::Instance().JustifyCanWatchADNow_ByServerTime(
        PlayerPref_ChestRoom_ADChest_Record, TimeSpan::FromSeconds(watchADDelayTimes), TimeSystem::ServerUtcNow());
}

void Card::OnEnabled() {
    // The exchange marks the data as loaded in the same step, so another card enabled later keeps
    // the state in memory.
    if (!std::exchange(isInitData, true))
        LoadData();
    if (getTime || TimeSystem::IsGetServerSuccess())
        return OnTimeKnown();
    // Until the time arrives the card shows the watch button, but ClickWatchAD ignores it while
    // `getTime` is unset.
    FobidUI();
    TimeSystem::TryExecuteWithServerTime(Bind(this, &Card::OnTimeKnown));
}

void Card::OnTimeKnown() {
    getTime = true;
    SetItemInfo();
}

// The look while the server's time is awaited.
void Card::FobidUI() {
    startCountDown = false;
    countDownContainer->SetActive(false);
    ShowChest(false);
    SetSlider(0);
    ShowButton(true, kWatchLabel);
}

Task<> Card::SetItemInfo() {
    // Watches and claims from an earlier day are wiped here, even if that day's chest was never
    // earned.
    if (!UIGlobal::IsDateTimeToday(lastRefreshDateTime))
        BeginNewDay();
    ShowChest(!todayIsCollected);
    if (!todayIsCollected && !todayPrefabName.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(todayPrefabName, drawnObjectIcon, true);
    RefreshADCardState();
}

void Card::RefreshADCardState() {
    // SetItemInfo may have waited for an icon, and the card can be destroyed in that time.
    if (IsDestroyed())
        return;
    const bool hasWatchedAll = todayWatchTimes >= oneDayWatchADTimes;
    const bool isDone = hasWatchedAll && todayIsCollected;
    SetSlider(todayWatchTimes);
    // With three adverts a day, one watched keeps the watch label, three watched without a claim
    // give the collect label, and three with the claim hide the button.
    ShowButton(!isDone, hasWatchedAll ? "Dialogs/Friend_Collect_Gift_Button" : kWatchLabel);

    // Any earlier countdown is stopped first; a branch below starts one only if there is something
    // to wait for.
    startCountDown = false;
    DateTime lastWatch;
    if (isDone) {
        ShowChest(false);
        // Counts to the next midnight of the server's UTC date: at 22:30 that is an hour and a
        // half.
        CountDownTo(TimeSystem::ServerUtcNow().Date().AddDays(1), true);
    } else if (!hasWatchedAll && !HasWaitedLongEnough() &&
               AdManager::Instance().TryGetLastWatchDateTime(PlayerPref_ChestRoom_ADChest_Record, lastWatch)) {
        CountDownTo(lastWatch.AddSeconds(watchADDelayTimes), false);
    }
    // This container is for the wait between adverts only. The wait for the next day appears in
    // refreshContainer, which ShowButton turns on.
    countDownContainer->SetActive(startCountDown && !isRefreshCountDown);
}

void Card::ShowChest(bool isThere) const {
    emptyIcon->SetActive(!isThere);
    effectLight->SetActive(isThere);
    if (!isThere)
        drawnObjectIcon->DestoryIconAndReset();
}

// Without the button and the bar, the wait for the next day shows.
void Card::ShowButton(bool shown, const char* term) const {
    watchADBtn->SetActive(shown);
    watchADBtnLabel->SetTerm(term);
    slider_Progress->Object()->SetActive(shown);
    refreshContainer->SetActive(!shown);
}

void Card::SetSlider(int watchTimes) const {
    // The cast keeps the division from being done in whole numbers: two watches of three fill the
    // bar to about 0.67 rather than 0.
    slider_Progress->SetValue(static_cast<float>(watchTimes) / oneDayWatchADTimes);
    progressLabel->SetText(engine::Format("{0}/3", watchTimes));
}

void Card::CountDownTo(DateTime end, bool toNextDay) {
    startCountDown = true;
    isRefreshCountDown = toNextDay;
    countDownTimer = 1;
    endDateTime = end;
}

void Card::Update() {
    if (!startCountDown || !Time::SecondPassed(countDownTimer))
        return;
    const TimeSpan left = endDateTime - TimeSystem::ServerUtcNow();
    // The text is held at zero, though the end is acted on only once the time left is negative.
    countdown::WriteLeft(isRefreshCountDown ? refreshBtnLabel : countLabel, std::max(left, TimeSpan()),
                         countdown::Form::Short);
    if (left >= TimeSpan())
        return;
    // A new day needs the date check and a new chest, so it goes through SetItemInfo. After the
    // wait between adverts only the button and labels change.
    if (isRefreshCountDown)
        SetItemInfo();
    else
        RefreshADCardState();
}

void Card::ClickWatchAD() {
    if (!getTime || !TimeSystem::IsGetServerSuccess())
        return;
    if (todayIsCollected)
        return Tell(ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
                    ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack"));
    if (!HasWaitedLongEnough())
        return;
    AdManager::Instance().PlayAd(ADTag::ChestRoomFreeChest, [card = Ref<Card>(this)] {
        // The time and the count are stored without the card, so a watched advert still counts if
        // the room was closed meanwhile. Both come before the refresh, which reads them to choose
        // the next countdown.
        AdManager::Instance().SaveAD_DateTime_ByServerTime(PlayerPref_ChestRoom_ADChest_Record,
                                                           TimeSystem::ServerUtcNow());
        ++todayWatchTimes;
        SaveData();
        if (card)
            card->TryGiveRewardOrRefresh();
    });
}

// The chest is given as soon as the third advert has been watched; what the card says of it, and its new look, show
// once the advert has been closed.
Task<> Card::TryGiveRewardOrRefresh() {
    std::string said;
    // The count already includes the advert just watched: after the first and second the player is
    // told to go on, and the third reaches the chest.
    if (todayWatchTimes < oneDayWatchADTimes) {
        said = "Script/RV_ChestRoom_Continue";
    } else if (todayPrefabName.empty()) {
        // `said` stays empty here, so no message appears, yet the card is still refreshed below.
        Log::Error("prefabName is null");
    } else {
        // The chest and the day's claim are stored together, so that a kill under the advert's card finds both or
        // neither.
        QzSaveLoad::SaveTogether([] {
            UIGlobal::GiveRewardInGardenNow(todayPrefabName, 1, EnumEconEarnType::AD_ITEM, false);
            todayIsCollected = true;
            SaveData();
        });
        said = "Script/RV_ChestRoom_Claimed";
    }
    // The message is shown even if the card has gone by then; only the refresh depends on it.
    AdManager::Instance().AfterAdvertClosed([card = Ref<Card>(this), said] {
        if (!said.empty())
            Tell(ScriptLocalization::Get(said));
        if (card)
            card->RefreshADCardState();
    });
    co_return;
}

void Card::ClickDrawnObject() {
    // An empty place has no drawn object to describe, so the tap does nothing.
    if (drawnObjectIcon->HasDrawnObject())
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObjectIcon->DrawnObj());
}

// A restored save reads the advert chest's record again when the room next opens.
[[maybe_unused]] static const bool kReloadRow = load_rows::Add(
    {load_rows::Sequence::Reload, load_rows::kChestRoomStep, 10, [] { UI_ChestRoom_Item_AD::isInitData = false; }});
