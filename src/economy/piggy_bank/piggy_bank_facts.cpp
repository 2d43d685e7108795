// What the piggy bank counts: spending, merges and harvests, each heard where the game tells it.

#include "economy/piggy_bank/piggy_bank_system.h"
#include "game/facts/garden_facts.h"
#include "game/facts/wallet_facts.h"
#include "platform/common/event_manager.h"

namespace {

// Each reaches the bank as its own event, to which it listens once it runs.
void TellSpending(const facts::Spent& spent) {
    if (spent.currency == CurrencyID::Emblems)
        EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_SpendCoins, spent.amount);
    else if (spent.currency == CurrencyID::Premium)
        EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_SpendGems, spent.amount);
}

void TellMerge(const facts::Merged&) {
    EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Merge, 1);
}

void TellHarvest(const facts::Harvested&) {
    EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Collect);
}

[[maybe_unused]] const bool kListens = [] {
    facts::OnSpent.Subscribe(facts::SpentStep::Savings, &TellSpending);
    facts::OnMerged.Subscribe(facts::MergedStep::Count, &TellMerge);
    facts::OnHarvested.Subscribe(&TellHarvest);
    return true;
}();

} // namespace
