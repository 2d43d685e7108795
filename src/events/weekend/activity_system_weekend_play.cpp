// What the player does on the weekend's map: energy, points over the two tracks, and the packs and premium lands.

#include "events/weekend/activity_system_weekend.h"

#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/values/json.h"
#include "engine/values/random.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/weekend/weekend_panel_data.h"
#include "events/weekend/weekend_records.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/daily/event_notice_panels.h"
#include "progress/goals/goal_manager.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_rewards_panel.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::DateTimeOffset;

// The points that an object gives: the whole part of its strength.
int PointsOf(const Ref<DrawnObject>& object, CategoryID category) {
    if (!object || object->Dead() || !object->Definition || !object->HasCategory(category))
        return 0;
    return static_cast<int>(std::floor(object->Definition->Strength));
}

void LayOutHud() {
    if (const auto hud = CommonUISystem::Instance())
        hud->ShowOrHideWeekend();
}

std::string TargetOf(const std::string& record) {
    const std::size_t dash = record.find('-');
    return dash == std::string::npos ? record : record.substr(0, dash);
}

} // namespace

// --- Energy ---

bool ActivitySystem_Weekend::CanCostEnergyOrTip() {
    if (Data_Weekend.CurrentEnergy > 0)
        return true;
    if (!Config_Weekend.lackEnergyUI.empty())
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Config_Weekend.lackEnergyUI));
    return false;
}

bool ActivitySystem_Weekend::CostEnergy() {
    if (Data_Weekend.CurrentEnergy <= 0)
        return false;
    --Data_Weekend.CurrentEnergy;
    Data_Weekend.Save_Energy();
    RefreshEnergyResume();
    GoalManager::SpendWeekendEnergyOne();
    return true;
}

void ActivitySystem_Weekend::RefreshEnergyResume() {
    ActivityData_Weekend& data = Data_Weekend;
    if (data.CurrentEnergy >= EnergyMax) {
        if (data.CountdownRuns()) {
            data.energy_StartCountDown = DateTimeOffset::MinValue();
            data.Save_Energy();
        }
        return;
    }
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (!data.CountdownRuns()) {
        data.energy_StartCountDown = now;
        data.Save_Energy();
        return;
    }
    const auto seconds = static_cast<std::int64_t>((now - data.energy_StartCountDown).TotalSeconds());
    if (seconds < EnergyCountDownTime)
        return;
    const auto gained = static_cast<int>(seconds / EnergyCountDownTime);
    data.CurrentEnergy += gained;
    data.energy_StartCountDown =
        data.energy_StartCountDown.AddSeconds(static_cast<double>(gained) * EnergyCountDownTime);
    if (data.CurrentEnergy >= EnergyMax) {
        data.CurrentEnergy = EnergyMax;
        data.energy_StartCountDown = DateTimeOffset::MinValue();
    }
    data.Save_Energy();
}

// Energy that comes before the run is read, as what waits at home does when the home loads at a start before the
// events have started, is added in the store, where the run finds it, as a gold pass delivered then is noted: it was
// dropped, though the run went on. A run that is over, or a new one, starts afresh without it.
void ActivitySystem_Weekend::AddEnergy(int count) {
    if (count > 0 && Data_Weekend.LoadState != ActivityModuleState::Success) {
        WeekendRecord::CurrentEnergy.Set(WeekendRecord::CurrentEnergy.Get() + count);
        return;
    }
    if (count <= 0 || !IsPlaying())
        return;
    Data_Weekend.CurrentEnergy += count;
    if (Data_Weekend.CurrentEnergy >= EnergyMax)
        Data_Weekend.energy_StartCountDown = DateTimeOffset::MinValue();
    Data_Weekend.Save_Energy();
}

// Energy can only be added while the event plays, so outside it nothing is sold.
bool ActivitySystem_Weekend::TryBuyEnergy(int gems, int energy) {
    if (!IsPlaying() || !Currencies::CanAffordOrTip(CurrencyID::Premium, gems))
        return false;
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, gems, "weekend energy");
        AddEnergy(energy);
    });
    return true;
}

bool ActivitySystem_Weekend::TryBuyEnergy50() {
    return TryBuyEnergy(25, 50);
}

bool ActivitySystem_Weekend::TryBuyEnergy120() {
    return TryBuyEnergy(50, 120);
}

// --- Points ---

void ActivitySystem_Weekend::TryAddWeekendPoint(const Ref<DrawnObject>& drawnObject, CategoryID categoryID) {
    if (!IsPlaying() || !Game::InAnEventArea())
        return;
    const int points = PointsOf(drawnObject, categoryID);
    if (points <= 0)
        return;
    Data_Weekend.CurrentPoints += points;
    Data_Weekend.Save_CurrentPoints();
    FlyToFindTreasure(drawnObject, points);
}

void ActivitySystem_Weekend::TryAddWeekendPointAsCurrency(const Ref<DrawnObject>& drawnObject) {
    if (!IsPlaying() || !Game::InAnEventArea())
        return;
    const int points = PointsOf(drawnObject, CategoryID::WeekendPoint);
    if (points <= 0)
        return;
    Data_Weekend.CurrentPoints += points;
    Data_Weekend.Save_CurrentPoints();
    if (HasRewardCollected())
        AutoGiveReward();
    RefreshProgressOnHud();
}

void ActivitySystem_Weekend::FlyToFindTreasure(const Ref<DrawnObject>& drawnObject, int addCount) {
    if (addCount < 1 || !drawnObject || !drawnObject->Object())
        return;
    const auto entry = hud::FindEntry("weekendRoot");
    const Ref<SceneObject> target = entry ? entry->Object() : nullptr;
    UISystem& ui = UISystem::Instance();
    ui.PlayFlyTweenAsync({{Config_Weekend.EventIconName, addCount}},
                         ui.MainCameraToUICamera(drawnObject->Object()->Position()), target, {}, Guard(this, [this] {
                             if (HasRewardCollected())
                                 AutoGiveReward();
                             RefreshProgressOnHud();
                         }));
}

void ActivitySystem_Weekend::RefreshProgressOnHud() const {
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshWeekendProgress();
}

bool ActivitySystem_Weekend::GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool) {
    tempLevel = finishedInLevel = targetInLevel = 0;
    if (!HasConfig || !Config_Weekend.Rewards || Config_Weekend.Rewards->empty())
        return false;
    const points_tiers::Progress progress =
        points_tiers::ProgressOf(*Config_Weekend.Rewards, Data_Weekend.CurrentPoints);
    tempLevel = progress.tier;
    finishedInLevel = progress.intoTier;
    targetInLevel = progress.tierSpan;
    CurrentLevel = tempLevel;
    return true;
}

float ActivitySystem_Weekend::CalculateSliderProgress() const {
    if (!HasConfig || !Config_Weekend.Rewards)
        return 0;
    return points_tiers::SliderShare(*Config_Weekend.Rewards, Data_Weekend.CurrentPoints, TotalLevel);
}

bool ActivitySystem_Weekend::IsFreeCanCollect(int index) const {
    return HasConfig && Config_Weekend.Rewards &&
           points_tiers::CanCollect(Data_Weekend.FreeCollectedArray, *Config_Weekend.Rewards, index,
                                    Data_Weekend.CurrentPoints);
}

bool ActivitySystem_Weekend::IsGoldPassCanCollect(int index) const {
    return HasConfig && Config_Weekend.Rewards && Data_Weekend.BuyGoldPass &&
           points_tiers::CanCollect(Data_Weekend.GoldPassCollectedArray, *Config_Weekend.Rewards, index,
                                    Data_Weekend.CurrentPoints);
}

bool ActivitySystem_Weekend::HasRewardCollected() const {
    for (int i = 0; i < TotalLevel; ++i) {
        if (IsFreeCanCollect(i) || IsGoldPassCanCollect(i))
            return true;
    }
    return false;
}

RewardPackItem ActivitySystem_Weekend::TierReward(bool isFree, int index) const {
    const WeekendReward& tier = Config_Weekend.Rewards->at(static_cast<std::size_t>(index));
    return isFree ? RewardPackItem(tier.freePrefabName, tier.freeNum)
                  : RewardPackItem(tier.goldPassPrefabName, tier.goldPassNum);
}

int ActivitySystem_Weekend::HomeSplit(const std::vector<RewardPackItem>& rewards) {
    if (rewards.empty() || Game::InAHomeArea())
        return 0;
    const bool allWaitAtHome = std::ranges::all_of(rewards, [](RewardPackItem item) {
        item.FixTargetLevelID();
        return !item.IsCurrency() && item.TargetLevelID == Level::LevelHomeID;
    });
    return allWaitAtHome ? -1 : 0;
}

std::vector<bool>& ActivitySystem_Weekend::Claims(bool isFree) {
    std::vector<bool>& flags = isFree ? Data_Weekend.FreeCollectedArray : Data_Weekend.GoldPassCollectedArray;
    if (flags.empty())
        flags.assign(TotalLevel, false);
    return flags;
}

bool ActivitySystem_Weekend::AllFreeClaimed() const {
    return std::ranges::all_of(Data_Weekend.FreeCollectedArray, [](bool taken) { return taken; });
}

void ActivitySystem_Weekend::QueueTaskFinish() const {
    std::vector<RewardPackItem> all;
    for (int i = 0; i < Config_Weekend.TierCount(); ++i)
        all.push_back(TierReward(true, i));
    UISystem::Instance().AddToWaitShowList(MakeShared<UIPanelData_ActivityTaskFinish>(all, UIShowLayer::Popup));
}

Task<> ActivitySystem_Weekend::GiveReward(bool isFree, int index) {
    if (!HasConfig || !Config_Weekend.Rewards || index < 0 || index >= Config_Weekend.TierCount())
        co_return;
    std::vector<bool>& flags = Claims(isFree);
    if (!(isFree ? IsFreeCanCollect(index) : IsGoldPassCanCollect(index)))
        co_return;
    // Marked before the grant is awaited, so that a second tap or the automatic claim meanwhile finds it taken; the
    // mark and what the tier pays reach the store in one commit, where a kill before the next save kept the mark and
    // lost a reward that the player's record holds, such as gems.
    const RewardPackSystem::Rewards reward{TierReward(isFree, index)};
    Task<> grant;
    QzSaveLoad::SaveTogether([&] {
        flags[static_cast<std::size_t>(index)] = true;
        isFree ? Data_Weekend.Save_FreeCollected() : Data_Weekend.Save_GoldPassCollected();
        grant = RewardPackSystem::Instance().GiveReward(HomeSplit(reward), reward, true);
    });
    co_await grant;
    RefreshProgressOnHud();
    if (isFree && AllFreeClaimed())
        QueueTaskFinish();
}

Task<> ActivitySystem_Weekend::TryGiveRewards(bool isFree, bool addToWaitShow) {
    if (!HasConfig || !Config_Weekend.Rewards || Config_Weekend.Rewards->empty())
        co_return;
    std::vector<bool>& flags = Claims(isFree);
    std::vector<RewardPackItem> list;
    for (int i = 0; i < TotalLevel; ++i) {
        if (!(isFree ? IsFreeCanCollect(i) : IsGoldPassCanCollect(i)))
            continue;
        list.push_back(TierReward(isFree, i));
        flags[static_cast<std::size_t>(i)] = true;
    }
    if (list.empty())
        co_return;
    // The marks and what the tiers pay reach the store in one commit.
    Task<> grant;
    QzSaveLoad::SaveTogether([&] {
        isFree ? Data_Weekend.Save_FreeCollected() : Data_Weekend.Save_GoldPassCollected();
        grant = RewardPackSystem::Instance().GiveReward(list, false);
    });
    RefreshProgressOnHud();
    co_await grant;
    std::vector<GiftReward> gifts;
    for (const RewardPackItem& item : list)
        gifts.push_back({item.Name, item.Num});
    const auto panel = MakeShared<UIPanelData_RewardsPanel>(0, std::move(gifts), UIShowLayer::Popup);
    panel->SplitNum = HomeSplit(list);
    panel->SetUniqueID(isFree ? "ft_free" : "ft_pay");
    if (addToWaitShow)
        UISystem::Instance().AddToWaitShowList(panel);
    else
        UISystem::Instance().ShowUI(panel);
    if (isFree && AllFreeClaimed())
        QueueTaskFinish();
}

void ActivitySystem_Weekend::AutoGiveReward() {
    TryGiveRewards(true, true);
    TryGiveRewards(false, true);
}

void ActivitySystem_Weekend::GiveAllPayReward() {
    TryGiveRewards(false, false);
    RefreshProgressOnHud();
}

// The pass pays the gold rewards of the tiers already reached as it is delivered, their marks and what they pay within
// the delivery's commit, whether the run goes on or is over; their rewards panel waits until no other is up, so that
// it follows the pass's own. Delivered at the next start after a kill, no panel was left to pay them as it closed, and
// they waited for more points or a tap, which a run that ended first never gave; a run that is over gets no more
// points, and its last chance's close forgets it. The panel's own claim, as it closes, now finds nothing left.
void ActivitySystem_Weekend::BuyGoldPassCallBack() {
    if (Data_Weekend.LoadState == ActivityModuleState::Success) {
        Data_Weekend.BuyGoldPass = true;
        Data_Weekend.Save_BuyGoldPass();
        TryGiveRewards(false, true);
        RefreshProgressOnHud();
    } else {
        WeekendRecord::BuyGoldPass.Set(true);
        WeekendRecord::PassDeliveredUnread.Set(true);
    }
}

// Delivered before the run was read, as at a start whose store delivers before the events have started, the pass could
// only be noted in the store: the run read it as bought and paid nothing for the tiers that it had reached, which
// waited for more points or a tap, and were lost with the run once it was over. The run, once read, pays them as a
// delivery to it would, in the frame that forgets the note, before its last chance or its reset forgets the run.
void ActivitySystem_Weekend::PayPassDeliveredUnread() {
    if (!WeekendRecord::PassDeliveredUnread.Get())
        return;
    WeekendRecord::PassDeliveredUnread.Delete();
    if (Data_Weekend.BuyGoldPass)
        TryGiveRewards(false, true);
}

bool ActivitySystem_Weekend::TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards) {
    rewards.clear();
    if (ActivityState_ != ActivityState::ShowLastReward)
        return false;
    int tier = 0, inside = 0, span = 0;
    GetCurrentProgress(tier, inside, span);
    if (CurrentLevel > TotalLevel - 1)
        return false;
    const int count = Config_Weekend.TierCount();
    const auto add = [&](bool isFree) {
        for (int i = CurrentLevel; i < count; ++i) {
            const RewardPackItem item = TierReward(isFree, i);
            rewards.push_back(MakeShared<RewardItem>(item.Name, item.Num, "secret"));
        }
    };
    if (Data_Weekend.BuyGoldPass)
        add(false);
    add(true);
    return true;
}

bool ActivitySystem_Weekend::NeedShowLastEndBuy() {
    std::vector<Shared<RewardItem>> rewards;
    return TryGetLastBuyItems(rewards) && !rewards.empty();
}

std::vector<RewardPackItem> ActivitySystem_Weekend::GetMatch3Reward() {
    std::string item;
    int count = 0;
    if (Config_Weekend.ID == "Sidejob2") {
        item = "SideJob2_Fan";
        count = engine::Random::Range(6, 15);
    } else if (Config_Weekend.Match3 && !Config_Weekend.Match3RewardItem.empty()) {
        item = Config_Weekend.Match3RewardItem;
        const int low = Config_Weekend.Match3RewardNumMin, high = Config_Weekend.Match3RewardNumMax;
        count = high > low ? engine::Random::Range(low, high) : low;
    } else {
        return {};
    }
    return {RewardPackItem(item, count, Config_Weekend.mapLevelID)};
}

// --- Premium lands ---

const StoredText& ActivitySystem_Weekend::SaveKey_WEEKEND_PremiumLandBuyed = WeekendRecord::PremiumLandBuyed;

void ActivitySystem_Weekend::Load_PremiumLandBuyed() {
    hasLoadPremiumLandBuyed = true;
    PremiumLandBuyed.reset();
    const std::string text = SaveKey_WEEKEND_PremiumLandBuyed.Get();
    const std::optional<engine::Json> json = text.empty() ? std::nullopt : engine::Json::TryParse(text);
    if (!json || !json->IsArray())
        return;
    engine::OrderedSet<std::string> lands;
    for (const engine::Json& id : json->Items()) {
        if (!id.IsString())
            return;
        lands.Add(id.AsString());
    }
    PremiumLandBuyed = std::move(lands);
}

void ActivitySystem_Weekend::Save_PremiumLandBuyed() const {
    SaveKey_WEEKEND_PremiumLandBuyed.Set(PremiumLandBuyed ? engine::Json(*PremiumLandBuyed).Dump() : std::string());
}

bool ActivitySystem_Weekend::IsPremiumLandBought(const std::string& saveID) const {
    return PremiumLandBuyed && PremiumLandBuyed->Contains(saveID);
}

void ActivitySystem_Weekend::BuyPremiumLandCallBack(const std::string& landSaveID) {
    if (!hasLoadPremiumLandBuyed)
        Load_PremiumLandBuyed();
    if (IsPremiumLandBought(landSaveID))
        return;
    if (!PremiumLandBuyed)
        PremiumLandBuyed.emplace();
    PremiumLandBuyed->Add(landSaveID);
    Save_PremiumLandBuyed();
}

void ActivitySystem_Weekend::TapGoldFog(const Ref<Component_FogArea>& fogArea) {
    if (!IsPlaying() || !fogArea)
        return;
    const PremiumLandInfo* land = Config_Weekend.PremiumLandInfos.Find(fogArea->m_fogGroup);
    if (!land)
        return;
    if (!IsPremiumLandBought(land->SaveID()))
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_Weekend_PremiumLandInfo>(Config_Weekend.premiumLandInfoUI, fogArea, *land));
    else
        fogArea->Unfog();
}

// --- Merge packs ---

bool ActivitySystem_Weekend::TriggerMergePack(const std::string& mergePrefab) {
    if (!IsPlaying() || !Game::InAnEventArea() || Config_Weekend.MergePacks.empty() || mergePrefab.empty())
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (!Data_Weekend.currentMergePack.empty() && Data_Weekend.mergePack_CountDownEnd > now &&
        Config_Weekend.MergePackDic.Find(TargetOf(Data_Weekend.currentMergePack)))
        return false; // one offer at a time
    const std::vector<WeekendMergePack>* group = Config_Weekend.MergePackDic.Find(mergePrefab);
    if (!group || group->empty() || !(engine::Random::Value() < group->front().rate))
        return false;
    const WeekendMergePack& pack =
        (*group)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group->size())))];
    Data_Weekend.currentMergePack = pack.target + "-" + std::to_string(pack.pay_id);
    Data_Weekend.mergePack_CountDownEnd = now.AddSeconds(pack.duration);
    Data_Weekend.Save_CurrentMergePack();
    LayOutHud();
    ShowCurrentMergePack();
    return true;
}

// The offer is found by its target; of a group of several packs, the one drawn, by its pay id.
bool ActivitySystem_Weekend::TryGetCurrentMergePack(const WeekendMergePack*& pack, DateTimeOffset& endTime) {
    pack = nullptr;
    endTime = DateTimeOffset::MinValue();
    if (!IsPlaying() || Config_Weekend.MergePacks.empty() || Data_Weekend.currentMergePack.empty() ||
        !(Data_Weekend.mergePack_CountDownEnd > TimerSystem::ServerUtcNow()))
        return false;
    const std::string& record = Data_Weekend.currentMergePack;
    const std::vector<WeekendMergePack>* group = Config_Weekend.MergePackDic.Find(TargetOf(record));
    if (!group || group->empty())
        return false;
    pack = &group->front();
    for (const WeekendMergePack& candidate : *group) {
        if (record == candidate.target + "-" + std::to_string(candidate.pay_id))
            pack = &candidate;
    }
    endTime = Data_Weekend.mergePack_CountDownEnd;
    return true;
}

void ActivitySystem_Weekend::ShowCurrentMergePack() {
    const WeekendMergePack* pack = nullptr;
    DateTimeOffset end;
    if (!TryGetCurrentMergePack(pack, end))
        return;
    UISystem::Instance().AddToWaitShowList(MakeShared<UIPanelData_Weekend_Pack>(
        "UIPanel_Weekend_Pack", Wording::Term("Sidejob/Vcan_Title"), Wording::Term("Sidejob/Vcan_Describe1"),
        Wording::Term("Sidejob/Vcan_Describe2"), end, pack->rewards, "weekend_merge", pack->pay_id, "80%",
        Guard(this, [this] { ClearCurrentMergePack(); })));
}

void ActivitySystem_Weekend::ClearCurrentMergePack() {
    Data_Weekend.currentMergePack.clear();
    Data_Weekend.mergePack_CountDownEnd = DateTimeOffset::MinValue();
    Data_Weekend.Save_CurrentMergePack();
}

// --- Special packs ---

bool ActivitySystem_Weekend::TryGetCurrentSpecialPack(const WeekendSpecialPack*& pack, DateTimeOffset& endTime) {
    pack = nullptr;
    endTime = DateTimeOffset::MinValue();
    const OpenEventDate* run = Run();
    if (!IsPlaying() || Config_Weekend.SpecialPacks.empty() || Data_Weekend.hasSpecialPackBuy || !run)
        return false;
    ActivityData_Weekend& data = Data_Weekend;
    const auto offer = [&](int position) {
        if (position < 1 || position > static_cast<int>(Config_Weekend.SpecialPacks.size()))
            return false;
        pack = &Config_Weekend.SpecialPacks[static_cast<std::size_t>(position - 1)];
        endTime = run->time_End;
        LayOutHud();
        return true;
    };
    if (data.hasSpecialPackRestart && data.currentSpecialPack == 0 && !data.hasSpecialPack50FirstCheck) {
        data.hasSpecialPackRestart = false;
        data.hasSpecialPack50FirstCheck = true;
        if (CommonUISystem::GetPlayerTotalPurchase() > 50) {
            data.currentSpecialPack = 2;
            data.isSpecialPack50FirstSet = true;
            data.Save_CurrentSpecialPack();
            return offer(2);
        }
        data.Save_CurrentSpecialPack();
    }
    const int chosen = data.currentSpecialPack;
    if (chosen >= 1 && chosen <= 4 && !(chosen == 2 && data.hasSpecialPackRestart && data.isSpecialPack50FirstSet)) {
        if (chosen > static_cast<int>(Config_Weekend.SpecialPacks.size()))
            return false;
        pack = &Config_Weekend.SpecialPacks[static_cast<std::size_t>(chosen - 1)];
        endTime = run->time_End;
        return true;
    }
    data.currentSpecialPack = 1;
    data.isSpecialPack50FirstSet = false;
    data.hasSpecialPackRestart = false;
    data.Save_CurrentSpecialPack();
    return offer(1);
}

void ActivitySystem_Weekend::ShowCurrentSpecialPack() {
    const WeekendSpecialPack* pack = nullptr;
    DateTimeOffset end;
    if (!TryGetCurrentSpecialPack(pack, end))
        return;
    const auto term = [](const std::string& key, const char* fallback) {
        return Wording::Term(key.empty() ? std::string(fallback) : key);
    };
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Pack_EventShop>(
        Config_Weekend.pushPackUI, term(Config_Weekend.pushPackTitle, "Sidejob/Vcan_Title"),
        term(Config_Weekend.pushPackDesc, "Sidejob/Vcan_Describe1"), end, pack->rewards, "weekend_special",
        pack->pay_id, "80%", Guard(this, [this] { ChangeToNextSpecialPackAfterBuy(); })));
}

bool ActivitySystem_Weekend::ChangeToNextSpecialPackAfterBuy() {
    if (!IsPlaying())
        return false;
    Data_Weekend.hasSpecialPackBuy = true;
    if (Data_Weekend.currentSpecialPack >= 1 && Data_Weekend.currentSpecialPack <= 3) {
        ++Data_Weekend.currentSpecialPack;
        Data_Weekend.Save_CurrentSpecialPack();
        LayOutHud();
        return true;
    }
    Data_Weekend.Save_CurrentSpecialPack();
    return false;
}
