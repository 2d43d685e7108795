#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>
#include <vector>

class DrawnObject;
class LootTable;
class MatchObjectDefinition;
class SaveData_DrawnObject;
class SaveData_LootBundle;
enum class CategoryID;
struct LootListDefinition;

// The items that an object carries and gives out later. They are held by name, or as whole saved objects that keep
// their state; the names always come first.
class LootBundle : public engine::SharedObject {
public:
    using SavedItem = Shared<SaveData_DrawnObject>;

    struct DropResult {
        Ref<DrawnObject> dropped;
        bool isFullSpace = false;
    };

    LootBundle() = default;
    explicit LootBundle(const Shared<SaveData_LootBundle>& data) { InitFromSaveData(data); }

    int Count() const { return engine::CountOf(PrefabLoot) + engine::CountOf(InstanceLoot); }
    bool HasPrefabLoot() const { return !PrefabLoot.empty(); }
    bool HasInstanceLoot() const { return !InstanceLoot.empty(); }
    bool HasLoot() const { return HasPrefabLoot() || HasInstanceLoot(); }

    // ---- Adding
    void AddLoot(const std::string& name);
    void AddLoot(const std::string& name, int count);
    void AddLoot(const SavedItem& item);
    void AddLoot(const std::vector<SavedItem>& items);
    void AddLoot(const Shared<LootBundle>& bundle);
    void AddLoot(const Shared<LootListDefinition>& lootList);
    void AddLoot(const Shared<LootTable>& lootTable, int numDropsToAdd);

    // ---- Looking inside
    // An index beyond the items gives the first.
    std::string GetPrefabAtIndex(int index) const;
    std::vector<std::string> GetLootListPrefabNames() const { return PrefabLoot; }
    int GetItemLevelSumOfLoot() const;
    int GetSellValueOfLoot() const;
    Shared<MatchObjectDefinition> CheckContentsFor_Category_AndGetDef(CategoryID category) const;
    Shared<MatchObjectDefinition> CheckContentsFor_Tier2Nest_AndGetDef() const;
    bool CheckContentsFor_Category(CategoryID category) const;
    bool CheckContentsFor_Tier2Nest() const;

    // ---- Taking. The caller places what is made.
    Ref<DrawnObject> DropPrefabLoot();
    Ref<DrawnObject> DropInstanceLoot();
    // The next item, which stays when the board is too full for it, and is thrown away when it cannot be made.
    Task<DropResult> TryDrop_CheckFreeCells();
    void Clear();

    Shared<SaveData_LootBundle> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_LootBundle>& data);

    std::vector<std::string> PrefabLoot;
    std::vector<SavedItem> InstanceLoot;
    bool IsLevelReward = false;

private:
    // Of the items that have one, in order.
    std::vector<Shared<MatchObjectDefinition>> ItemDefinitions() const;
    void DiscardNext();
};
