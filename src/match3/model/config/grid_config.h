#pragma once

#include <optional>
#include <vector>

#include "match3/model/config/grid_camera_point_config.h"
#include "match3/model/config/layer_configs.h"

namespace match3 {

// One cell of a level file.
struct CellConfig {
    std::optional<ElementConfig> element;
    std::optional<AdditionConfig> addition;
    std::optional<ObstacleConfig> obstacle;
    std::optional<ConveyorConfig> conveyor;
    std::optional<RoadNodeConfig> roadNode;
    std::optional<CurtainConfig> curtain;
    std::optional<DyeRugConfig> dyeRug;
    NozzleConfig nozzle;

    bool enable = false; // A cell read from a file is enabled unless it says otherwise.
    bool isShaft = false;
    bool isFill = false;
    bool isExit = false;
    bool hasJam = false;
    int teleporterId = 0;
    Vector2 direction;
    int generatorId = -1;

    int cameraTarget = 0;
    int cameraTargetOffset = 0;
    int cameraWaterLevel = -1;
    int cameraMoveToId = 0;

    CellConfig() = default;
    // With false, every layer record is present with its defaults.
    explicit CellConfig(bool useInEditor);
    explicit CellConfig(const Json& json);
    Json GetJsonData() const;
};

// One board of a seed. Its cell table counts from 0; every other position (collections, borders, nozzles, camera
// points) is a position on the level's board, where the table's first cell lies at (startRow, startCol).
struct GridConfig {
    int id = 0;
    int startRow = 0;
    int startCol = 0;
    int rowSpan = 0;
    int colSpan = 0;
    std::vector<std::vector<std::optional<CellConfig>>> cells; // [row][column]
    std::vector<CollectionConfig> collections;
    engine::OrderedMap<int, engine::OrderedMap<int, BorderConfig>> borders; // By doubled row, then doubled column.

    int maxActiveBubbleNum = 0;
    int maxActiveFlyMobNum = 0;
    int maxHoneyNum = 0;
    int backLines = 0;

    int cameraRowCount = 0;
    int cameraColCount = 0;
    std::string cameraMoveSequenceLevelBegin;
    CameraTrackType cameraTrackType = CameraTrackType::None;

    // Gathered from the cells while they are read.
    std::vector<OutBubbleNozzleConfig> outBubbleNozzles;
    engine::OrderedMap<int, GridCameraPointConfig> gridTargets;

    GridConfig() = default;
    explicit GridConfig(const Json& json);

    // A new, empty record for a hole or a position outside the table.
    CellConfig GetCell(int row, int col) const;
    void ChangeSize(int rows, int cols);
    Json GetJsonData() const;

private:
    void ReadBorders(const Json& json);
    void ReadCells(const std::vector<Json>& entries);
    CellConfig ReadCell(const Json& json, GridPosition position);
    void AddDefaultCameraPoint();
};

} // namespace match3
