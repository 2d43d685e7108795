#pragma once

#include "garden/board/fog_group_id.h"
#include "services/sync/save_record.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Dead land, and how much healing it still needs.
class SaveData_DeathComponent : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    Json GetMessage();
    static Shared<SaveData_DeathComponent> Parse(const std::string& jsonstr);

    int m_deadLevel = 0;
    int m_HP_Target = 0; // Hit points still to heal.
    int m_maxHP = 0;
    int m_revivalPoints = 0;
    float m_revivalPointsMultiplier = 1;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
    void RepairMaxHP();
};

// One cell of a board: its dead land and, for a keyhole, its lock.
class SaveData_Cell : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 2;

    std::string GUID() const { return GetGuidForIndex(m_xIndex, m_yIndex); }
    static std::string GetGuidForIndex(int x, int y);

    Json GetMessage();
    static Shared<SaveData_Cell> Parse(const std::string& jsonstr);

    int m_xIndex = 0;
    int m_yIndex = 0;
    bool m_exists_deathComponent = false;
    Shared<SaveData_DeathComponent> m_deathSaveData;
    bool m_isKeyhole = false;
    bool m_isUnlocked = false;
    std::string m_keyedFogGroupIdName; // The name of a FogGroupID.
    std::string m_keyObjectPrefabName;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// Mixed through, so that the cells of a column, which follow one another, spread over a table's slots however many
// of them it has.
struct CellIndexHash {
    std::size_t operator()(const Vector2Int& cell) const {
        std::uint64_t key =
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32U | static_cast<std::uint32_t>(cell.y);
        key = (key ^ (key >> 33U)) * 0xff51afd7ed558ccdULL;
        key = (key ^ (key >> 33U)) * 0xc4ceb9fe1a85ec53ULL;
        return static_cast<std::size_t>(key ^ (key >> 33U));
    }
};

// The fog group of each cell, in the order in which the cells were added. Its entries and their index each lie in one
// block, so that a save copies the fog of a whole garden at the cost of two, and frees it as cheaply.
class FogCellMap {
public:
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // Null when the cell has no entry.
    FogGroupID* Find(Vector2Int cell) {
        auto found = m_entries.find(cell);
        return found != m_entries.end() ? &found.value() : nullptr;
    }
    const FogGroupID* Find(Vector2Int cell) const {
        const auto found = m_entries.find(cell);
        return found != m_entries.end() ? &found->second : nullptr;
    }
    FogGroupID Get(Vector2Int cell, FogGroupID fallback) const {
        const FogGroupID* group = Find(cell);
        return group ? *group : fallback;
    }
    // Adds the cell at the end, or changes its group in place.
    void Set(Vector2Int cell, FogGroupID group) { m_entries.insert_or_assign(cell, group); }
    void Clear() { m_entries.clear(); }
    void Reserve(int count) { m_entries.reserve(static_cast<size_t>(std::max(count, 0))); }
    std::vector<FogGroupID> Values() const;

    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

private:
    using Entry = std::pair<Vector2Int, FogGroupID>;
    tsl::ordered_map<Vector2Int, FogGroupID, CellIndexHash, std::equal_to<Vector2Int>, std::allocator<Entry>,
                     std::vector<Entry>>
        m_entries;
};

// The fog of a board. Every form also reads the older layouts, which stored whole rectangles of cells.
class SaveData_FogMap : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 1;

    // Fills a rectangle of cells, column by column, from group numbers or group names.
    void CreateFogMapFromIDList(const std::vector<std::int8_t>& fogIDs, int mapWidth, int mapHeight);
    void CreateFogMapFromIDList(const std::vector<std::string>& fogIDs, int mapWidth, int mapHeight);

    static Shared<SaveData_FogMap> Parse(const std::string& jsonstr);

    int mapversion = 1;
    FogCellMap m_fogGroupIDMapDict;
    int fogMapVerson = 1;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void ImportCellLists(const QzSyncObject& cells, const QzSyncObject& groups);
    void ImportColumns(const QzSyncObject& columns);
    void ReadRectangle(BinaryFields& fields);
    void SetCellIfValid(const std::string& cellText, const std::string& groupName);
};

// The unfogged cells of a board, and its fog.
class SaveData_Board : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 1;

    static Shared<SaveData_Board> Parse(const std::string& jsonstr);

    std::vector<Shared<SaveData_Cell>> m_cellsData;
    Shared<SaveData_FogMap> m_fogMapData;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};
