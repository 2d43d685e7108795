#pragma once

#include <deque>
#include <vector>

#include "match3/model/config/grid_config.h"
#include "match3/model/grid/camera_track_path.h"
#include "match3/model/grid/cell_model.h"
#include "match3/model/grid/corner_item_grid_model.h"
#include "match3/model/grid/toy_train_model.h"

namespace match3 {

class LevelModel;
struct CollectRandomConfig;

// A pair of teleporter cells. Either end may be missing.
struct Portal {
    int id = 0;
    Ref<CellModel> teleIn;
    Ref<CellModel> teleOut;
};

// A closed loop of conveyor cells, in the order of travel.
struct ConveyorBelt {
    std::vector<Ref<CellModel>> conveyorCells;
    bool isActive = true; // Some part of it is in play.

    void RefreshActive(const GridModel& grid);
};

struct WaterModel {
    int CurrentWaterLevel = 0;
    int WaterOffset = 0;

    void SetWaterLevel(int level) { CurrentWaterLevel = level; }
    // Adds to the offset.
    void SetWaterOffset(int change) { WaterOffset += change; }
    void ResetWaterOffset(int offset) { WaterOffset = offset; }
};

// A door that waits for keys, or a lawnmower that waits for jellies.
struct WaitingElement {
    Shared<ElementModel> element;
    int count = 0;
};

// One board of a level: its cells, the streams that pieces fall along, its walls, and the lists that its mechanics
// work through. All positions are positions on the level's board, so the first cell is (range.minRow, range.minCol).
class GridModel : public engine::SharedObject {
public:
    // Throws ConfigError for a board that cannot be built. Completed collections count towards the goals of `level`.
    static Shared<GridModel> Create(const GridConfig& conf, Ref<LevelModel> level = nullptr);
    GridModel(const GridConfig& conf, Ref<LevelModel> level);

    const GridConfig conf;
    const int id;
    const GridRange range;
    GridRange activeRange; // The window in play, which follows the camera.

    int rowSpan() const { return range.rowSpan; }
    int colSpan() const { return range.colSpan; }
    int maxActiveBubbleNum() const { return conf.maxActiveBubbleNum; }
    int maxActiveFlyMobNum() const { return conf.maxActiveFlyMobNum; }
    int maxHoneyNum() const { return conf.maxHoneyNum; }

    // Cells. A lookup gives an empty Ref for a hole or a position outside the board.

    std::vector<Ref<CellModel>> generators;
    std::vector<Ref<CellModel>> exits;
    std::vector<Ref<CellModel>> climbers; // Where climbers started, and where new ones may appear.

    // The cells that exist, row by row from the lowest, left to right.
    const std::vector<Ref<CellModel>>& AllCells() const { return m_allCells; }
    std::vector<Ref<CellModel>> CellsIn(const GridRange& area) const;
    std::vector<Ref<CellModel>> ActiveCells() const { return CellsIn(activeRange); }

    Ref<CellModel> GetCellAt(int row, int col) const;
    Ref<CellModel> GetCellAt(GridPosition pos) const { return GetCellAt(pos.row, pos.col); }
    Ref<CellModel> GetActiveCellAt(int row, int col) const;
    Ref<CellModel> GetActiveCellAt(GridPosition pos) const { return GetActiveCellAt(pos.row, pos.col); }
    Ref<CellModel> GetCellByDirection(int row, int col, Vector2 direction) const;
    Ref<CellModel> GetActiveCellByDirection(int row, int col, Vector2 direction) const;
    // The first cell from this one on that is no shaft.
    Ref<CellModel> GetCellThroughShafts(Ref<CellModel> cell, Vector2 direction) const;

    // These test the position only, not whether a cell exists there.
    bool IsValidCell(int row, int col) const { return range.Contains(row, col); }
    bool IsValidCell(const Ref<CellModel>& cell) const { return cell && IsValidCell(cell->row, cell->col); }
    bool IsActiveCell(int row, int col) const { return range.Contains(row, col) && activeRange.Contains(row, col); }
    bool IsActiveCell(const Ref<CellModel>& cell) const { return cell && IsActiveCell(cell->row, cell->col); }

    // Whether a cell that is no shaft stands there.
    bool IsVisibleAt(int row, int col) const;
    // The same of the neighbour in a straight direction, or of both neighbours beside a diagonal one.
    bool IsVisibleAt(int row, int col, Vector2 direction) const;
    bool HasVisibleAngle(int row, int col) const;

    // Streams

    std::vector<Ref<CellModel>> heads;
    std::vector<Ref<CellModel>> tails;
    engine::OrderedMap<int, Portal> portals; // By the entrance's id.

    // Rebuilds the streams of an area, and the position weights.
    void ResetStreams(const GridRange& area);
    void InitPosWeights();
    void OnFairyMoveDone() { ResetStreams(range); }
    // Records the neighbour in a direction as a side predecessor of the cell, if it flows towards it.
    void FindSidePrev(const Ref<CellModel>& cell, Vector2 direction);
    // The side predecessors are found afresh with the streams, and the ranges have nothing to show.
    void UpdateSidePrevs() {}
    void DebugRanges() {}

    // Made on first use.
    Portal& GetPortalByTeleId(int teleId);
    // Null unless the cell is a teleporter.
    const Portal* GetPortalByCell(const Ref<CellModel>& cell) const;
    bool TwoCellLinkedByPortal(const Ref<CellModel>& a, const Ref<CellModel>& b) const;

    // Walls

    engine::OrderedMap<int, engine::OrderedMap<int, Shared<BorderModel>>> borders; // By key1, then key2.

    Shared<BorderModel> GetBorder(int key1, int key2) const;
    Shared<BorderModel> GetBorder(int row, int col, Direction side) const;
    void SetBorder(int key1, int key2, Shared<BorderModel> border);
    bool RemoveBorder(int key1, int key2);
    // The walls inside a rectangle, and with `hasOutSide` those around it: the upright ones first.
    std::vector<Shared<BorderModel>> GetRectBorders(int minRow, int maxRow, int minCol, int maxCol,
                                                    bool hasOutSide) const;
    // The same for the rectangle around two or more cells.
    std::vector<Shared<BorderModel>> GetRectBorders(const std::vector<Ref<CellModel>>& cells, bool hasOutSide) const;

    // Whether walls block one step. A diagonal step is blocked when both ways round the corner are.
    bool IsBorderBlock(int baseRow, int baseCol, int dRow, int dCol) const;
    bool IsBorderBlock(int baseRow, int baseCol, Direction direction) const;
    bool IsBorderBlock(const Ref<CellModel>& cell, bool alongGravity) const;
    bool IsBorderBlock(const Ref<CellModel>& a, const Ref<CellModel>& b) const;

    // Camera and water

    engine::OrderedMap<int, Shared<GridCameraPointConfig>> cameraTargets; // By id, in the order of the file.
    CameraTrackPath cameraInfo;
    WaterModel water;

    CameraTrackType cameraTrackType() const { return conf.cameraTrackType; }
    int cameraRowCount() const { return conf.cameraRowCount; }
    int cameraColCount() const { return conf.cameraColCount; }
    const std::vector<int>& cameraSequenceLevelBegin() const { return cameraInfo.cameraSequenceLevelBegin; }
    void OnCameraMoveFinished() { RefreshConveyorBelts(); }

    // Puts the water back at the current camera point's level.
    void UpdateWater(bool init);
    // Floods the current camera point's cells up to the water model's level. Gravity is reversed under water.
    void UpdateWaterLevel();
    void UpdateCellIsFill(int cameraPointId);

    // Collections

    std::vector<Shared<CollectionModel>> collections;
    std::vector<Shared<CollectionModel>> cleanCollections; // Those that the last CleanAddition completed.

    // Draws which of the possible collections stay.
    void SetRandomCollection(const CollectRandomConfig& config);
    // Keeps one collection for each camera point, if each has any.
    void SetRandomCollectionByViewport();
    void ResetCellCollections();
    // True when no two of them share a cell.
    static bool CheckCollectionCollision(const std::vector<Shared<CollectionModel>>& list);
    void CleanAddition(const Ref<CellModel>& cell);

    // Conveyors

    std::vector<ConveyorBelt> conveyorBelts;
    engine::OrderedMap<int, Portal> conveyPortals;

    // Made on first use.
    Portal& GetConveyPortalByTeleId(int teleId);
    Ref<CellModel> GetNextConveyorCell(const Ref<CellModel>& cell) const;
    void RefreshConveyorBelts();

    // Special elements. Doors, telephones and lawnmowers take their turns by ascending sub-type.

    Shared<ElementModel> ship;               // The fairy.
    Shared<CornerItemGridModel> cornerModel; // Only on a board with cotton candy.
    Shared<ToyTrainModel> trainModel;
    std::vector<Shared<OutBubbleNozzleModel>> outBubbleNozzles;
    std::vector<WaitingElement> doorsSorted;
    engine::OrderedMap<ElementColor, std::vector<WaitingElement>> lawnmowersSorted;
    std::vector<Shared<ElementModel>> telephoneSorted;
    Shared<ElementModel> telephoneCurrent; // The one that rings, and alone can be hit.

    void TryAddDoorToList(const Shared<ElementModel>& element);
    // The door that the next key flies to.
    Shared<ElementModel> GetDoor();
    void UseSpoonOnDoor(const Shared<ElementModel>& door);

    void TryAddTelephoneToList(const Shared<ElementModel>& element);
    bool IsCurrentTelephone(const Shared<ElementModel>& element) const {
        return element && element == telephoneCurrent;
    }
    void NextTelephone();

    void TryAddLawnmowerToList(const Shared<ElementModel>& element);
    // The lawnmower that the next jelly of a colour flies to.
    Shared<ElementModel> GetLawnmower(ElementColor color);
    void UseSpoonOnLawnmower(const Shared<ElementModel>& lawnmower);
    bool HasSpecifiedLawnmower(ElementColor color) const { return lawnmowersSorted.Contains(color); }

    // The cells with bombs, the heaviest first.
    std::vector<Ref<CellModel>> GetSortedBombs() const;
    bool HasAnyTriggerableElement() const;
    std::vector<Shared<ElementModel>> GetAllLittleMushroomModels() const;

private:
    void InitCamera();
    void InitBorders();
    void InitCells();
    void RegisterCell(const Ref<CellModel>& cell);
    void RegisterElement(const Ref<CellModel>& cell);
    void SpreadLargeItems();
    void InitCollections();
    void InitConveyorPortal(const Ref<CellModel>& cell);
    void InitConveyorBelts();
    ConveyorBelt CreateConveyorBeltFrom(const Ref<CellModel>& starter, int beltId);

    void UpdateStreaming(const GridRange& area);
    void InitStreamingsForUnlinkedCells(const GridRange& area);
    void CreateStreamingFromHead(const Ref<CellModel>& head, const GridRange& area);
    Ref<CellModel> FindDownstream(const Ref<CellModel>& cell, const GridRange& area) const;
    bool HandleStreamConflict(const Ref<CellModel>& cell, const Ref<CellModel>& next);
    void AddHead(const Ref<CellModel>& cell) { engine::AddUnique(heads, cell); }
    void AddTail(const Ref<CellModel>& cell) { engine::AddUnique(tails, cell); }

    Ref<LevelModel> m_level;
    std::deque<CellModel> m_storage;
    std::vector<Ref<CellModel>> m_cells; // One entry for each position of `range`, row by row.
    std::vector<Ref<CellModel>> m_allCells;
};

} // namespace match3
