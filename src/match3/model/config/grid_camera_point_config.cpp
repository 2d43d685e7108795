/*
 * Works out where a camera point stands, which cells it sees and where its water lies. The
 * constructor fixes the position from a cell and an offset code, InitRange derives the view from
 * that position, and InitWaterRange scans the rows of that view. RecoverWaterLevel counts from the
 * minimum that the scan stores, so the three calls have to come in this order.
 */
#include "match3/model/config/grid_camera_point_config.h"

#include "match3/level/level_controller.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

// Level files store the index into this table, and GridConfig uses some of the codes too, so the
// order of entries must stay. A code outside the table moves nothing.
Vector2 HalfCellOffset(int code) {
    static const Vector2 kOffsets[] = {{0, 0},        {0, 0.5f},    {0, -0.5f},     {-0.5f, 0},   {0.5f, 0},
                                       {-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    return code >= 0 && code < std::ssize(kOffsets) ? kOffsets[code] : Vector2();
}

// Positions name cell centres, hence the added half. Centre 4 with 9 cells gives 4 - 4.5 + 0.5 =
// 0, so cells 0 to 8 are in view; centre 5.5 with 12 cells also gives 0.
int FirstInView(float centre, int count) {
    return engine::TruncateToInt(centre - static_cast<float>(count) / 2 + 0.5f);
}

} // namespace

GridCameraPointConfig::GridCameraPointConfig(int predefinedId, int row, int col, int offset, int waterLevelConf)
    : predefinedId(predefinedId),
      row(row),
      col(col),
      offset(offset),
      pos(Vector2(col, row) + HalfCellOffset(offset)),
      waterLevelConf(waterLevelConf) {}

void GridCameraPointConfig::InitRange(const GridModel& grid) {
    const int rows = grid.cameraRowCount();
    const int cols = grid.cameraColCount();
    const GridRange window{FirstInView(pos.y, rows), FirstInView(pos.x, cols), rows, cols};
    // Near an edge the window reaches past the board, and only the part on it is kept.
    cellRangeBelongToThisPoint = window.intersection(grid.range);
}

void GridCameraPointConfig::InitWaterRange(const GridModel& grid) {
    const GridRange& view = cellRangeBelongToThisPoint;
    const auto hasCellInRow = [&](int cellRow) {
        return !grid.CellsIn({cellRow, view.minCol, 1, view.colSpan}).empty();
    };

    waterMaxLevel = view.minRow;
    waterMinLevel = view.maxRow();
    for (int low = view.minRow, high = view.maxRow(); low <= high; ++low, --high) {
        if (hasCellInRow(low)) {
            waterMinLevel = std::min(waterMinLevel, low);
        }
        if (hasCellInRow(high)) {
            waterMaxLevel = std::max(waterMaxLevel, high);
        }
    }
}

// With 2 configured rows and a minimum level of 3 the water goes to 5; without a configured level
// the current one stays untouched.
void GridCameraPointConfig::RecoverWaterLevel() {
    if (waterLevelConf != -1) {
        waterLevel = waterLevelConf + waterMinLevel;
    }
}

Vector2 GridCameraPointConfig::posScaledWithBoard() const {
    return pos * LevelController::Current()->BoardScale;
}

bool GridCameraPointConfig::operator==(const GridCameraPointConfig& other) const {
    return SameDirection(pos, other.pos);
}

std::string GridCameraPointConfig::ToString() const {
    return fmt::format("GridCameraPointConfig:{} {}:{}", DirectionText(pos), row, col);
}

} // namespace match3
