/*
 * Gives the entry and table classes bodies that call engine::Pending with one label and return an
 * empty value. Nothing is rolled, read from a row or added to the registry, and no body calls
 * another. These are the same functions that loot_table.cpp defines, so a program can link one of
 * the two files but not both.
 */
#include "data/loot/loot_table.h"

#include "engine/core/pending.h"

// The empty braces give an entry with no name and no table. Its chance is still 1, from the
// field's initialiser, and the chance passed in is not used.
LootItemChancePair LootItemChancePair::Create(const std::string&, float) {
    engine::Pending("data: definitions and loot");
    return {};
}

// The braces give 0 for a float, not the entry's own chance.
float LootItemChancePair::DropChanceModifiedByABTest() const {
    engine::Pending("data: definitions and loot");
    return {};
}

bool LootItemChancePair::TryDrop() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootItemChancePair::GetPrefabName() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootItemChancePair::GetDefaultPrefab() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootItemChancePair::ToString() const {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootTable::LoadLootTables() {
    engine::Pending("data: definitions and loot");
}

// A null pointer, so a caller must test the result before it uses the table.
Shared<LootTable> LootTable::GetLoot_CreateIfNecessary(const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootTable::ToString() {
    engine::Pending("data: definitions and loot");
    return {};
}

// An empty name, which in this class means no drop.
std::string LootTable::DropPrefab() {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootTable::DropVaultPrefab() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootTable::GetDefaultLootPrefab() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::vector<LootItemChancePair> LootTable::GetAllLootPairs() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::vector<std::string> LootTable::GetAllLoots() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<DrawnObject>> LootTable::Drop() {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<DrawnObject>> LootTable::TryDrop_CheckFreeCells(Ref<DrawnObject>) {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootTable::TryDropWithinRadius(const Ref<DrawnObject>&, int, bool) {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootTable::TryCacheLevelLoot() {
    engine::Pending("data: definitions and loot");
}

Shared<LootTable> LootTable::LookUpCurrentLevelLootTable() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootTable::DropEventPlusPrefab() {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootTable::LoadRow(const TableRow&) {
    engine::Pending("data: definitions and loot");
}

// Null is also how a roll in which no entry hits is told, so callers go on to the default.
const LootItemChancePair* LootTable::FirstHit() const {
    engine::Pending("data: definitions and loot");
    return {};
}
