#include "events/battle_pass/battle_pass_system.h"

#include "engine/core/pending.h"

bool BattlePassSystem::HasShowBattlePassTutor() const {
    engine::Pending("events: battle pass system");
    return {};
}

void BattlePassSystem::ClickBattlePassBtn() {
    engine::Pending("events: battle pass system");
}

void BattlePassSystem::ShowOrHideSystem() {
    engine::Pending("events: battle pass system");
}
