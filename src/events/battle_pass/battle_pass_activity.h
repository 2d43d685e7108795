#pragma once

#include "core/time/time_stamp.h"
#include "events/battle_pass/battle_pass_keys.h"
#include "events/battle_pass/battle_pass_system.h"
#include "platform/common/singleton.h"

#include <vector>

class BattlePassConfig;
class DrawnObject;
class MonsterDefinition;
class PremiumCurrencyPackDefinition;
class RewardItem;
class SaveData_BattlePassActivity;
enum class GameActionTypeID;

enum class BattlePassState { None, LastEnd, Preview, Open };

// The month's pass: thirty levels, each with a task that game actions count towards, and a free and a gold reward.
// The gold pass is bought; the premium one also gives 500 steps and makes every counted step worth 1.25. A new month
// is noticed only when the game data loads, and resets the pass after offering what it did not reach.
class BattlePassActivity : public SingletonClass<BattlePassActivity> {
public:
    static constexpr auto SaveKey_BattlePassPremium = "is_premium_pass";
    static constexpr auto SaveKey_BattlePass_TimesDecimalPart = "bp_times_decimal_part";
    static constexpr float kPremiumStep = 1.25f;
    static constexpr int kPremiumPassSteps = 500;

    BattlePassActivity() { ResetBattlePassData(); }

    // --- Loading ---
    // Listens to the game's actions, once however often it is called.
    void InitGameAction();
    // Loads the table, unless it has been, then the player's pass.
    void Initialize();
    static void LoadBattlePassConfig();
    void ReLoadGameFromSave();

    // --- State ---
    bool IsOpen() const { return ActivityState_ == BattlePassState::Open; }
    int MonthlyIndex() const { return monthlyIndex; }
    bool IsPayGoldPass() const { return m_isPayGoldPass; }
    bool IsPayPremiumGoldPass() const { return BattlePassKeys::PremiumPass.Get(); }
    int TimesDoneSoFar() const { return nextLevelTimesDoneSoFar; }
    int GetNextLevelDoneTimes() const { return nextLevelTimesDoneSoFar; }
    // -1 after the last level.
    int GetNextLevelTotalTimes() const;
    bool Completed() const;
    // "3/10", "3.75/10" with the premium pass, or the end title when there is no task.
    std::string UITimesProgress() const;
    std::string UILocKeyText() const;
    int GetCurrentLevel() const { return m_curentLevel; }
    float TimesDecimalPart() const { return nextLevelTimesDecimalPart; }
    void SetLevel(int level, bool refreshContainer);

    // --- Steps ---
    void CategoryBasedGoalAction(GameActionTypeID type, const Ref<DrawnObject>& object);
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID type);
    void MatchOnDeadLand(const Ref<DrawnObject>& object);
    void HealLandCell();
    void HaveHealedLandTotal();
    // Progress from a total: lower sets it back without completing, higher completes the level at its count.
    void SetSatisfactionCount(int count);
    void SatisfyOnce();
    void TryComplete();
    // Whole steps whatever the state; the premium factor plays no part.
    void SatisfyPointNum(int points);

    // --- Rewards; levels count from 1 ---
    Shared<RewardItem> GetRewardNormal(int level) const;
    Shared<RewardItem> GetRewardPay(int level) const;
    std::vector<Shared<RewardItem>> GetRewardNormals() const;
    std::vector<Shared<RewardItem>> GetRewardPays() const;
    // The highest creature among the gold rewards; null when none is one.
    Shared<MonsterDefinition> GetRewardPayGoodDragon() const;
    int GetRewardCount() const { return static_cast<int>(m_receiveNormal.size()); }
    bool GetReceiveNormalState(int level) const;
    bool GetReceivePayState(int level) const;
    int GetReceiveNormalStateCount() const { return static_cast<int>(m_receiveNormal.size()); }
    int GetReceivePayStateCount() const { return static_cast<int>(m_receivePay.size()); }
    int CanReceiveCount() const;
    // -1 when there is nothing to claim.
    int GetFirstCanReceiveLevel() const;
    // Null when nothing was claimed.
    Shared<RewardItem> ReceiveNormal(int level);
    Shared<RewardItem> ReceivePay(int level);

    // --- The end of a season ---
    bool NeedShowLastEndBuy() const;
    // The rewards of the levels not reached: gold ones first, with the gold pass; no buffs.
    bool TryGetLastBuyItems(std::vector<Shared<RewardItem>>& items) const;
    void ResetDataAfterShowLast();
    void Reset();
    void RemovePayTimes();
    void ResetBattlePassData();
    // The season is over and the next not yet begun: its month ran out while the game ran on, which notices the new
    // month only as it next loads, or the last chance of the month gone by waits. Nothing more is sold for it.
    bool SeasonOver() const;

    // --- Preview and completion ---
    bool NeedShowPreview() const { return !BattlePassKeys::PreviewShown.Get(); }
    void ShowBattlePassPreviewFinish();
    bool CanShowBattlePassFinish() const;
    void SetBattlePassFinishShow() { BattlePassKeys::FinishShown.Set(true); }

    // --- Purchases ---
    void OnPayGoldPass();
    // The gold pass that the store delivered; the white-gold one also brings its steps. Once the season is over it was
    // paid for before the end, and is kept for the next season, as given now it would go with the season that the next
    // load clears away. Whether it was given now.
    bool GiveGoldPass(bool premium);
    // Steps bought at the store, kept likewise.
    bool GiveBoughtSteps(int steps);
    Task<> BuyLastCard_Normal();
    Task<> BuyLastCard_Pay();
    Shared<PremiumCurrencyPackDefinition> GetLastCardPackDef_Normal() const;
    Shared<PremiumCurrencyPackDefinition> GetLastCardPackDef_Pay() const;
    void BuyLastCardNormalCB();
    void BuyLastCardPayCB();
    // Refreshes the pass's panel, when it is open.
    void RefreshOpenPanel();

    BattlePassSystem::BattlePassIconType GetCurrentTaskIconType() const;

    // --- The record ---
    static void SaveData();
    static Shared<SaveData_BattlePassActivity> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_BattlePassActivity>& record);

    BattlePassState ActivityState_ = BattlePassState::None;
    bool m_isPayGoldPass = false;
    bool LastPayCardHasPaid_Normal = false;
    bool LastPayCardHasPaid_Pay = false;

private:
    bool Counting() const;
    Shared<RewardItem> MonthsReward(int level, bool gold) const;
    Shared<RewardItem> Receive(int level, bool gold);
    // As text, the shortest that reads back as the same float.
    void StoreFraction() const;
    Shared<PremiumCurrencyPackDefinition> LastCardPack(bool goldSide) const;
    Task<> BuyLastCard(bool goldSide);
    void RefreshContainer() const;
    void GrantGoldPass(bool premium);
    // What was kept for the season that a reset begins.
    void GiveKept();

    int m_curentLevel = 0;
    int m_curentScore = 0;
    std::vector<bool> m_receiveNormal;
    std::vector<bool> m_receivePay;
    int monthlyIndex = 1;
    TimeStamp m_payGoldTime = TimeStamp::TimeZero;
    TimeStamp m_clearPayTime = TimeStamp::TimeZero;
    Shared<BattlePassConfig> NextLevelData;
    int nextLevelTimesDoneSoFar = 0;
    float nextLevelTimesDecimalPart = 0;
    bool m_hearsGameActions = false;
};
