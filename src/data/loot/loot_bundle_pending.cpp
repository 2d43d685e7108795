/*
 * Gives LootBundle bodies that neither read nor change its two lists: each passes the same label
 * to engine::Pending, and those with a result return an empty one. The inline methods of the
 * class, such as Count and HasLoot, still look at the real lists.
 */
#include "data/loot/loot_bundle.h"

#include "engine/core/pending.h"

// The name is not stored, so Count stays as it was; the other overloads behave alike.
void LootBundle::AddLoot(const std::string&) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const std::string&, int) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const SavedItem&) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const std::vector<SavedItem>&) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const Shared<LootBundle>&) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const Shared<LootListDefinition>&) {
    engine::Pending("data: definitions and loot");
}

void LootBundle::AddLoot(const Shared<LootTable>&, int) {
    engine::Pending("data: definitions and loot");
}

std::string LootBundle::GetPrefabAtIndex(int) const {
    engine::Pending("data: definitions and loot");
    return {};
}

// The empty braces give 0 for a number, false for a bool and null for a shared definition.
int LootBundle::GetItemLevelSumOfLoot() const {
    engine::Pending("data: definitions and loot");
    return {};
}

int LootBundle::GetSellValueOfLoot() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Category_AndGetDef(CategoryID) const {
    engine::Pending("data: definitions and loot");
    return {};
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Tier2Nest_AndGetDef() const {
    engine::Pending("data: definitions and loot");
    return {};
}

bool LootBundle::CheckContentsFor_Category(CategoryID) const {
    engine::Pending("data: definitions and loot");
    return {};
}

bool LootBundle::CheckContentsFor_Tier2Nest() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootBundle::DropPrefabLoot() {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootBundle::DropInstanceLoot() {
    engine::Pending("data: definitions and loot");
    return {};
}

// A plain function and not a coroutine, since it has no co_return: it hands back a default-made
// Task. The trailing return type lets DropResult be named without its class.
auto LootBundle::TryDrop_CheckFreeCells() -> Task<DropResult> {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootBundle::Clear() {
    engine::Pending("data: definitions and loot");
}

Shared<SaveData_LootBundle> LootBundle::GetSaveDataObject() const {
    engine::Pending("data: definitions and loot");
    return {};
}

// The constructor that takes saved data calls this, so a bundle made that way starts empty.
void LootBundle::InitFromSaveData(const Shared<SaveData_LootBundle>&) {
    engine::Pending("data: definitions and loot");
}

std::vector<Shared<MatchObjectDefinition>> LootBundle::ItemDefinitions() const {
    engine::Pending("data: definitions and loot");
    return {};
}

// Removes nothing, so a loop that discards until the bundle is empty would not end.
void LootBundle::DiscardNext() {
    engine::Pending("data: definitions and loot");
}
