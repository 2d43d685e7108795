/*
 * Fills, inspects, empties and saves a bundle of loot kept in two lists, PrefabLoot for names and
 * InstanceLoot for saved objects. One index runs over both, names first, and items are taken from
 * the front in that same order. Names added singly pass through AddLoot(name), which may turn them
 * into saved items, while table drops go straight into the names. The sums and category checks all
 * work from ItemDefinitions.
 */
#include "data/loot/loot_bundle.h"

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_table.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"

namespace {
// Compared for equality, so a nest of a higher level does not count.
constexpr int kTier2NestLevel = 6;
}

// ---- Adding

void LootBundle::AddLoot(const std::string& name) {
    // A name whose definition forbids it as prefab loot becomes a saved item, and so comes after
    // every name: adding such an A and then a plain B gives B out first. A name without a
    // definition is kept as it is.
    const auto definition = MatchObjectDefinition::GetDefinition(name);
    if (definition && definition->DisallowAsPrefabLoot)
        AddLoot(DrawnObject::Create_SaveData(definition));
    else
        PrefabLoot.push_back(name);
}

void LootBundle::AddLoot(const std::string& name, int count) {
    // A count of zero or less adds nothing.
    for (int added = 0; added < count; ++added)
        AddLoot(name);
}

void LootBundle::AddLoot(const SavedItem& item) {
    if (item)
        InstanceLoot.push_back(item);
}

void LootBundle::AddLoot(const std::vector<SavedItem>& items) {
    engine::AddRange(InstanceLoot, items);
}

void LootBundle::AddLoot(const Shared<LootBundle>& bundle) {
    // The other bundle keeps its items; a caller that means to move them must clear it afterwards,
    // as LootOrb::Create does.
    for (const std::string& name : bundle->GetLootListPrefabNames())
        AddLoot(name);
    AddLoot(bundle->InstanceLoot);
}

void LootBundle::AddLoot(const Shared<LootListDefinition>& lootList) {
    for (const ItemAmountPair& item : lootList->Items) {
        if (!item.ItemID.empty())
            AddLoot(item.ItemID, item.Count);
    }
}

void LootBundle::AddLoot(const Shared<LootTable>& lootTable, int numDropsToAdd) {
    // Drops skip the definition check of AddLoot(name). An empty name is stored too, and is used
    // up when its turn comes.
    for (int added = 0; added < numDropsToAdd; ++added)
        PrefabLoot.push_back(lootTable->DropPrefab());
}

// ---- Looking inside

std::string LootBundle::GetPrefabAtIndex(int index) const {
    if (!HasLoot())
        return {};
    if (index < 0 || index >= Count())
        index = 0;
    // With 2 names and 3 saved items, index 3 is saved item 1, and index 5 has been turned into 0,
    // the first name.
    const int names = engine::CountOf(PrefabLoot);
    return index < names ? PrefabLoot[index] : InstanceLoot[index - names]->m_prefabName;
}

std::vector<Shared<MatchObjectDefinition>> LootBundle::ItemDefinitions() const {
    // Items without a definition are left out, so a position in this list need not match an index
    // of the bundle.
    MatchObjectDefinition::List definitions;
    for (int index = 0; index < Count(); ++index) {
        if (const auto definition = MatchObjectDefinition::GetDefinition(GetPrefabAtIndex(index)))
            definitions.push_back(definition);
    }
    return definitions;
}

int LootBundle::GetItemLevelSumOfLoot() const {
    int sum = 0;
    for (const auto& item : ItemDefinitions())
        sum += item->ItemLevel;
    return sum;
}

int LootBundle::GetSellValueOfLoot() const {
    // Coins count by their strength, cut to a whole number; other items count by their sell value,
    // which depends on the area the player is in.
    const bool isEvent = Game::InAnEventArea();
    int sum = 0;
    for (const auto& item : ItemDefinitions())
        sum +=
            item->HasCategory(CategoryID::Coins) ? engine::TruncateToInt(item->Strength) : item->GetSellValue(isEvent);
    return sum;
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Category_AndGetDef(CategoryID category) const {
    for (const auto& item : ItemDefinitions()) {
        if (item->HasCategory(category))
            return item;
    }
    return nullptr;
}

Shared<MatchObjectDefinition> LootBundle::CheckContentsFor_Tier2Nest_AndGetDef() const {
    for (const auto& item : ItemDefinitions()) {
        if (item->HasCategory(CategoryID::Nests) && item->ItemLevel == kTier2NestLevel)
            return item;
    }
    return nullptr;
}

bool LootBundle::CheckContentsFor_Category(CategoryID category) const {
    return static_cast<bool>(CheckContentsFor_Category_AndGetDef(category));
}

bool LootBundle::CheckContentsFor_Tier2Nest() const {
    return static_cast<bool>(CheckContentsFor_Tier2Nest_AndGetDef());
}

// ---- Taking

Ref<DrawnObject> LootBundle::DropPrefabLoot() {
    if (!HasPrefabLoot())
        return nullptr;
    // Copied before DiscardNext removes it. An empty name still uses up its place and gives null.
    const std::string name = PrefabLoot.front();
    DiscardNext();
    return name.empty() ? nullptr : DrawnObject::Create(name);
}

Ref<DrawnObject> LootBundle::DropInstanceLoot() {
    if (!HasInstanceLoot())
        return nullptr;
    const SavedItem item = InstanceLoot.front();
    // The local handle keeps the record alive once the list has let go of it.
    engine::RemoveAt(InstanceLoot, 0);
    return DrawnObject::LoadFromSave_Entity(item, /*droppedFromInstanceLoot=*/true);
}

Task<LootBundle::DropResult> LootBundle::TryDrop_CheckFreeCells() {
    if (!HasLoot())
        co_return {};
    const std::string name = GetPrefabAtIndex(0);
    // The name may belong to a saved item, when no names are left. Such an item is removed without
    // being made, and the result is neither a drop nor a full board.
    if (name.empty() || DrawnObject::ShouldSpawnIntoLootOrb(name)) {
        DiscardNext();
        co_return {};
    }
    // Checked before anything is removed, so that the item is still there for a later try.
    if (Board::Instance()->BoardTooFullFor(name))
        co_return {.isFullSpace = true};
    if (!HasPrefabLoot())
        co_return {.dropped = DropInstanceLoot()};
    // Removed before the wait, so that another take in the meantime cannot give out the same item.
    DiscardNext();
    co_return {.dropped = co_await DrawnObject::CreateAsync(name)};
}

// Must follow the order of GetPrefabAtIndex(0), or TryDrop_CheckFreeCells would remove another
// item than the one it looked at. The bundle must not be empty.
void LootBundle::DiscardNext() {
    if (HasPrefabLoot())
        engine::RemoveAt(PrefabLoot, 0);
    else
        engine::RemoveAt(InstanceLoot, 0);
}

void LootBundle::Clear() {
    PrefabLoot.clear();
    InstanceLoot.clear();
}

// ---- Saving

Shared<SaveData_LootBundle> LootBundle::GetSaveDataObject() const {
    // A null saved item is kept as null, since there is nothing in it to export.
    const auto record = MakeShared<SaveData_LootBundle>();
    record->m_lootPrefabNames = PrefabLoot;
    // Copies, since a save's text may be written on a worker while the bundle's own items change.
    for (const SavedItem& item : InstanceLoot)
        record->m_instanceLoot.push_back(item ? ImportRecord<SaveData_DrawnObject>(item->Export()) : item);
    return record;
}

void LootBundle::InitFromSaveData(const Shared<SaveData_LootBundle>& data) {
    // Loading replaces the contents. Names go in first, so those that become saved items stand
    // before the loaded ones.
    Clear();
    // Some of the names may become saved items.
    for (const std::string& name : data->m_lootPrefabNames)
        AddLoot(name);
    AddLoot(data->m_instanceLoot);
}
