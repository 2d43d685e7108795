#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "core/containers/weighted_list.h"
#include "data/loot/loot_table_ref.h"
#include "engine/prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class DrawnObject;
struct TableRow;

// The "tag" column holds these names as they are spelt here.
enum class LootTableTagID { noraml, vault };

// One entry of a loot table: an object or another table, and its chance.
class LootItemChancePair {
public:
    // The text names a table only if that is loaded already, or is a level's.
    static LootItemChancePair Create(const std::string& lootTableEntry, float chance);
    static LootItemChancePair CreateGuaranteedDrop(const std::string& entry) { return Create(entry, 1); }

    const std::string& LootItemPrefabName() const { return m_objectDefinitionID; }
    Shared<LootTable> m_subLootTable() const { return _subLootTableRef.LootTable(); }
    float DropChanceModifiedByABTest() const;

    bool TryDrop() const;
    std::string GetPrefabName() const;
    std::string GetDefaultPrefab() const;
    std::string ToString() const;

private:
    std::string m_objectDefinitionID;
    LootTableRef _subLootTableRef;
    float m_dropChance = 1;
};

// Answers which object comes out now. Its entries are trials in a fixed order, not weights: the first that hits wins,
// and the default comes when none does. An empty name is no drop.
class LootTable : public engine::SharedObject {
public:
    static constexpr std::array k_DataResourceFileNames{"LootTables", "LootTables_Event"};
    // A name that begins so stands for the current level's table with the same ending.
    static constexpr std::string_view k_LEVEL_LOOT_PREFIX = "#LevelLoot_";
    // Rolled in place of an object that may not appear where it is made.
    static constexpr auto k_LOOT_FOR_HOME_EGG_PROXY_BELOW_MIN_DP = "Loot_HomeEggProxyBelowMinDP";

    static inline UberDictionary<std::string, Shared<LootTable>> LootTables{"LootTables"};
    static void LoadLootTables();
    // A name that is no table's makes a table that always gives that name.
    static Shared<LootTable> GetLoot_CreateIfNecessary(const std::string& lootOrPrefabName);

    const std::string& Name() const { return m_name; }
    bool IsVaultTag() const { return m_tagID == LootTableTagID::vault; }
    bool IsSingetonLoot() const { return m_lootTable.empty(); }
    std::string ToString();

    // ---- Rolling names. A vault always gives its default, and its entries are a second roll, for a bonus.
    std::string DropPrefab();
    std::string DropVaultPrefab() const;
    std::string GetDefaultLootPrefab() const;
    // The default comes last here,
    std::vector<LootItemChancePair> GetAllLootPairs() const;
    // and first here.
    std::vector<std::string> GetAllLoots() const;
    // For a drop that the game knows to be coming, such as what a harvest yields or what a rock breaks into, starts
    // reading ahead the pictures of what it may give, so that the frame that makes it need not read them itself; none
    // where it may give more than `most` kinds, a lottery whose prizes are left to the frames that show them. Nothing
    // is rolled, so that what comes out is as it would have been.
    void ReadAheadWhatItMayDrop(size_t most = kMostKindsReadAhead);
    static constexpr size_t kMostKindsReadAhead = 8;

    // ---- Rolling objects. The first two leave the placing to the caller.
    Task<Ref<DrawnObject>> Drop();
    // Nothing when the board is too full. What it rolls is made once its pictures are read.
    Task<Ref<DrawnObject>> TryDrop_CheckFreeCells(Ref<DrawnObject> droppedFrom = nullptr);
    Ref<DrawnObject> TryDropWithinRadius(const Ref<DrawnObject>& originator, int cellRadius, bool useSwoop);

    // ---- A level's own tables
    void TryCacheLevelLoot();
    Shared<LootTable> LookUpCurrentLevelLootTable() const;

    // ---- Extra drops that an event can add to a table
    std::vector<std::string> GetPotentialPlusLoots() const { return m_lootPLusTable.GetTotalItem(); }
    std::string DropEventPlusPrefab();
    int GetEventPlusCreationRandomCount() const { return m_lootPLus ? m_plusCreationCount.Random() : 0; }

    bool m_lootPLus = false;
    RangeI m_plusCreationCount;
    WeightedList<std::string> m_lootPLusTable;

private:
    static void LoadRow(const TableRow& row);
    const LootItemChancePair* FirstHit() const;

    std::string m_name;
    LootTableTagID m_tagID = LootTableTagID::noraml;
    std::optional<LootItemChancePair> m_defaultDrop;
    std::vector<LootItemChancePair> m_lootTable;
    bool m_isLevelLoot = false;
    std::string m_valuesCachedForLevelID;
    std::string m_levelLootSuffix;
};
