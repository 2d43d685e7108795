/*
 * Gives these members of the pass bodies that call engine::Pending with a short label and do
 * nothing else with the pass's state. isAllowed then yields a value-initialised bool, which is
 * false, and the two coroutines reach co_return without awaiting anything.
 */
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"

#include "engine/core/pending.h"

void VuziShipBattlePassManager::ResetElfReplaceData() {
    engine::Pending("events: daily trade");
}

void VuziShipBattlePassManager::ReInfo() {
    engine::Pending("events: daily trade");
}

bool VuziShipBattlePassManager::isAllowed() const {
    engine::Pending("events: daily trade");
    return {};
}

Task<> VuziShipBattlePassManager::PaySucessAction(Shared<PremiumCurrencyPackDefinition>) {
    engine::Pending("events: daily trade pass");
    co_return;
}

void VuziShipBattlePassManager::Init() {
    engine::Pending("events: daily trade");
}

Task<> VuziShipBattlePassManager::FinishExchange() {
    engine::Pending("events: daily trade");
    co_return;
}

void VuziShipBattlePassManager::SetCount(int) {
    engine::Pending("events: daily trade");
}

void VuziShipBattlePassManager::SaveData() {
    engine::Pending("events: daily trade");
}
