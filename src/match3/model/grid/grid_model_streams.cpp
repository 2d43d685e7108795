/*
 * Links the cells into streams along which pieces flow: `prev` and `next` join neighbours, `root`
 * names the head, and `heads` and `tails` list the ends. ResetStreams cuts the links of an area,
 * and UpdateStreaming rebuilds them, first from the generators and then from the cells still
 * unlinked. InitPosWeights then counts back from the tails. A change of water level first resets
 * fill state and direction, on which the linking depends, and then rebuilds the streams.
 */
#include "match3/model/grid/grid_model.h"

#include "match3/model/steps.h"

namespace match3 {
namespace {

int PortalKey(int teleId) {
    // The two ends of a portal have neighbouring ids and share the odd one as key: 3 and 4 both
    // give 3.
    return teleId % 2 == 0 ? teleId - 1 : teleId;
}

bool IsLinked(const CellModel& cell) {
    return cell.prev || cell.next;
}

bool CanFlowInto(const CellModel& from, const CellModel& to) {
    // Water and air never join in one stream. Head-on directions are refused as well, except out
    // of an entrance, whose exit may face any way.
    if (from.IsFill != to.IsFill || (!from.IsInTeleporter() && AreOpposite(from.direction, to.direction))) {
        return false;
    }
    // A generator can be fed only by a stream that already runs its way.
    return !to.HasGenerator() || SameDirection(from.direction, to.direction);
}

} // namespace

Portal& GridModel::GetPortalByTeleId(int teleId) {
    Portal& portal = portals.GetOrAdd(PortalKey(teleId));
    portal.id = PortalKey(teleId);
    return portal;
}

const Portal* GridModel::GetPortalByCell(const Ref<CellModel>& cell) const {
    return cell && cell->IsTeleporter() ? &portals.At(PortalKey(cell->TeleporterId)) : nullptr;
}

bool GridModel::TwoCellLinkedByPortal(const Ref<CellModel>& a, const Ref<CellModel>& b) const {
    const Portal* portal = GetPortalByCell(a);
    // Works from either end: an entrance is compared with the portal's exit, an exit with its
    // entrance.
    return portal && b && b == (a->IsInTeleporter() ? portal->teleOut : portal->teleIn);
}

void GridModel::ResetStreams(const GridRange& area) {
    for (const Ref<CellModel>& cell : CellsIn(area)) {
        // Old links must go first, because the rebuild skips generators that have a root and cells
        // that have a neighbour in a stream.
        cell->root = cell->prev = cell->next = nullptr;
        cell->sidePrevs.clear();
    }
    UpdateStreaming(area);
    InitPosWeights();
}

void GridModel::UpdateStreaming(const GridRange& area) {
    // Both lists are emptied whole, even for a partial area, so afterwards they hold just the
    // streams of this rebuild.
    heads.clear();
    tails.clear();
    for (const Ref<CellModel>& generator : generators) {
        if (IsNoDirection(generator->direction)) {
            generator->generatorEnable = false;
        } else if (area.Contains(generator->Pos())) {
            generator->generatorEnable = true;
            // A generator with a root was already reached by another generator's stream and is no
            // head of its own.
            if (!generator->root) {
                CreateStreamingFromHead(generator, area);
            }
        }
    }
    InitStreamingsForUnlinkedCells(area);
}

void GridModel::InitStreamingsForUnlinkedCells(const GridRange& area) {
    std::vector<Ref<CellModel>> undirected;
    for (int col = area.minCol; col <= area.maxCol(); ++col) {
        // Rows count upward, so this goes from the top down, and in a falling column the topmost
        // free cell becomes the head.
        for (int row = area.maxRow(); row >= range.minRow; --row) {
            const Ref<CellModel> cell = GetCellAt(row, col);
            if (!cell || !cell->IsAvailable() || IsLinked(*cell)) {
                continue;
            }
            if (IsNoDirection(cell->direction)) {
                // Put off until the directed streams are done, since one of them may still run
                // through this cell and give it a direction.
                undirected.push_back(cell);
            } else {
                CreateStreamingFromHead(cell, area);
            }
        }
    }
    for (const Ref<CellModel>& cell : undirected) {
        // Checked again because a stream started earlier in this loop may have taken the cell in.
        if (!IsLinked(*cell)) {
            cell->direction = cell->IsFill ? kStepUp : kStepDown;
            CreateStreamingFromHead(cell, area);
        }
    }
}

void GridModel::CreateStreamingFromHead(const Ref<CellModel>& head, const GridRange& area) {
    AddHead(head);
    std::vector<Ref<CellModel>> visited;
    Ref<CellModel> cell = head;
    while (true) {
        cell->root = head;
        visited.push_back(cell);

        // A teleporter may lead back into its own stream, which then ends at the entrance.
        const Ref<CellModel> next = FindDownstream(cell, area);
        if (!next || !CanFlowInto(*cell, *next) || engine::Contains(visited, next)) {
            break;
        }
        if (next->prev && !HandleStreamConflict(cell, next)) {
            // HandleStreamConflict has already recorded the tail, so the AddTail below must be
            // skipped.
            return;
        }
        if (IsNoDirection(next->direction)) {
            next->direction = cell->direction;
        }
        next->prev = cell;
        cell->next = next;
        // A root shows that an earlier walk has been here. If that stream began at `next`, it is
        // now a continuation of this one, and the walk goes on to give its cells the new root.
        if (next->root) {
            engine::RemoveFirst(heads, next);
        }
        cell = next;
    }
    AddTail(cell);
}

Ref<CellModel> GridModel::FindDownstream(const Ref<CellModel>& cell, const GridRange& area) const {
    Ref<CellModel> next;
    if (cell->IsInTeleporter()) {
        // An exit is followed wherever it lies. For other cells, the neighbour must be inside the
        // area.
        next = GetPortalByCell(cell)->teleOut;
    } else if (const GridPosition below = Step(cell->Pos(), cell->direction); area.Contains(below)) {
        next = GetCellAt(below);
    }
    if (!next || !next->isShaft) {
        return next;
    }
    next = GetCellThroughShafts(next, cell->direction);
    // Remembers the way of entry when a cell beyond the shafts has a direction of its own that
    // differs from it.
    if (next && !IsNoDirection(next->rawDirection) && !SameDirection(next->rawDirection, cell->direction)) {
        next->InDirection = cell->direction;
    }
    return next;
}

// Two streams meet in `next`. A stream that comes in straight wins over one that came from the side.
bool GridModel::HandleStreamConflict(const Ref<CellModel>& cell, const Ref<CellModel>& next) {
    const Ref<CellModel> rival = next->prev;
    // The link already exists, as happens when the walk runs on through a stream that it has just
    // joined.
    if (rival == cell) {
        return true;
    }
    // Say `next` flows down. A rival from the left is cut off and becomes a tail; a `cell` coming
    // from above then takes its place. If `cell` comes from the side too, neither wins and `next`
    // starts a stream of its own. A rival from above stays, and `cell` ends as a tail.
    if (!SameDirection(rival->direction, next->direction)) {
        rival->next = next->prev = nullptr;
        AddTail(rival);
        if (SameDirection(next->direction, cell->direction)) {
            return true;
        }
        next->root = next;
        AddHead(next);
    }
    AddTail(cell);
    return false;
}

void GridModel::InitPosWeights() {
    for (const Ref<CellModel>& tail : tails) {
        // The tail gets 0 and each cell upstream one more, so the head of a stream of 5 cells gets
        // 4.
        int weight = 0;
        for (Ref<CellModel> cell = tail; cell; cell = cell->prev) {
            cell->posWeight = weight++;
            if (cell->HasElement()) {
                cell->Element->InitMinPosWeights(cell);
            }
        }
    }
}

void GridModel::FindSidePrev(const Ref<CellModel>& cell, Vector2 direction) {
    const Ref<CellModel> side = GetCellAt(Step(cell->Pos(), direction));
    // A side cell counts only if it flows toward this one: looking left, it must flow right. The
    // straight predecessor is left out.
    if (side && side->IsAvailable() && side != cell->prev && AreOpposite(side->direction, direction)) {
        cell->sidePrevs.push_back(side);
    }
}

void GridModel::UpdateWater(bool init) {
    if (!init && cameraInfo.IsScrollType) {
        return;
    }
    const Shared<GridCameraPointConfig> point = cameraTargets.At(cameraInfo.CurCameraTarget);
    // The level must be recovered before it is read below.
    point->RecoverWaterLevel();
    water.ResetWaterOffset(0);
    water.SetWaterLevel(point->waterLevel);
    UpdateWaterLevel();
}

void GridModel::UpdateWaterLevel() {
    if (cameraInfo.IsScrollType) {
        return;
    }
    const Shared<GridCameraPointConfig> point = cameraTargets.At(cameraInfo.CurCameraTarget);
    cameraInfo.UpdateWaterLevel(point->index, water.CurrentWaterLevel);
    // Must come before ResetStreams, which reads the fill state and direction set here.
    UpdateCellIsFill(point->predefinedId);
    ResetStreams(point->cellRangeBelongToThisPoint);
}

void GridModel::UpdateCellIsFill(int cameraPointId) {
    const Shared<GridCameraPointConfig> point = cameraTargets.At(cameraPointId);
    for (const Ref<CellModel>& cell : CellsIn(point->cellRangeBelongToThisPoint)) {
        // With a water level of 3, row 2 is under water and row 3 is not. The direction is always
        // derived from rawDirection, so repeated calls do not flip it back, and a direction
        // adopted from a stream is dropped.
        cell->IsFill = cell->row < point->waterLevel;
        cell->direction = cell->IsFill ? -cell->rawDirection : cell->rawDirection;
    }
}

} // namespace match3
