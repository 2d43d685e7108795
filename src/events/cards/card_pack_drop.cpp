// A pack of cards that a tap drops goes to the album, in one commit with the tap that dropped it.

#include "events/cards/collect_card_system_forest.h"
#include "game/facts/garden_facts.h"

namespace {

void RewardDroppedPack(const facts::CardPackDropped& dropped) {
    CollectCardSystem_Forest::GivePack(dropped.packName);
}

[[maybe_unused]] const bool kListens = (facts::OnCardPackDropped.Subscribe(&RewardDroppedPack), true);

} // namespace
