/*
 * Runs a monthly season of levels: game actions and bought steps raise a step count, a full count
 * raises the level, and reached levels open normal rewards and, with the gold pass, paid ones.
 * ReLoadGameFromSave restores the record and settles the state as LastEnd, Preview or Open; game
 * actions count only while it is Open. SaveData writes the whole record, while the step fraction,
 * the premium flag and what is kept for the next season live in BattlePassKeys. Reset begins a
 * season and then hands out what was kept.
 */
#include "events/battle_pass/battle_pass_activity.h"

#include "core/time/clocks.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item_buff.h"
#include "engine/math/scalar.h"
#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_record.h"
#include "events/battle_pass/competition_season.h"
#include "garden/board/board.h"
#include "garden/buffs/buff_improve_info.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "progress/goals/game_action_handler.h"
#include "services/analytics/econ_types.h"
#include "services/config/remote_config.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"

#include <fmt/format.h>

#include <cmath>

using Action = GameActionTypeID;

namespace {

constexpr auto kEndTitle = "Script/Competition_Dec_2017_End_Event_Title";
// Told when what the store delivered is kept for the next season.
constexpr auto kKeptTip = "OtherSystem/BattlePass/KeptForNext";

// The month of the year by the server's clock, as the season counts it: the middle field of the date written
// "yyyy:MM:dd", and at least 1.
int CurrentMonth() {
    const std::vector<std::string> fields = engine::Split(QzDate::UtcNow().ToString("yyyy:MM:dd"), ':');
    // A middle field of "07" gives 7. A text that does not split into three fields gives 0, which
    // is raised to 1 below, so the result can be used as a month counted from 1.
    const int month = fields.size() == 3 ? engine::TryParseInt(fields[1]).value_or(0) : 0;
    return std::max(1, month);
}

} // namespace

// --- Loading ---

void BattlePassActivity::InitGameAction() {
    // The exchange returns the old flag, so only the first call subscribes. A second subscription
    // would count each action twice.
    if (std::exchange(m_hearsGameActions, true))
        return;
    GameActionHandler::OnAction.Subscribe(
        this, [this](GameActionTypeID type, const Ref<DrawnObject>& object) { CategoryBasedGoalAction(type, object); });
}

// The rows must be there before the save is read, because InitFromSaveData looks up the next
// level's row through SetLevel.
void BattlePassActivity::Initialize() {
    if (BattlePassConfig::dataConfig.IsEmpty())
        LoadBattlePassConfig();
    ReLoadGameFromSave();
}

void BattlePassActivity::LoadBattlePassConfig() {
    BattlePassConfig::dataConfig.Clear();
    TableRow::ForEach("BattlePass", &BattlePassConfig::LoadExcelRowData);
}

void BattlePassActivity::ReLoadGameFromSave() {
    // The fraction has a key of its own, outside the record, so it is read whether or not a record
    // exists. Reset puts it back to 0.
    nextLevelTimesDecimalPart = engine::TryParseFloat(BattlePassKeys::TimesDecimalPart.Get()).value_or(0);
    if (const auto record = QzSaveLoad::LoadBattlePassActivity()) {
        InitFromSaveData(record);
        // Only the months are compared: the same month of another year counts as this season.
        if (CompetitionSeason::Instance().SeasonStartTime.ConvertUtcTime().Month() != monthlyIndex) {
            // Must be set before the question below: TryGetLastBuyItems offers nothing in any
            // other state, and the old pass would be reset without its end panel.
            ActivityState_ = BattlePassState::LastEnd;
            if (NeedShowLastEndBuy())
                return; // the end-buy panel resets the pass when it closes
            ResetDataAfterShowLast();
            return;
        }
    } else {
        Reset();
    }
    // Reached with a record of the season's month or after a fresh Reset. The state is not part of
    // the record and is worked out again on each load.
    ActivityState_ = NeedShowPreview() ? BattlePassState::Preview : BattlePassState::Open;
}

// --- State ---

int BattlePassActivity::GetNextLevelTotalTimes() const {
    return NextLevelData ? NextLevelData->TimesToComplete() : -1;
}

// False without a next row, so the level stops rising at the end of the table.
bool BattlePassActivity::Completed() const {
    return NextLevelData && nextLevelTimesDoneSoFar >= NextLevelData->TimesToComplete();
}

std::string BattlePassActivity::UITimesProgress() const {
    if (!NextLevelData || NextLevelData->TimesToComplete() < 1)
        return engine::Format(ScriptLocalization::Get(kEndTitle), "");
    std::string done = std::to_string(nextLevelTimesDoneSoFar);
    // 3 steps and a fraction of 0.5 out of 10 read "3.50/10"; without a fraction, or without the
    // premium pass, "3/10".
    if (IsPayPremiumGoldPass() && !engine::Approximately(nextLevelTimesDecimalPart, 0))
        done = fmt::format("{:.2f}", static_cast<float>(nextLevelTimesDoneSoFar) + nextLevelTimesDecimalPart);
    return fmt::format("{}/{}", done, NextLevelData->TimesToComplete());
}

std::string BattlePassActivity::UILocKeyText() const {
    return NextLevelData ? NextLevelData->LocKeyText() : std::string();
}

// NextLevelData is the row being worked on, one above the level reached: level 4 works on row 5.
// The step count starts again at 0, so a caller restoring a saved count has to set it afterwards.
// The premium fraction is not touched.
void BattlePassActivity::SetLevel(int level, bool refreshContainer) {
    m_curentLevel = level;
    NextLevelData = BattlePassConfig::GetData(level + 1);
    nextLevelTimesDoneSoFar = 0;
    if (refreshContainer)
        RefreshContainer();
}

void BattlePassActivity::RefreshContainer() const {
    BattlePassSystem::RefreshBattlePassContainer();
}

// The plain "{}" writes the shortest text that still names exactly this float; a fixed number of
// digits would let the fraction drift from load to load.
void BattlePassActivity::StoreFraction() const {
    BattlePassKeys::TimesDecimalPart.Set(fmt::format("{}", nextLevelTimesDecimalPart));
}

// --- Steps ---

bool BattlePassActivity::Counting() const {
    return ActivityState_ == BattlePassState::Open && NextLevelData && !Completed();
}

void BattlePassActivity::CategoryBasedGoalAction(GameActionTypeID type, const Ref<DrawnObject>& object) {
    if (!Counting() || type != NextLevelData->TaskType())
        return;
    const CategoryID category = NextLevelData->TargetCategory();
    if (category == CategoryID::NONE)
        return;
    // ANY also accepts an action that comes without an object, while a named category needs an
    // object to ask. Rows with NONE were turned away above and advance through
    // GenericSatisfyOnce_GoalChecker.
    if (category == CategoryID::ANY || (object && object->HasCategory(category)))
        SatisfyOnce();
}

void BattlePassActivity::GenericSatisfyOnce_GoalChecker(GameActionTypeID type) {
    if (Counting() && type == NextLevelData->TaskType())
        SatisfyOnce();
}

// One match is reported as two kinds of action, and each call looks at the row of that moment. If
// the first finishes a level, the second can already be a step of the next.
void BattlePassActivity::MatchOnDeadLand(const Ref<DrawnObject>& object) {
    GenericSatisfyOnce_GoalChecker(Action::HealDeadLandWithMatch);
    CategoryBasedGoalAction(Action::MatchOnDeadLand, object);
}

// The single step goes first, then the total is compared, so that one healed cell serves both the
// tasks that count cells and those that ask for a total.
void BattlePassActivity::HealLandCell() {
    GenericSatisfyOnce_GoalChecker(Action::HealLandCell);
    HaveHealedLandTotal();
}

void BattlePassActivity::HaveHealedLandTotal() {
    if (!Counting())
        return;
    const Ref<Board> board = Board::Instance();
    if (NextLevelData->TaskType() == Action::HaveHealedLand && board)
        SetSatisfactionCount(static_cast<int>(board->LivingCells.size()));
    // SetSatisfactionCount may have raised the level, so the row is looked at afresh; after the
    // last level there is none.
    if (!NextLevelData)
        return;
    const Action task = NextLevelData->TaskType();
    // Once no land is left to heal, no further step could come, so the level is completed
    // outright. Only one level is gained per call; a next level that also asks for healing waits
    // for another.
    if ((task == Action::HealLandCell || task == Action::HealAllLand) && board &&
        board->IsAllLandHealed_ExcludingFoggedPremium()) {
        nextLevelTimesDoneSoFar = NextLevelData->TimesToComplete();
        TryComplete();
    }
}

// Sets the count to a total instead of adding to it. With the premium pass the total is scaled and
// split: a product of 7.5 gives 7 steps and a fraction of 0.5.
void BattlePassActivity::SetSatisfactionCount(int count) {
    int steps = count;
    float fraction = 0;
    if (IsPayPremiumGoldPass()) {
        const float x = static_cast<float>(count) * kPremiumStep;
        steps = static_cast<int>(std::floor(x));
        fraction = x - static_cast<float>(steps);
    }
    // A total can also fall. The count follows it down, but the level already reached stays.
    if (steps < nextLevelTimesDoneSoFar) {
        nextLevelTimesDoneSoFar = steps;
        if (IsPayPremiumGoldPass()) {
            nextLevelTimesDecimalPart = fraction;
            StoreFraction();
        }
        return;
    }
    if (steps == nextLevelTimesDoneSoFar)
        return;
    nextLevelTimesDoneSoFar = steps;
    if (IsPayPremiumGoldPass())
        nextLevelTimesDecimalPart = fraction;
    // A surplus does not carry over: 23.5 against a row of 20 becomes 20 with no fraction.
    // SatisfyOnce differs, as it keeps its fraction across a level.
    if (NextLevelData && steps > NextLevelData->TimesToComplete()) {
        nextLevelTimesDoneSoFar = NextLevelData->TimesToComplete();
        if (IsPayPremiumGoldPass())
            nextLevelTimesDecimalPart = 0;
    }
    if (IsPayPremiumGoldPass())
        StoreFraction();
    TryComplete();
}

void BattlePassActivity::SatisfyOnce() {
    if (NextLevelData && nextLevelTimesDoneSoFar >= NextLevelData->TimesToComplete())
        return;
    if (IsPayPremiumGoldPass()) {
        // In single precision, in this order, so that the fractions carry as they always have.
        const float x = nextLevelTimesDecimalPart + static_cast<float>(nextLevelTimesDoneSoFar) + kPremiumStep;
        // If x comes to 10.5 and the row needs 10, the count is 10 and the fraction 0.5.
        // TryComplete then raises the level and sets the count to 0, while the 0.5 stays and goes
        // into the next level's first step.
        const float whole = std::floor(x);
        nextLevelTimesDoneSoFar = static_cast<int>(whole);
        nextLevelTimesDecimalPart = x - whole;
        StoreFraction();
    } else {
        ++nextLevelTimesDoneSoFar;
    }
    TryComplete();
}

// Saves and redraws even when no level is gained, so a single step is not lost. SetLevel's own
// refresh is off because the one below follows the save.
void BattlePassActivity::TryComplete() {
    if (Completed())
        SetLevel(m_curentLevel + 1, false);
    SaveData();
    RefreshContainer();
}

// Adds whole steps, without the premium scaling, and can pass several levels. With 1 of 3 done, a
// next row of 4 and 5 points, two points fill the first row and the other three leave 3 of 4. The
// state is not asked here; GiveBoughtSteps does that for purchases.
void BattlePassActivity::SatisfyPointNum(int points) {
    for (int i = 0; i < points; ++i) {
        if (Completed())
            SetLevel(m_curentLevel + 1, false);
        ++nextLevelTimesDoneSoFar;
    }
    if (Completed())
        SetLevel(m_curentLevel + 1, false);
    SaveData();
    RefreshContainer();
}

// --- Rewards ---

Shared<RewardItem> BattlePassActivity::MonthsReward(int level, bool gold) const {
    const auto row = BattlePassConfig::GetData(level);
    // The month is the pass's own and not the clock's, so in LastEnd the old season's rewards are
    // still found. Months count from 1 and the columns from 0.
    if (!row || monthlyIndex < 1 || monthlyIndex > BattlePassConfig::kMonths)
        return nullptr;
    return (gold ? row->payRewardMonthly : row->normalRewardMonthly)[monthlyIndex - 1];
}

Shared<RewardItem> BattlePassActivity::GetRewardNormal(int level) const {
    return MonthsReward(level, false);
}

Shared<RewardItem> BattlePassActivity::GetRewardPay(int level) const {
    return MonthsReward(level, true);
}

std::vector<Shared<RewardItem>> BattlePassActivity::GetRewardNormals() const {
    std::vector<Shared<RewardItem>> rewards;
    for (int level = 1; level <= BattlePassConfig::LEVEL_MAX; ++level) {
        // A row without a reward for this month still adds an entry, which is null, so callers
        // must check. GetRewardPays leaves such rows out, and its positions therefore need not
        // match the levels.
        if (BattlePassConfig::GetData(level))
            rewards.push_back(GetRewardNormal(level));
    }
    return rewards;
}

std::vector<Shared<RewardItem>> BattlePassActivity::GetRewardPays() const {
    std::vector<Shared<RewardItem>> rewards;
    for (int level = 1; level <= BattlePassConfig::LEVEL_MAX; ++level) {
        if (auto reward = GetRewardPay(level))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

Shared<MonsterDefinition> BattlePassActivity::GetRewardPayGoodDragon() const {
    Shared<MonsterDefinition> best;
    for (const Shared<RewardItem>& reward : GetRewardPays()) {
        const auto def =
            MatchObjectDefinition::GetDefinition(UIGlobal::GetGiftRewardShowPrefabName(reward->prefabName));
        if (!def)
            continue;
        const auto monster = def->AsMonsterDef();
        // Strictly greater, so of two creatures with the same ItemLevel the one from the lower
        // pass level wins.
        if (monster && (!best || monster->ItemLevel > best->ItemLevel))
            best = monster;
    }
    return best;
}

bool BattlePassActivity::GetReceiveNormalState(int level) const {
    return level >= 1 && level <= GetReceiveNormalStateCount() && m_receiveNormal[level - 1];
}

bool BattlePassActivity::GetReceivePayState(int level) const {
    return level >= 1 && level <= GetReceivePayStateCount() && m_receivePay[level - 1];
}

// At level 3 with one normal reward taken and the gold pass bought but untouched, the count is 2 +
// 3 = 5. Without the gold pass it is 2.
int BattlePassActivity::CanReceiveCount() const {
    int count = 0;
    for (int level = 1; level <= m_curentLevel; ++level) {
        if (level <= GetReceiveNormalStateCount() && !m_receiveNormal[level - 1])
            ++count;
        if (m_isPayGoldPass && level <= GetReceivePayStateCount() && !m_receivePay[level - 1])
            ++count;
    }
    return count;
}

// Normal rewards come first at whatever level: with normal level 4 and gold level 2 both open, the
// answer is 4. -1 means that nothing is open.
int BattlePassActivity::GetFirstCanReceiveLevel() const {
    for (int level = 1; level <= m_curentLevel && level <= GetReceiveNormalStateCount(); ++level) {
        if (!m_receiveNormal[level - 1])
            return level;
    }
    if (m_isPayGoldPass) {
        for (int level = 1; level <= m_curentLevel && level <= GetReceivePayStateCount(); ++level) {
            if (!m_receivePay[level - 1])
                return level;
        }
    }
    return -1;
}

// Null means that nothing was paid: the level is not reached, is already claimed, or has no reward
// this month. Whether the gold pass is owned is not checked here but in ReceivePay, so gold claims
// must go through that.
Shared<RewardItem> BattlePassActivity::Receive(int level, bool gold) {
    std::vector<bool>& claimed = gold ? m_receivePay : m_receiveNormal;
    if (level < 1 || level > m_curentLevel || level > static_cast<int>(claimed.size()) || claimed[level - 1])
        return nullptr;
    const Shared<RewardItem> reward = MonthsReward(level, gold);
    if (!reward)
        return nullptr;
    // The buffs of a gold reward end with the season.
    if (reward->IsBuff())
        reward.As<RewardItemBuff>()->SetCutOffTime(CompetitionSeason::Instance().SeasonEndTime);
    // What the reward pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the coins.
    QzSaveLoad::SaveTogether([&] {
        reward->GetRewardLucky();
        // Must come before SaveData, which copies the marks into the record.
        claimed[level - 1] = true;
        SaveData();
    });
    RefreshContainer();
    BattlePassSystem::ScrollToCurrentLevel();
    return reward;
}

Shared<RewardItem> BattlePassActivity::ReceiveNormal(int level) {
    return Receive(level, false);
}

Shared<RewardItem> BattlePassActivity::ReceivePay(int level) {
    return m_isPayGoldPass ? Receive(level, true) : nullptr;
}

// --- The end of a season ---

bool BattlePassActivity::TryGetLastBuyItems(std::vector<Shared<RewardItem>>& items) const {
    items.clear();
    if (ActivityState_ != BattlePassState::LastEnd || m_curentLevel > BattlePassConfig::LEVEL_MAX - 1)
        return false;
    const auto addAbove = [&](auto get) {
        // Starts above the level reached, since lower rewards were open to claiming. If LEVEL_MAX
        // were 30, a pass at level 28 would offer 29 and 30, the gold ones first if the pass was
        // bought. Buffs are left out.
        for (int level = m_curentLevel + 1; level <= BattlePassConfig::LEVEL_MAX; ++level) {
            if (auto reward = (this->*get)(level); reward && !reward->IsBuff())
                items.push_back(std::move(reward));
        }
    };
    if (m_isPayGoldPass)
        addAbove(&BattlePassActivity::GetRewardPay);
    addAbove(&BattlePassActivity::GetRewardNormal);
    return true;
}

bool BattlePassActivity::NeedShowLastEndBuy() const {
    std::vector<Shared<RewardItem>> items;
    return TryGetLastBuyItems(items) && !items.empty();
}

void BattlePassActivity::ResetDataAfterShowLast() {
    Reset();
    ActivityState_ = BattlePassState::Preview;
}

// GiveKept has to come last. The steps before it take away the gold pass, clear the pass's buffs
// and set the level to 0, and would undo whatever had been handed out earlier.
void BattlePassActivity::Reset() {
    RemovePayTimes();
    BuffImproveManager::Instance().ClearAllBattlePassBuff();
    ResetBattlePassData();
    SaveData();
    BattlePassKeys::FinishShown.Set(false);
    BattlePassKeys::PreviewShown.Set(false);
    GiveKept();
}

void BattlePassActivity::RemovePayTimes() {
    m_clearPayTime = TimeStamp::Current();
    m_payGoldTime = TimeStamp::TimeZero;
    m_isPayGoldPass = false;
    // This flag and the fraction are not in the record, so the SaveData in Reset would not clear
    // them; each is stored here.
    BattlePassKeys::PremiumPass.Set(false);
    nextLevelTimesDecimalPart = 0;
    StoreFraction();
}

void BattlePassActivity::ResetBattlePassData() {
    // From here on the record belongs to the present month, which ReLoadGameFromSave compares with
    // the season's at the next load.
    monthlyIndex = CurrentMonth();
    m_receiveNormal.assign(BattlePassConfig::LEVEL_MAX, false);
    m_receivePay.assign(BattlePassConfig::LEVEL_MAX, false);
    LastPayCardHasPaid_Normal = false;
    LastPayCardHasPaid_Pay = false;
    SetLevel(0, false);
}

// LastEnd covers an old pass found at loading, HasEnded a season that runs out during play. What
// is bought then would be wiped by the coming Reset, so GiveGoldPass and GiveBoughtSteps put it
// aside.
bool BattlePassActivity::SeasonOver() const {
    return ActivityState_ == BattlePassState::LastEnd || CompetitionSeason::Instance().HasEnded();
}

// --- Preview and completion ---

void BattlePassActivity::ShowBattlePassPreviewFinish() {
    BattlePassKeys::PreviewShown.Set(true);
    ActivityState_ = BattlePassState::Open;
}

bool BattlePassActivity::CanShowBattlePassFinish() const {
    if (ActivityState_ != BattlePassState::Open || m_curentLevel < BattlePassConfig::LEVEL_MAX)
        return false;
    // Buying the gold pass after all normal rewards are taken makes this false again until the
    // gold ones are claimed too.
    for (int level = 1; level <= BattlePassConfig::LEVEL_MAX; ++level) {
        if (!GetReceiveNormalState(level) || (m_isPayGoldPass && !GetReceivePayState(level)))
            return false;
    }
    return !BattlePassKeys::FinishShown.Get();
}

// --- Purchases ---

void BattlePassActivity::OnPayGoldPass() try {
    m_isPayGoldPass = true;
    m_payGoldTime = TimeStamp::Current();
    SaveData();
    RefreshContainer();
    // The pass raises the most lives: below the new most, the refill starts now rather than when a life is next spent.
    if (Match3EnergyManager& lives = Match3EnergyManager::Instance(); lives.HasLoaded()) {
        bool changed = false;
        lives.RefreshData(changed, true);
    }

    // Until the month ends by the server's clock, counted on from the device's.
    const engine::DateTime now = QzDate::UtcNow();
    // Two days and one hour before the month ends this is 2 * 86400 + 3600 = 176400. Even a full
    // month of 31 days, 2678400 seconds, fits an int.
    const int seconds = static_cast<int>((CompetitionSeason::NextMonthStart(now) - now).TotalSeconds());
    using enum BuffImproveID;
    BuffImproveManager& buffs = BuffImproveManager::Instance();
    for (const auto& [id, value] : {std::pair{Dragon_Build_Speed, 5}, std::pair{Dragon_Collection_Speed, 5},
                                    std::pair{Dragon_Energe_Recovery, 5}, std::pair{Dragon_Move_Speed, 5},
                                    std::pair{Dragon_Reduce_Sleep_Time, 5}, std::pair{Dragon_Storage_Capacity, 100}})
        buffs.AddBuff(MakeShared<BuffImproveInfo>(id, value, BuffTimeTypeID::TimeEnd, seconds, 0, true,
                                                  BuffImproveInfo::BUFF_SOURCE_BATTLEPASS));
    // One save for the whole list. An exception in the loop skips this call and the next.
    buffs.SaveBuffData();
    buffs.UpdateSceneBuffTimeOut();
} catch (const std::exception& error) {
    Log::Warning("The gold pass's buffs were not all granted: {}", error.what());
}

// True when the pass was granted now, false when it was put aside for the next season.
bool BattlePassActivity::GiveGoldPass(bool premium) {
    if (!SeasonOver()) {
        GrantGoldPass(premium);
        return true;
    }
    // A white-gold pass outranks a gold one kept before it.
    if (premium || BattlePassKeys::KeptPass.Get().empty())
        BattlePassKeys::KeptPass.Set(premium ? "premium" : "gold");
    Toast::Instance().ShowTip(kKeptTip, InfoTextColorID::Blue, TextTypeID::LocKey);
    return false;
}

bool BattlePassActivity::GiveBoughtSteps(int steps) {
    if (!SeasonOver()) {
        SatisfyPointNum(steps);
        return true;
    }
    // Kept steps add up, so 20 and then 30 leave 50, whereas a kept pass is a single value.
    BattlePassKeys::KeptSteps.Set(BattlePassKeys::KeptSteps.Get() + steps);
    Toast::Instance().ShowTip(kKeptTip, InfoTextColorID::Blue, TextTypeID::LocKey);
    return false;
}

// Does not ask whether the season is over, as GiveGoldPass does. GiveKept relies on that: during a
// reset the state can still be LastEnd, and the pass would be put aside again instead of granted.
void BattlePassActivity::GrantGoldPass(bool premium) {
    OnPayGoldPass();
    if (premium) {
        BattlePassKeys::PremiumPass.Set(true);
        SatisfyPointNum(kPremiumPassSteps);
    }
}

// Given with the reset, in the same frame and so in the same commit, and forgotten with it: a kill finds the new
// season with all of it, or the old one with all of it still kept.
void BattlePassActivity::GiveKept() {
    // Both values are read before their keys are deleted, as the grants below still need them.
    const std::string pass = BattlePassKeys::KeptPass.Get();
    const int steps = BattlePassKeys::KeptSteps.Get();
    if (pass.empty() && steps == 0)
        return;
    BattlePassKeys::KeptPass.Delete();
    BattlePassKeys::KeptSteps.Delete();
    if (!pass.empty())
        GrantGoldPass(pass == "premium");
    if (steps > 0)
        SatisfyPointNum(steps);
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::LastCardPack(bool goldSide) const {
    for (const BattlePassLastPayOffer& offer : RemoteConfig::Instance().TryGetBattlePassLastPayOffer()) {
        // The first billed offer of this side with a payment id is used; offers for gems are
        // passed over.
        if (offer.isGoldPass != goldSide || offer.payType != BattlePassLastPayType::Bill || offer.payID.empty())
            continue;
        std::vector<Shared<RewardItem>> items;
        // At most one item goes into the pack, the reward for the pass's month. The index is
        // checked because the length of the offer's list comes from the remote configuration.
        if (monthlyIndex >= 1 && monthlyIndex <= static_cast<int>(offer.rewardItems.size()) &&
            offer.rewardItems[monthlyIndex - 1])
            items.push_back(offer.rewardItems[monthlyIndex - 1]);
        return PremiumCurrencyPackDefinition::Register(goldSide
                                                           ? PremiumCurrencyPackDefinition::BattlePassLastPay_Pay
                                                           : PremiumCurrencyPackDefinition::BattlePassLastPay_Normal,
                                                       offer.payID, 0, items);
    }
    return nullptr;
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::GetLastCardPackDef_Normal() const {
    return LastCardPack(false);
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::GetLastCardPackDef_Pay() const {
    return LastCardPack(true);
}

Task<> BattlePassActivity::BuyLastCard(bool goldSide) {
    const auto& offers = RemoteConfig::Instance().TryGetBattlePassLastPayOffer();
    // The first offer of this side decides how the card is paid. On the billed route LastCardPack
    // then searches the list again for an offer it can register.
    const auto offer =
        std::ranges::find_if(offers, [&](const BattlePassLastPayOffer& o) { return o.isGoldPass == goldSide; });
    if (offer == offers.end())
        co_return;
    if (offer->payType == BattlePassLastPayType::Gems) {
        const bool hasReward = monthlyIndex >= 1 && monthlyIndex <= static_cast<int>(offer->rewardItems.size()) &&
                               offer->rewardItems[monthlyIndex - 1];
        // An offer with nothing for this month is not sold: the gems would buy nothing.
        if (!hasReward)
            co_return;
        // No co_await stands between this check and the charge, so the routine does not give up
        // control in between.
        if (!Currencies::CanAffordOrTip(CurrencyID::Premium, offer->gemsCost))
            co_return;
        const Shared<RewardItem> reward = offer->rewardItems[monthlyIndex - 1];
        // The gems, the reward and the card's mark are made in one frame and stored in one commit.
        QzSaveLoad::SaveTogether([&] {
            Currencies::Charge(CurrencyID::Premium, offer->gemsCost,
                               goldSide ? EnumEconSpendType::BATTLEPASS_CARD2 : EnumEconSpendType::BATTLEPASS_CARD1);
            UIGlobal::GiveRewardInGardenNow(reward->prefabName, reward->num, EnumEconEarnType::BATTLEPASS);
            // The callback saves the record with the card's mark, so it belongs inside the joint
            // save with the charge and the reward.
            goldSide ? BuyLastCardPayCB() : BuyLastCardNormalCB();
        });
    } else if (offer->payType == BattlePassLastPayType::Bill) {
        if (offer->payID.empty())
            co_return;
        // This only starts the purchase. No mark is set on this route, unlike the one for gems.
        if (const auto pack = LastCardPack(goldSide))
            Billing::Instance().TryMakePurchase(pack);
    }
}

Task<> BattlePassActivity::BuyLastCard_Normal() {
    return BuyLastCard(false);
}

Task<> BattlePassActivity::BuyLastCard_Pay() {
    return BuyLastCard(true);
}

// The mark lasts for the season; ResetBattlePassData clears it.
void BattlePassActivity::BuyLastCardNormalCB() {
    LastPayCardHasPaid_Normal = true;
    SaveData();
    RefreshOpenPanel();
}

void BattlePassActivity::BuyLastCardPayCB() {
    LastPayCardHasPaid_Pay = true;
    SaveData();
    RefreshOpenPanel();
}

BattlePassSystem::BattlePassIconType BattlePassActivity::GetCurrentTaskIconType() const {
    using Icon = BattlePassSystem::BattlePassIconType;
    // Held within the table: level 4 shows the icon of row 5, and a finished pass goes on showing
    // the last row, where NextLevelData would be null.
    const auto row = BattlePassConfig::GetData(std::max(1, std::min(m_curentLevel + 1, BattlePassConfig::LEVEL_MAX)));
    if (!row)
        return Icon::None;
    const CategoryID category = row->TargetCategory();
    // A task and category without a picture of their own give None. Healing a cell has one icon
    // whatever the category.
    switch (row->TaskType()) {
    case Action::Create: return category == CategoryID::NormalFallenStars ? Icon::CreateStar : Icon::None;
    case Action::Match:
        if (category == CategoryID::ANY)
            return Icon::MergeAny;
        if (category == CategoryID::LifeFlowers)
            return Icon::MergeFlower;
        return category == CategoryID::EggsandDragons ? Icon::MergeEggOrElf : Icon::None;
    case Action::HealLandCell: return Icon::HealDeadland;
    case Action::HarvestFrom:
        if (category == CategoryID::ANY)
            return Icon::HarvestAny;
        return category == CategoryID::LifeFlowers ? Icon::HarvestFromFlower : Icon::None;
    default: return Icon::None;
    }
}

// --- The record ---

void BattlePassActivity::SaveData() {
    QzSaveLoad::SaveBattlePassActivity(GetSaveDataObject());
}

Shared<SaveData_BattlePassActivity> BattlePassActivity::GetSaveDataObject() {
    const BattlePassActivity& pass = Instance();
    auto record = MakeShared<SaveData_BattlePassActivity>();
    record->curentLevel = pass.m_curentLevel;
    record->curentScore = pass.m_curentScore;
    record->receiveNormal = pass.m_receiveNormal;
    record->receivePay = pass.m_receivePay;
    record->monthly = pass.monthlyIndex;
    record->isPayGoldPass = pass.m_isPayGoldPass;
    record->nextLevelTimesDoneSoFar = pass.nextLevelTimesDoneSoFar;
    record->payGoldTime = pass.m_payGoldTime.GetSaveDataObject();
    record->clearPayTime = pass.m_clearPayTime.GetSaveDataObject();
    record->hasPayLastCard_Normal = pass.LastPayCardHasPaid_Normal;
    record->hasPayLastCard_PayGoldPass = pass.LastPayCardHasPaid_Pay;
    return record;
}

void BattlePassActivity::InitFromSaveData(const Shared<SaveData_BattlePassActivity>& record) {
    BattlePassActivity& pass = Instance();
    // Must precede the step count below, since SetLevel sets that to 0.
    pass.SetLevel(record->curentLevel, true);
    pass.m_curentScore = record->curentScore;
    // An empty list would leave no level that could be claimed, so the present marks are kept
    // instead.
    if (!record->receiveNormal.empty())
        pass.m_receiveNormal = record->receiveNormal;
    if (!record->receivePay.empty())
        pass.m_receivePay = record->receivePay;
    pass.monthlyIndex = record->monthly;
    pass.m_isPayGoldPass = record->isPayGoldPass;
    pass.nextLevelTimesDoneSoFar = record->nextLevelTimesDoneSoFar;
    pass.m_payGoldTime = TimeStamp(record->payGoldTime);
    pass.m_clearPayTime = TimeStamp(record->clearPayTime);
    pass.LastPayCardHasPaid_Normal = record->hasPayLastCard_Normal;
    pass.LastPayCardHasPaid_Pay = record->hasPayLastCard_PayGoldPass;
}
