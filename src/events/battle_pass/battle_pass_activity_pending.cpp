/*
 * Every member here passes the same label to engine::Pending and touches no field of the pass
 * itself, so levels, steps and claimed rewards stay as they were as far as these bodies go. The
 * parameters are left unnamed because nothing reads them.
 */
#include "events/battle_pass/battle_pass_activity.h"

#include "engine/core/pending.h"

void BattlePassActivity::InitGameAction() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::Initialize() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::ReLoadGameFromSave() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::HealLandCell() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::MatchOnDeadLand(const Ref<DrawnObject>&) {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::GenericSatisfyOnce_GoalChecker(GameActionTypeID) {
    engine::Pending("events: battle pass");
}

std::string BattlePassActivity::UITimesProgress() const {
    engine::Pending("events: battle pass");
    // The return type needs a value here, and an empty string stands for no progress text.
    return {};
}

void BattlePassActivity::OnPayGoldPass() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::SatisfyPointNum(int) {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::BuyLastCardPayCB() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::BuyLastCardNormalCB() {
    engine::Pending("events: battle pass");
}

void BattlePassActivity::RefreshOpenPanel() {
    engine::Pending("events: battle pass");
}
