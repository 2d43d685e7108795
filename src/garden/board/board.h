#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class FrameBudget;
} // namespace engine

class Cell;
class Component_FilledWithDeath;
class DrawnObject;
class FogMap;
class Level;
class MapData;
class MatchObjectDefinition;
class MetaCell;
class SaveData_Board;
class SaveData_FogMap;
enum class MapTileLayerID;

enum class CellProximitySearchTypeID { RandomFromAll, PreferCloser };
enum class CellAdjacencySearchTypeID { PreferAdjacent, AllowAll };
enum class DeadCellSearchID { Any, NeedsHealing };

// Templates to use in place of others, by name; an event dresses its map with these.
using TiledReplacements = engine::OrderedMap<std::string, std::string>;

// The merge board of the loaded level: a rectangle of indexes, the cells that exist within it, and the searches by
// which everything finds its place. No query reports an error; what is missing is empty or false.
class Board : public Qelm::Singleton<Board> {
public:
    using CellList = std::vector<Ref<Cell>>;
    using Footprints = std::vector<Shared<MetaCell>>;

    // The oblique projection: world = (A x + B y, C x + D y). Cell (i, j) covers [i, i + 1) x [j, j + 1) of the grid.
    static constexpr float A = 1.2146943f;
    static constexpr float B = -0.49104664f;
    static constexpr float C = 0.2584456f;
    static constexpr float D = 0.6331917f;
    static constexpr float AD_minus_BC = 0.8960432f;
    static constexpr float k_zForLevelParticles = -5;

    static Vector2 MapGridToWorld(float xInGridCoords, float yInGridCoords);
    static Vector2 MapGridToWorld(Vector2 grid) { return MapGridToWorld(grid.x, grid.y); }
    static Vector2 MapGridToWorldNoOffset(float x, float y) { return MapGridToWorld(x, y); }
    static Vector2 MapWorldToGrid(Vector2 worldCoords);
    static Vector2 CellCenter(Vector2Int index) { return MapGridToWorld(Vector2(index) + 0.5f); }
    static Vector2Int IndexAt(Vector2 worldCoords);

    int m_widthInCells = 0;
    int m_heightInCells = 0;
    int xCellOffset = 0;
    int yCellOffset = 0;
    int m_totalCellCount = 0;
    Bounds m_bounds;
    Bounds m_boundsWideForOffGridObjects;
    Ref<Level> m_ownerLevel;
    Shared<MapData> m_mapData;
    Shared<FogMap> m_fogMap;
    std::vector<std::string> LevelEggPrefabNames; // the eggs that the map holds

    // Only AllCells and the outline include fogged cells. Living and empty are independent of each other.
    CellList AllCells;
    CellList LivingCells;
    CellList EmptyCells;
    CellList EmptyLivingCells;
    CellList DeadCells;
    CellList OutterRingCells;
    CellList OutterRingDeadCells;

    // Loading and saving. A failed load is logged and forbids the cloud upload; it then gives false.
    // Spreads the work over frames within the budget; gives whether all was laid.
    Task<bool> LoadNewBoard(Ref<Level> levelOwner, Shared<MapData> mapData, Shared<engine::FrameBudget> budget);
    void LoadCellDuringGameplay_Unfogged(int x, int y, bool IsNotPremium);
    // The other cells that the map's object at (x, y) covers.
    std::vector<Vector2Int> Fog_PreLoadCellEntity_GetDependentCellCoords(int x, int y) const;
    // The templates of what the map lays on these cells as their fog lifts, in their order, each once: their
    // pictures are read ahead as the fog begins to lift, where the frame that laid each object read its own.
    std::vector<std::string> TemplatesUnfoggedAt(const std::vector<Vector2Int>& cells) const;
    void LoadGroundCellFromData(MapTileLayerID layerID, int boardX, int boardY);
    void AdditivelyAddBoardLayerFromData(MapTileLayerID layerID);
    Ref<Component_FilledWithDeath> AddDeathComponentToCell(const Ref<Cell>& cell);
    // The last save's record while no cell has changed what it saves and the fog is the same; nothing changes a record
    // once it is made.
    Shared<SaveData_Board> GetSaveDataObject() const;
    static bool LoadedFromSave();
    bool HadSaveDataWithLastLoad(Vector2Int index) const;
    bool PlayObjectAppearAnimsOnLoad() const { return m_totalCellCount < 151; }
    std::string GetLevelName() const;
    void SetPoolActive(bool status);

    void SetCellDirectionalLinks(int x, int y);
    void SetAllCellDirectionalLinks();
    void SetCellDirectionalLinks_PlusNeighbors(int x, int y);

    // Extent. With the flag, the place must also hold a cell that is clear of fog.
    bool InBounds(int xIndex, int yIndex, bool alsoCheckForNullInternalCells) const;
    bool InBounds(float xCellSpace, float yCellSpace, bool alsoCheckForNullInternalCells) const;
    bool InBounds_WorldSpace(float xWorld, float yWorld, bool alsoCheckForNullInternalCells) const;
    bool InBounds_WorldSpace(Vector2 pos, bool alsoCheckForNullInternalCells) const;
    bool OverNullCell(int xIndex, int yIndex) const { return !InBounds(xIndex, yIndex, false); }
    bool InWideBounds_WorldSpace(Vector3 pos) const;
    bool InBoard_ForbiddenAreas(Vector3 pos) const;
    void AddBoardForbiddenAreas(const Ref<engine::Collider>& collider);
    float CenterX() const { return m_bounds.center.x; }
    float CenterY() const { return m_bounds.center.y; }
    static Vector3 CentralParticleLocator();
    // Every index of the rectangle, by x and then by y.
    std::vector<Vector2Int> Indexes() const;

    // Room and health
    bool BoardTooFullForBeingToMakeNewObjects() const;
    bool BoardTooFullForBeingToHarvest() const;
    bool BoardTooFullFor(std::string_view objectName) const;
    bool BoardTooFullFor(const Shared<MatchObjectDefinition>& def) const;
    bool HasDeadCells() const { return !DeadCells.empty(); }
    // The dead land is counted by SetLandHealthStats; this reports nothing.
    void LogTotalDeadTilePoints() const {}
    void SetLandHealthStats(int& unhealedCellCount, int& healedCellCount, int& foggedCellCount) const;
    int GetHealedCellCount() const;
    int GetInitialHealedCellCount() const { return m_initialHealedCellCount; }
    bool IsAllLandHealed_ExcludingFoggedPremium() const;
    // The gloom over a level whose last cells are dying: one more layer of it for each cell lost.
    void TryAddLevelDyingVFX() const;
    void TryRemoveLevelDyingVFX() const;

    // Cells. Whole numbers are indexes; real numbers are points of the world. A negative radius reaches the edge.
    Ref<Cell> GetCell(int boardX, int boardY) const;
    Ref<Cell> GetCell(float worldX, float worldY) const;
    Ref<Cell> GetCellNear(float nearWorldX, float nearWorldY) const;
    Ref<Cell> GetFirstCellInLine(int startXIndex, int startYIndex, int xDelta, int yDelta) const;
    int MaxCellCountToEdgeOfBoardFrom(const Ref<Cell>& start) const;
    Ref<Cell> GetRandomEmptyCell() const;
    Ref<Cell> GetRandomEmptyLivingCell() const;
    Ref<Cell> GetRandomLivingCell(bool preferEmpty) const;
    // Points drawn at random, of the grid's inner corners and of the box around the grid, within the wide bounds.
    Vector2 GetRandomPointOnInternalGridJoint() const;
    Vector2 GetRandomPointInBounds() const;
    // Clockwise from the upper left corner.
    CellList GetCellRing(const Ref<Cell>& center, int radius) const;
    CellList GetOutterCellRing() const;
    static void RemoveOccupiedCells(CellList& cells);
    static void RemoveDeadCells(CellList& cells);
    // Whether an object off the grid, other than `besides`, floats over the cell or is on its way there; with a
    // reach, over one of the cells that many steps around it.
    bool HasOffGridObjectOver(Vector2Int index, const Ref<DrawnObject>& besides = nullptr, int reach = 0) const;
    // A cell that an object off the grid would find empty: cells that another such object floats over or heads for
    // are only taken when no other is left.
    Ref<Cell> GetEmptyCellNear(Vector2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                               bool allowDeadCells, const Ref<DrawnObject>& dropped = nullptr) const;
    // A point on the picture of an empty cell near the position. On a board without one, the position itself, unless
    // another object off the grid floats there: then a point over the nearest cell that none floats over.
    // The object `dropped` is to be put there, and counts as being there for the searches that follow it.
    Vector2 GetEmptyWorldPointNear(Vector2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                                   bool allowDeadCells, const Ref<DrawnObject>& dropped = nullptr);
    // The point itself when nothing stands on its cell or floats there and it is out of the fog, else the middle of
    // the nearest empty cell out of the fog, best one with no such object nor fog beside it: where objects off the
    // grid that come to one place, such as the orbs of rewards, land side by side, clear of the clouds. `dropped`
    // counts as there from now on.
    Vector2 GetFreeOffGridPointNear(Vector2 point, const Ref<DrawnObject>& dropped);
    // The nearest first.
    CellList GetDeadCellsClosestTo(Vector2 searchStart, int numToFind, DeadCellSearchID deadSearchType) const;

    // Footprints
    bool WouldMetaCellBeOutOfBounds_OrOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) const;
    bool WouldMetaCellBeOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) const;
    Shared<MetaCell> GetMetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) const;
    Shared<MetaCell> GetMetaCell_WithLowerLeftIndex(int lowerLeftXIndex, int lowerLeftYIndex, int metaWidth,
                                                    int metaHeight) const;
    static int GetLowerLeftMetaCellCornerIndex(float metaCellCenterCoordinate, int dimensionSizeInCells);
    // The nearest place where that size lies over cells, whatever is on them.
    Shared<MetaCell> GetMetaCell_CenteredOn(float worldX, float worldY, int metaWidth, int metaHeight) const;
    Shared<MetaCell> GetMetaCell_CenteredOn(float worldX, float worldY, const Ref<DrawnObject>& forObject) const;
    Shared<MetaCell> GetClosestMetaCellToScreenCenter() const;
    Shared<MetaCell> GetMetaCellNear(Vector2 lowerLeftCellSearchAnchorWorld, int innerCellWidth, int innerCellHeight,
                                     bool allowOverlapOfCenter, int maxSearchCellRadius, int metaWidth, int metaHeight,
                                     CellProximitySearchTypeID searchType,
                                     CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                     bool allowOccupiedCells, bool allowStickyCells) const;
    Shared<MetaCell> GetEmptyMetaCellNear(Vector2 lowerLeftCellSearchAnchorWorld, int innerCellWidth,
                                          int innerCellHeight, bool allowOverlapOfCenter, int maxSearchCellRadius,
                                          int metaWidth, int metaHeight, CellProximitySearchTypeID searchType,
                                          CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                          bool allowStickyCells) const;
    Shared<MetaCell> GetEmptyMetaCellNear(const Shared<MetaCell>& searchAround, bool allowOverlapOfCenter,
                                          int searchCellRadius, int metaWidth, int metaHeight,
                                          CellProximitySearchTypeID searchType,
                                          CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                          bool allowStickyCells) const;
    Footprints GetMetaCellRing(const Ref<Cell>& lowerLeftAnchor, int anchorWidth, int anchorHeight,
                               bool allowOverlapOfCenter, int radius, int metaWidth, int metaHeight,
                               bool allowOccupiedCells, bool allowDeadCells, bool allowStickyCells) const;
    Footprints GetMetaCellRing(const Shared<MetaCell>& around, bool allowOverlapOfCenter, int radius, int metaWidth,
                               int metaHeight, bool allowOccupiedCells, bool allowDeadCells,
                               bool allowStickyCells) const;
    static Footprints GetListWithRemovedNonAdjacentCells(const Footprints& metaCells, const MetaCell& compareTo);
    Footprints GetMetaCellsWithOccupantOfType(const Shared<MatchObjectDefinition>& defToMatch,
                                              bool allowDeadCells) const;
    Footprints GetMetaCellsWithOccupantOfSameChainAs(std::string_view chain, int chainIndexToBiasToward,
                                                     bool allowDeadCells) const;

    // Sorts objects that stand between cells into the cells under them, for the off-grid partner search.
    void UpdateOffGridMatchLocations(const std::vector<Ref<DrawnObject>>& objectsOfType);

private:
    friend class BoardLoader;

    size_t SlotOf(int x, int y) const { return size_t(x - xCellOffset) * m_heightInCells + size_t(y - yCellOffset); }
    std::string LevelDyingParticleKey() const;
    Shared<SaveData_Board> MakeSaveRecord(const Shared<SaveData_FogMap>& fog) const;
    std::vector<Ref<DrawnObject>> AnchoredOccupants(bool allowDeadCells) const;
    void NoteOffGridArrival(const Ref<DrawnObject>& obj);

    // One for each index, in the order of `Indexes`.
    CellList m_cellGrid;
    // The last save's record, and the count of the cells' changes when it was made.
    mutable Shared<SaveData_Board> m_savedRecord;
    mutable unsigned m_savedRecordChanges = 0;
    std::vector<bool> m_hadSaveData;

    std::vector<Bounds> m_boundsForbiddenAreas;
    CellList m_cellsWithOffGridObjects;
    // Objects off the grid that were given a place before they joined the list of such objects, as those made on
    // this frame: the next one dropped must not be given the same place.
    std::vector<Ref<DrawnObject>> m_offGridArrivals;
    int m_initialHealedCellCount = 0;
};
