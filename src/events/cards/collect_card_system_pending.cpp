/*
 * Placeholder bodies for part of the card album: each passes the same label to engine::Pending,
 * and the four counts then return 0. The callbacks given to RewardCardPack and
 * TryCheckCollectCardSystem are not called, so no caller may wait on them here.
 */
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

int CollectCardSystem::CollectedCardCount() const {
    engine::Pending("events: card album");
    return 0;
}

int CollectCardSystem::DefinedCardCount() const {
    engine::Pending("events: card album");
    return 0;
}

int CollectCardSystem::GetCompletedGroup() const {
    engine::Pending("events: card album");
    return 0;
}

int CollectCardSystem::CurrentGroupCount() const {
    engine::Pending("events: card album");
    return 0;
}
