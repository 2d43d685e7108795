#pragma once

#include "core/containers/uber_dictionary.h"
#include "garden/board/board.h"
#include "garden/board/fog_group_id.h"
#include "services/save/board_records.h"

#include <string>
#include <vector>

class Component_FogArea;
enum class GameActionTypeID;

// Which cell lies under which group of fog, and the areas by which the player lifts each group.
class FogMap {
public:
    // Lays the fog of the board's map, or that of the save being loaded, brought in line with the map.
    explicit FogMap(const Ref<Board>& board);
    // The cells of the board's map whose fog has a tile, in the order in which they are made.
    std::vector<Vector2Int> TileIndexes() const;
    void CreateTile(Vector2Int index, const TiledReplacements& tiledReplace) {
        CreateFogObjectAtIndex(index, false, tiledReplace);
    }
    // Once the tiles are made, sets each area up, one after another in the order of `FogAreas`, and then the map.
    void FinishArea(Component_FogArea& area);
    void FinishInitialization();
    // Decides which areas show their goal: all at once, or one area with the figure that all of them share.
    void SetVisibilityOfFogUI();
    void SetVisibilityOfFogUI(Component_FogArea& area, int showMaxPower) const;
    int GetShowMaxPower() const;

    // In the order of their making. An area removes itself once it is lifted.
    UberDictionary<FogGroupID, Ref<Component_FogArea>> FogAreas{"FogAreas"};
    // Lifted cells keep their entry, as NONE. Changed through Set alone, so that the saved record follows it.
    FogCellMap m_fogMapDict;

    // From a grid over the cells that have an entry, which follows the entries: it is asked for every object often.
    FogGroupID GetFogGroupId(int x, int y) const {
        const unsigned column = unsigned(x - m_gridLeft);
        const unsigned row = unsigned(y - m_gridBottom);
        return column < m_gridWidth && row < m_gridHeight ? m_grid[column * m_gridHeight + row] : FogGroupID::NONE;
    }
    bool FoggedAt(int x, int y) const { return GetFogGroupId(x, y) != FogGroupID::NONE; }
    bool IsClearAt(int x, int y) const { return !FoggedAt(x, y); }
    Ref<Component_FogArea> GetFogAreaAt(int tileX, int tileY) const { return FogAreas[GetFogGroupId(tileX, tileY)]; }
    // Only for a cell that has an entry.
    void Set(int x, int y, FogGroupID group);
    // The number of groups that the map has and the board no longer does.
    int CountLiftedGroups() const;

    Ref<Component_FogArea> GetPremiumFogArea() const;
    Ref<Component_FogArea> GetPremiumFogArea2() const;
    Ref<Component_FogArea> GetPremiumFogArea3() const;
    Ref<Component_FogArea> GetPremiumFogArea4() const;
    Ref<Component_FogArea> GetPremiumFogArea5() const;

    GameActionTypeID GetFogGoalId(FogGroupID group) const;
    static std::string GetFogPrefabName(GameActionTypeID goalType);
    Shared<SaveData_FogMap> GetSaveDataObject() const;

private:
    FogGroupID GroupInMap(Vector2Int index) const;
    // Takes the saved cells as its own, then lifts what the map no longer fogs and lays what it newly does.
    void Init_FromSavedFogMapData(const Shared<SaveData_FogMap>& saveData);
    void VerifyLoadedFogMapData_RemoveOutdatedFog();
    void VerifyLoadedFogMapData_AddNewFog();
    void CreateFogObjectAtIndex(Vector2Int index, bool animate, const TiledReplacements& tiledReplace);
    void AddToFogAreas(const Ref<DrawnObject>& tile, FogGroupID group);
    Ref<Component_FogArea> FirstAreaWithGoal(GameActionTypeID goalType) const;

    void LayGrid();

    Ref<Board> m_board;
    Ref<Level> m_levelOwner;
    // The entries' groups, column by column over the box that holds them; NONE where a cell has none.
    std::vector<FogGroupID> m_grid;
    int m_gridLeft = 0;
    int m_gridBottom = 0;
    unsigned m_gridWidth = 0;
    unsigned m_gridHeight = 0;
    // The record of the last save, which nothing changes once made: the next save shares it while the fog is the same.
    mutable Shared<SaveData_FogMap> m_savedRecord;
};
