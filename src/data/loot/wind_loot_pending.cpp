/*
 * Gives the wind's methods bodies that call engine::Pending and change no field, so no timer moves
 * and no item is made. It defines the same members as wind_loot.cpp, and only one of the two can
 * be linked.
 */
#include "data/loot/wind_loot.h"

#include "engine/core/pending.h"

// No range is read from the row, and the loot pointer stays null.
WindLoot::WindLoot(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void WindLoot::InitForNewLevel() {
    engine::Pending("data: definitions and loot");
}

void WindLoot::Update() {
    engine::Pending("data: definitions and loot");
}

void WindLoot::AllCampMonstersAsleep() {
    engine::Pending("data: definitions and loot");
}

Task<> WindLoot::SpawnAWindLootItem() {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<> WindLoot::CreateFlyADItem() {
    engine::Pending("data: definitions and loot");
    return {};
}

void WindLoot::DecrementSpawnCount() {
    engine::Pending("data: definitions and loot");
}

void WindLoot::CheckForCampSnoozeTime() {
    engine::Pending("data: definitions and loot");
}

bool WindLoot::IsCalm() {
    engine::Pending("data: definitions and loot");
    return {};
}

void WindLoot::Blow(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}
