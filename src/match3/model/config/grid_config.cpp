/*
 * Reads one board of a level file into a table of cells and writes it back. The constructor takes
 * the sizes and settings first, then the borders, then the cells in row order; while reading a
 * cell it also gathers the collections, bubble nozzles and camera points that the cell mentions. A
 * board whose cells name no camera point gets one in its middle. Malformed sizes and repeated
 * borders end the load with a ConfigError, while holes in the table are kept as empty optionals.
 */
#include "match3/model/config/grid_config.h"

#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

// A nozzle on a straight side is recorded in the neighbouring cell and faces back: the right side
// of cell (4, 5) gives a nozzle at (4, 6) facing left. On a diagonal side it stays in the cell
// itself, and only its direction tells the corner.
OutBubbleNozzleConfig NozzleBeside(GridPosition cell, Direction side) {
    const Vector2 outward = DirectionUtil::DirToV2(side);
    const bool isStraight = outward.x == 0 || outward.y == 0;
    const GridPosition place = isStraight ? Step(cell, outward) : cell;
    return {place.row, place.col, -outward};
}

} // namespace

CellConfig::CellConfig(bool useInEditor) {
    if (useInEditor) {
        return;
    }
    element.emplace();
    addition.emplace();
    obstacle.emplace();
    conveyor.emplace();
    roadNode.emplace();
    curtain.emplace();
    dyeRug.emplace();
}

CellConfig::CellConfig(const Json& json) : enable(true) {
    const ConfigReader in(json);
    in.Optional("element", element);
    in.Optional("addition", addition);
    in.Optional("obstacle", obstacle);
    in.Optional("conveyor", conveyor);
    in.Optional("roadNode", roadNode);
    in.Optional("curtain", curtain);
    in.Optional("dyeRug", dyeRug);
    in.Optional("nozzle", nozzle);
    in.Optional("isShaft", isShaft);
    in.Optional("isFill", isFill);
    in.Optional("isExit", isExit);
    in.Optional("Jam", hasJam);
    in.Optional("teleId", teleporterId);
    in.Optional("direction", direction);
    in.Optional("generatorId", generatorId);
    // A generator has to push its elements somewhere, so one without a direction points down. The
    // test is for the key and comes after the direction is read, so that a direction from the file
    // wins.
    if (in.Has("generatorId") && IsNoDirection(direction)) {
        direction = kStepDown;
    }
    in.Optional("enable", enable);
    in.Optional("cameraTarget", cameraTarget);
    in.Optional("cameraTargetOffset", cameraTargetOffset);
    in.Optional("cameraWaterLevel", cameraWaterLevel);
    in.Optional("cameraMoveToId", cameraMoveToId);
}

Json CellConfig::GetJsonData() const {
    // A target of 0 means that the cell is no camera point, so the offset and water level that
    // belong to a point are dropped with it. cameraMoveToId stands by itself and does not depend
    // on this.
    const bool hasCamera = cameraTarget > 0;
    // The arguments of When are evaluated even if the key is then left out, which is why an absent
    // dyeRug needs the value_or: reading its colour directly would touch an empty optional.
    Json json = ConfigWriter()
                    .IfPresent("element", element)
                    .IfPresent("addition", addition)
                    .IfPresent("obstacle", obstacle)
                    .IfPresent("conveyor", conveyor)
                    .IfPresent("roadNode", roadNode)
                    .IfPresent("curtain", curtain)
                    .When(dyeRug.has_value(), "dyeRug", dyeRug.value_or(DyeRugConfig()).color)
                    .IfTrue("isShaft", isShaft)
                    .IfTrue("isFill", isFill)
                    .IfTrue("isExit", isExit)
                    .IfTrue("Jam", hasJam)
                    .IfPositive("teleId", teleporterId)
                    .When(!IsNoDirection(direction), "direction", direction)
                    .When(generatorId != -1, "generatorId", generatorId)
                    .When(nozzle.notNull, "nozzle", nozzle)
                    .When(hasCamera, "cameraTarget", cameraTarget)
                    .When(hasCamera && !enable, "enable", false)
                    .When(hasCamera && cameraTargetOffset > 0, "cameraTargetOffset", cameraTargetOffset)
                    .When(hasCamera && cameraWaterLevel >= 0, "cameraWaterLevel", cameraWaterLevel)
                    .IfPositive("cameraMoveToId", cameraMoveToId)
                    .Done();
    // An enabled cell with nothing else to tell still gets one key, so its entry is not an empty
    // object.
    if (json.Count() == 0 && enable) {
        json.Set("enable", true);
    }
    return json;
}

// The camera size starts at the defaults so that a file without it gets them. A default-built
// record holds 0 instead, which GetJsonData also leaves out.
GridConfig::GridConfig(const Json& json)
    : cameraRowCount(GameConfig::DEFAULT_MAX_VISIBLE_ROWS), cameraColCount(GameConfig::DEFAULT_MAX_VISIBLE_COLS) {
    const ConfigReader in(json);
    in.Required("id", id);
    in.Required("startRow", startRow);
    in.Required("startCol", startCol);
    in.Required("rowSpan", rowSpan);
    in.Required("colSpan", colSpan);
    in.Optional("collections", collections);
    in.Optional("maxActiveBubbleNum", maxActiveBubbleNum);
    in.Optional("maxActiveFlyMobNum", maxActiveFlyMobNum);
    in.Optional("maxHoneyNum", maxHoneyNum);
    in.Optional("cameraRowCount", cameraRowCount);
    in.Optional("cameraColCount", cameraColCount);
    in.Optional("cameraMoveSequenceLevelBegin", cameraMoveSequenceLevelBegin);
    in.Optional("cameraTrackType", cameraTrackType);
    in.Optional("backLines", backLines);
    if (in.Has("borders")) {
        ReadBorders(in.Required("borders"));
    }
    // Has to follow the reads above: the cells need the start and span to find their positions,
    // and they append to the collections already listed under the board's own key.
    ReadCells(ListOf(in.Required("cells")));
    // Known only now, since reading the cells is what fills gridTargets.
    if (gridTargets.IsEmpty()) {
        AddDefaultCameraPoint();
    }
}

// The keys are numbers written as text and are compared as numbers, so two spellings of one number
// would count as a repeat. A repeat is refused because one border would otherwise hide the other.
void GridConfig::ReadBorders(const Json& json) {
    for (const auto& [key1, records] : MembersOf(json)) {
        engine::OrderedMap<int, BorderConfig> line;
        for (const auto& [key2, record] : MembersOf(records)) {
            if (!line.TryAdd(ValueOf<int>(key2), BorderConfig(record))) {
                throw ConfigError("border " + key1 + ", " + key2 + " is given twice");
            }
        }
        if (!borders.TryAdd(ValueOf<int>(key1), std::move(line))) {
            throw ConfigError("border line " + key1 + " is given twice");
        }
    }
}

void GridConfig::ReadCells(const std::vector<Json>& entries) {
    // The product is taken in 64 bits, since two large spans from a file could overflow an int:
    // 100000 by 100000 is 10000000000. Too few entries are refused before the loop indexes the
    // list; surplus ones are ignored.
    if (rowSpan < 1 || colSpan < 1 || std::ssize(entries) < static_cast<int64_t>(rowSpan) * colSpan) {
        throw ConfigError(fmt::format("{} cells do not fill {} by {}", entries.size(), rowSpan, colSpan));
    }
    cells.assign(rowSpan, std::vector<std::optional<CellConfig>>(colSpan));
    for (const auto [row, col] : GridRange{0, 0, rowSpan, colSpan}.Positions()) {
        // Entries lie row after row: with 9 columns, row 2 and column 3 is entry 3 + 2 * 9 = 21.
        // If the board starts at (5, 1), that cell is passed on as position (7, 4). A null entry
        // leaves a hole.
        if (const Json& entry = entries[col + row * colSpan]; !entry.IsNull()) {
            cells[row][col] = ReadCell(entry, {startRow + row, startCol + col});
        }
    }
}

CellConfig GridConfig::ReadCell(const Json& json, GridPosition position) {
    if (!json["collection"].IsNull()) {
        // GetJsonData writes these in the board's list and not in the cell, so a collection is not
        // doubled when a saved board is read again.
        collections.emplace_back(json["collection"], position.row, position.col);
    }
    CellConfig cell(json);
    if (cell.nozzle.notNull) {
        outBubbleNozzles.push_back(NozzleBeside(position, cell.nozzle.position));
    }
    if (cell.cameraTarget > 0) {
        // When several cells claim the same camera id, the first one read keeps it.
        gridTargets.TryAdd(cell.cameraTarget, {cell.cameraTarget, position.row, position.col, cell.cameraTargetOffset,
                                               cell.cameraWaterLevel});
    }
    return cell;
}

// The point stands on the exact middle of the board, which lies between two cells along an even span.
void GridConfig::AddDefaultCameraPoint() {
    // Indexed by whether the row and column spans are odd. An 8 by 9 board starting at (0, 0)
    // truncates its middle row from 3.5 to 3 and has column 4; code 1 adds the lost half row,
    // giving x 4 and y 3.5. With both spans odd the middle is a cell and the code is 0.
    static constexpr int kOffsetByParity[2][2] = {{6, 1}, {4, 0}};
    const int row = engine::TruncateToInt(startRow + (rowSpan - 1) * 0.5);
    const int col = engine::TruncateToInt(startCol + (colSpan - 1) * 0.5);
    // Id 0 cannot clash with a point from a cell, as those have ids above 0. The water level is 0,
    // not -1, so RecoverWaterLevel does set this point's water.
    gridTargets.Set(0, {0, row, col, kOffsetByParity[rowSpan % 2][colSpan % 2], 0});
}

// Takes table indexes, not board positions, and returns a copy: changing the result does not
// change the board.
CellConfig GridConfig::GetCell(int row, int col) const {
    if (!GridRange{0, 0, rowSpan, colSpan}.Contains(row, col)) {
        return {};
    }
    return cells.at(row).at(col).value_or(CellConfig());
}

void GridConfig::ChangeSize(int rows, int cols) {
    if (rows < rowSpan || cols < colSpan) {
        // Collections hold board positions, so the start is subtracted before the comparison. With
        // startRow 2 and 5 rows left, a collection in row 7 goes, as 7 - 2 = 5 is past the last
        // index 4.
        std::erase_if(collections, [&](const CollectionConfig& collection) {
            return collection.row - startRow >= rows || collection.col - startCol >= cols;
        });
    }
    std::vector table(rows, std::vector<std::optional<CellConfig>>(cols));
    for (const auto [row, col] : GridRange{0, 0, rows, cols}.Positions()) {
        table[row][col] = GetCell(row, col);
    }
    // The table and spans are replaced only after the copy, because GetCell checks against the old
    // spans and reads the old table.
    cells = std::move(table);
    rowSpan = rows;
    colSpan = cols;
}

Json GridConfig::GetJsonData() const {
    Json borderLines = Json::Object();
    for (const auto& [key1, line] : borders) {
        for (const auto& [key2, border] : line) {
            // The line's object is created by its first border, so a line without borders leaves
            // no key.
            borderLines.GetOrAdd(std::to_string(key1)).Set(std::to_string(key2), border.GetJsonData());
        }
    }
    Json entries = Json::Array();
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            // A hole must still be written, as null, because reading finds a cell by its place in
            // the list.
            entries.Add(cell ? cell->GetJsonData() : Json());
        }
    }
    // Equal to the default and 0 are both left out; either way the board gets the default when
    // read again.
    const bool ownRows = cameraRowCount > 0 && cameraRowCount != GameConfig::DEFAULT_MAX_VISIBLE_ROWS;
    const bool ownCols = cameraColCount > 0 && cameraColCount != GameConfig::DEFAULT_MAX_VISIBLE_COLS;
    return ConfigWriter()
        .Always("id", id)
        .Always("startRow", startRow)
        .Always("startCol", startCol)
        .Always("rowSpan", rowSpan)
        .Always("colSpan", colSpan)
        .IfPositive("maxActiveBubbleNum", maxActiveBubbleNum)
        .IfPositive("backLines", backLines)
        .IfPositive("maxActiveFlyMobNum", maxActiveFlyMobNum)
        .IfPositive("maxHoneyNum", maxHoneyNum)
        .IfAny("cameraMoveSequenceLevelBegin", cameraMoveSequenceLevelBegin)
        .When(cameraTrackType != CameraTrackType::None, "cameraTrackType", cameraTrackType)
        .When(ownRows, "cameraRowCount", cameraRowCount)
        .When(ownCols, "cameraColCount", cameraColCount)
        .Always("collections", collections)
        .Always("items", Json::Array())
        .When(borderLines.Count() > 0, "borders", borderLines)
        .Always("cells", entries)
        .Done();
}

} // namespace match3
