/*
 * Walks the conveyor cells of the board into closed loops, one ConveyorBelt for each, and hands
 * their arrows to the GameManager. Each cell's teleports must go through InitConveyorPortal before
 * InitConveyorBelts runs, because the walk leaves an entrance through the portal table. The id
 * written into each Conveyor during the walk also marks its cell as taken.
 */
#include "match3/model/grid/grid_model.h"

#include "match3/engine/game_manager.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

constexpr std::size_t kMaxBeltLength = 1000;

// A belt shows an arrow where it begins and where it ends. Jumps through a teleport have no direction.
void AddArrows(const ConveyorBelt& belt, GameManager::ConveyorArrows& arrows) {
    GameManager::ConveyorArrows travel;
    const auto& cells = belt.conveyorCells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ref<CellModel>& from = cells[i];
        // The modulo closes the loop: with 4 cells, i = 3 pairs the last cell with cell 0. A belt
        // of one cell pairs with itself at distance 0, so `travel` can stay empty and is tested
        // before it is dereferenced.
        const Ref<CellModel>& to = cells[(i + 1) % cells.size()];
        if (from->Pos().DistanceTo(to->row, to->col) == 1) {
            const Vector2 direction(to->col - from->col, to->row - from->row);
            travel.TryAdd(from, direction);
            travel.TryAdd(to, direction);
        }
    }
    if (!travel.IsEmpty()) {
        for (const auto& [cell, direction] : {*travel.begin(), *std::prev(travel.end())}) {
            arrows.Set(cell, direction);
        }
    }
}

} // namespace

void ConveyorBelt::RefreshActive(const GridModel& grid) {
    if (!conveyorCells.empty()) {
        // One active cell is enough for the whole belt. An empty belt keeps the state it had.
        isActive = std::ranges::any_of(conveyorCells, [&](const auto& cell) { return grid.IsActiveCell(cell); });
    }
}

Portal& GridModel::GetConveyPortalByTeleId(int teleId) {
    Portal& portal = conveyPortals.GetOrAdd(teleId);
    portal.id = teleId;
    return portal;
}

void GridModel::InitConveyorPortal(const Ref<CellModel>& cell) {
    const Conveyor& conveyor = *cell->Conveyor_;
    if (conveyor.IsTeleIn()) {
        GetConveyPortalByTeleId(conveyor.teleInId).teleIn = cell;
    }
    if (conveyor.IsTeleOut()) {
        GetConveyPortalByTeleId(conveyor.teleOutId).teleOut = cell;
    }
}

void GridModel::InitConveyorBelts() {
    for (const Ref<CellModel>& cell : m_allCells) {
        if (!CellModel::VerifyHasConveyor(cell)) {
            continue;
        }
        Conveyor& conveyor = *cell->Conveyor_;
        // A negative id means that no belt has claimed the cell yet. The walk numbers the whole
        // loop, so its other cells are skipped here, and the id equals the belt's index in
        // conveyorBelts.
        if (conveyor.id < 0) {
            conveyorBelts.push_back(CreateConveyorBeltFrom(cell, engine::CountOf(conveyorBelts)));
        }
        if (conveyor.HasTele()) {
            // Points away from the belt, past the teleport: onward from an entrance, backward from
            // an exit.
            const Vector2 outward = conveyor.IsTeleIn() ? conveyor.outDirection : -conveyor.inDirection;
            const Ref<CellModel> neighbour = GetCellAt(Step(cell->Pos(), outward));
            conveyor.IsLowered = neighbour && CellModel::VerifyHasConveyor(neighbour);
        }
    }
    RefreshConveyorBelts();

    GameManager::ConveyorArrows arrows;
    for (const ConveyorBelt& belt : conveyorBelts) {
        AddArrows(belt, arrows);
    }
    GameManager::GetInstance()->ConveyorArrowDic = std::move(arrows);
}

ConveyorBelt GridModel::CreateConveyorBeltFrom(const Ref<CellModel>& starter, int beltId) {
    ConveyorBelt belt;
    Ref<CellModel> cell = starter;
    do {
        // The size limit catches a path that never returns to its starter, such as A to B to C and
        // back to B. A broken path ends here too, on a null cell or one without a conveyor.
        if (!cell || !cell->HasConveyor() || belt.conveyorCells.size() >= kMaxBeltLength) {
            throw ConfigError("infinite loop in creating conveyorBelt " + starter->Pos().ToString());
        }
        cell->Conveyor_->id = beltId;
        belt.conveyorCells.push_back(cell);
        cell = GetNextConveyorCell(cell);
    } while (cell != starter);
    return belt;
}

Ref<CellModel> GridModel::GetNextConveyorCell(const Ref<CellModel>& cell) const {
    const Conveyor& conveyor = *cell->Conveyor_;
    if (conveyor.IsTeleIn()) {
        return conveyPortals.Get(conveyor.teleInId).teleOut;
    }
    return GetCellAt(Step(cell->Pos(), conveyor.outDirection));
}

void GridModel::RefreshConveyorBelts() {
    for (ConveyorBelt& belt : conveyorBelts) {
        belt.RefreshActive(*this);
    }
}

} // namespace match3
