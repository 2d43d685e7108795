/*
 * Answers the tap on the pass's button, its showing and the panel's scroll by calling
 * `engine::Pending`, each with a label.
 */
#include "events/battle_pass/battle_pass_system.h"

#include "engine/core/pending.h"

void BattlePassSystem::ClickBattlePassBtn() {
    engine::Pending("events: battle pass system");
}

void BattlePassSystem::ShowOrHideSystem() {
    engine::Pending("events: battle pass system");
}

void BattlePassSystem::ScrollToCurrentLevel() {
    engine::Pending("events: battle pass panel");
}
