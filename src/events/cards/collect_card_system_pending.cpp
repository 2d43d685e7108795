#include "events/cards/collect_card_system.h"

#include "engine/core/pending.h"

void CollectCardSystem::RewardCardPack(const std::string&, std::function<void()>) {
    engine::Pending("events: card album");
}

void CollectCardSystem_Forest::TryCheckCollectCardSystem(std::function<void(bool)>) {
    engine::Pending("events: card album");
}

void CollectCardSystem_Forest::TryStartCollectGuide() {
    engine::Pending("events: card album");
}
