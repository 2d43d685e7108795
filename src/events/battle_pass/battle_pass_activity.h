#pragma once

#include "events/battle_pass/battle_pass_keys.h"
#include "platform/common/singleton.h"

class DrawnObject;
enum class GameActionTypeID;

enum class BattlePassState { None, LastEnd, Preview, Open };

// The month's battle pass.
class BattlePassActivity : public SingletonClass<BattlePassActivity> {
public:
    // Purchases: the gold pass, points that come with the premium pass, and the two last-card offers.
    void OnPayGoldPass();
    void SatisfyPointNum(int points);
    void BuyLastCardPayCB();
    void BuyLastCardNormalCB();
    // Refreshes the pass's panel, when it is open.
    void RefreshOpenPanel();

    void InitGameAction();
    void Initialize();
    void ReLoadGameFromSave();
    void HealLandCell();
    void MatchOnDeadLand(const Ref<DrawnObject>& object);
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID type);

    bool IsOpen() const { return ActivityState_ == BattlePassState::Open; }
    // The progress towards its next level, as a text.
    std::string UITimesProgress() const;
    BattlePassState ActivityState_ = BattlePassState::None;

    bool m_isPayGoldPass = false;
    bool IsPayPremiumGoldPass() const { return BattlePassKeys::PremiumPass.Get(); }
};
