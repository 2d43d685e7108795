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
    return {};
}
