#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class GridModel;

// A place where the board camera can stand. The grid record holds the points as the file gives them; each board
// plays with copies of its own (CameraTrackPath::points).
struct GridCameraPointConfig {
    int predefinedId = 0;
    int row = 0;
    int col = 0;
    int offset = 0;          // A code that moves the point by half a cell.
    Vector2 pos;             // In cells: x is the column, y the row.
    int waterLevelConf = -1; // Rows of water above the lowest row in view; -1 for none.

    GridRange cellRangeBelongToThisPoint; // The cells in view from here.
    int index = 0;                        // The rank among the board's points, by id.
    bool keyPointStop = false;            // A leg of a camera tour ends here.
    int waterLevel = 0;
    int waterMaxLevel = 0;
    int waterMinLevel = 0;

    GridCameraPointConfig() = default;
    GridCameraPointConfig(int predefinedId, int row, int col, int offset, int waterLevelConf);

    void InitRange(const GridModel& grid);
    void InitWaterRange(const GridModel& grid);
    // Puts the water back at the configured level, when there is one.
    void RecoverWaterLevel();

    // The position in the world, at the running level's board scale.
    Vector2 posScaledWithBoard() const;

    // Points are equal when they stand at the same place.
    bool operator==(const GridCameraPointConfig& other) const;
    std::string ToString() const;
};

} // namespace match3
