// A pack of cards that a tap drops goes to the album.

#include "events/cards/collect_card_system.h"
#include "game/facts/garden_facts.h"

namespace {

void RewardDroppedPack(const facts::CardPackDropped& dropped) {
    CollectCardSystem::Instance().RewardCardPack(dropped.packName);
}

[[maybe_unused]] const bool kListens = (facts::OnCardPackDropped.Subscribe(&RewardDroppedPack), true);

} // namespace
