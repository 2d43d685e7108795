/*
 * Builds a board from its config and answers questions about positions on it. The constructor goes
 * in steps: the camera sets the window in play, the walls and cells are made, and belts,
 * collections and streams follow once the cells exist. As cells are made they are filed in the
 * lists of the mechanics they take part in. The cell lookups all come down to GetCellAt, which
 * checks the board's bounds and gives an empty Ref for a hole.
 */
#include "match3/model/grid/grid_model.h"

#include "match3/model/steps.h"

namespace match3 {

Shared<GridModel> GridModel::Create(const GridConfig& conf, Ref<LevelModel> level) {
    return MakeShared<GridModel>(conf, std::move(level));
}

GridModel::GridModel(const GridConfig& config, Ref<LevelModel> level)
    : conf(config),
      id(conf.id),
      range{conf.startRow, conf.startCol, conf.rowSpan, conf.colSpan},
      m_level(std::move(level)) {
    InitCamera();
    InitBorders();
    InitCells();
    cameraInfo.InitWaterInfo(*this);
    InitConveyorBelts();
    InitCollections();
    for (const OutBubbleNozzleConfig& nozzle : conf.outBubbleNozzles) {
        outBubbleNozzles.push_back(MakeShared<OutBubbleNozzleModel>(nozzle));
    }
    ResetStreams(range);
}

void GridModel::InitCamera() {
    for (const auto& [pointId, point] : conf.gridTargets) {
        cameraTargets.Set(pointId, MakeShared<GridCameraPointConfig>(point));
    }
    cameraInfo.InitPoints(*this);
    cameraInfo.InitCameraSequenceLevelBegin(conf.cameraMoveSequenceLevelBegin);
    activeRange = cameraInfo.GetFirstSegment()->cellRangeBelongToThisPoint;
}

void GridModel::InitCells() {
    for (const auto [row, col] : range.Positions()) {
        const auto& record = conf.cells.at(row - range.minRow).at(col - range.minCol);
        if (!record || !record->enable) {
            // A hole still takes an entry, because GetCellAt works out its index from the position
            // and would be off by one for each entry left out.
            m_cells.emplace_back();
            continue;
        }
        // A deque leaves its elements in place when it grows at the end, so the Refs handed out
        // here stay valid while later cells are added.
        const Ref<CellModel> cell = &m_storage.emplace_back(row, col, *record, this);
        m_cells.push_back(cell);
        m_allCells.push_back(cell);
        RegisterCell(cell);
    }
    // This waits until the whole board exists, since a large piece may cover cells that come after
    // its anchor.
    SpreadLargeItems();
    if (!telephoneSorted.empty()) {
        telephoneCurrent = telephoneSorted.front();
        telephoneCurrent->SetIsInvincible(false);
    }
    trainModel = MakeShared<ToyTrainModel>(*this);
}

// Runs before the large pieces are spread, so a piece is listed once, for its anchor, and not
// again for each cell it covers.
void GridModel::RegisterCell(const Ref<CellModel>& cell) {
    if (cell->HasElement()) {
        RegisterElement(cell);
    } else {
        cell->hasSoundFlag = true;
    }
    if (cell->HasGenerator()) {
        generators.push_back(cell);
    }
    if (cell->isExit) {
        exits.push_back(cell);
    }
    if (cell->IsTeleporter()) {
        // The portal is made by whichever end comes first, and the other end then finds it under
        // the same id.
        Portal& portal = GetPortalByTeleId(cell->TeleporterId);
        (cell->IsInTeleporter() ? portal.teleIn : portal.teleOut) = cell;
    }
    if (cell->HasConveyor()) {
        InitConveyorPortal(cell);
    }
}

void GridModel::RegisterElement(const Ref<CellModel>& cell) {
    const Shared<ElementModel>& element = cell->Element;
    TryAddDoorToList(element);
    TryAddTelephoneToList(element);
    TryAddLawnmowerToList(element);
    switch (element->Type) {
    case ElementType::CottonCandy:
    case ElementType::CottonCandyCreator:
        // Each such cell replaces the model with a new one. Nothing is lost, as the codes stay
        // empty until Refresh is called.
        cornerModel = MakeShared<CornerItemGridModel>(MakeShared<FoamCornerItemChecker>(this));
        break;
    case ElementType::Climber: climbers.push_back(cell); break;
    case ElementType::Fairy: ship = element; break;
    default: break;
    }
}

// Large pieces and curtains are built at their anchors, and then given to all the cells they cover.
void GridModel::SpreadLargeItems() {
    // The items are gathered first and spread afterwards, because spreading changes the very cells
    // that the gathering loop reads.
    std::vector<Shared<ElementModel>> largeElements;
    std::vector<Shared<CurtainModel>> curtains;
    for (const Ref<CellModel>& cell : m_allCells) {
        if (cell->IsBigElementCellAnchor()) {
            largeElements.push_back(cell->Element);
        }
        if (cell->HasCurtain()) {
            curtains.push_back(cell->Curtain);
        }
    }
    for (const Shared<ElementModel>& element : largeElements) {
        for (const Ref<CellModel>& cell : CellsIn(element->Range())) {
            cell->AddElement(element);
        }
    }
    for (const Shared<CurtainModel>& curtain : curtains) {
        for (const Ref<CellModel>& cell : CellsIn(curtain->Range())) {
            cell->Curtain = curtain;
        }
    }
}

std::vector<Ref<CellModel>> GridModel::CellsIn(const GridRange& area) const {
    std::vector<Ref<CellModel>> found;
    // The area is clipped to the board, so a piece or window that reaches over the edge gives just
    // the cells that exist.
    if (const GridRange overlap = area.intersection(range); area.isValid() && overlap.isValid()) {
        for (const GridPosition position : overlap.Positions()) {
            if (Ref<CellModel> cell = GetCellAt(position)) {
                found.push_back(std::move(cell));
            }
        }
    }
    return found;
}

Ref<CellModel> GridModel::GetCellAt(int row, int col) const {
    // With minRow 2, minCol 1 and colSpan 5, the position (3, 4) has the index 1 * 5 + 3 = 8.
    // Without the bounds check, (2, 6) would give 5, which is the first cell of the next row.
    return range.Contains(row, col) ? m_cells[(row - range.minRow) * range.colSpan + col - range.minCol] : nullptr;
}

Ref<CellModel> GridModel::GetActiveCellAt(int row, int col) const {
    return activeRange.Contains(row, col) ? GetCellAt(row, col) : nullptr;
}

Ref<CellModel> GridModel::GetCellByDirection(int row, int col, Vector2 direction) const {
    return GetCellAt(Step({row, col}, direction));
}

Ref<CellModel> GridModel::GetActiveCellByDirection(int row, int col, Vector2 direction) const {
    return GetActiveCellAt(Step({row, col}, direction));
}

Ref<CellModel> GridModel::GetCellThroughShafts(Ref<CellModel> cell, Vector2 direction) const {
    while (cell && cell->isShaft) {
        const Ref<CellModel> beyond = GetCellAt(Step(cell->Pos(), direction));
        // A step that leads back to the same cell would loop forever, so it ends the search with
        // an empty Ref, as a hole or the board's edge does.
        cell = beyond == cell ? nullptr : beyond;
    }
    return cell;
}

bool GridModel::IsVisibleAt(int row, int col) const {
    const Ref<CellModel> cell = GetCellAt(row, col);
    return cell && !cell->isShaft;
}

bool GridModel::IsVisibleAt(int row, int col, Vector2 direction) const {
    const GridPosition beyond = Step({row, col}, direction);
    // A diagonal step does not test its target. From (2, 3) towards (3, 4) it asks for (3, 3) and
    // (2, 4), the two cells that the step passes between.
    if (beyond.row != row && beyond.col != col) {
        return IsVisibleAt(beyond.row, col) && IsVisibleAt(row, beyond.col);
    }
    return IsVisibleAt(beyond.row, beyond.col);
}

bool GridModel::HasVisibleAngle(int row, int col) const {
    // One neighbour above or below and one at the side are enough, as these two meet at a right
    // angle. The cell at (row, col) itself is not tested.
    return (IsVisibleAt(row + 1, col) || IsVisibleAt(row - 1, col)) &&
           (IsVisibleAt(row, col + 1) || IsVisibleAt(row, col - 1));
}

} // namespace match3
