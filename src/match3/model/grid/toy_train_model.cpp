/*
 * Finds the road on the board, places the train on it and rolls it toward the station. The
 * constructor's order matters: TurnStation and BuildTrain both read the trainTracks that BuildRoad
 * fills. Each move locks the cells involved, swaps the train forward and spends a ticket. The
 * locks pile up over several moves until ClearLockedCells lifts them.
 */
#include "match3/model/grid/toy_train_model.h"

#include "match3/engine/engine.h"
#include "match3/model/grid/grid_model.h"

namespace match3 {

ToyTrainModel::ToyTrainModel(const GridModel& grid) {
    BuildRoad(grid);
    TurnStation();
    BuildTrain();
}

void ToyTrainModel::BuildRoad(const GridModel& grid) {
    const auto seed = std::ranges::find_if(grid.AllCells(), [](const auto& cell) { return cell->HasRoadNode(); });
    if (seed == grid.AllCells().end()) {
        return;
    }
    const auto newTrackAt = [&](GridPosition position) -> Ref<CellModel> {
        const Ref<CellModel> cell = grid.GetCellAt(position);
        // Refusing cells that are already tracks ends the search on a ring-shaped road, which
        // would otherwise go round forever.
        return cell && cell->HasRoadNode() && std::ranges::count(trainTracks, cell) == 0 ? cell : nullptr;
    };
    // The seed may lie anywhere on the road. From C in A-B-C-D, the first loop appends D and the
    // second puts B and then A in front.
    trainTracks.push_back(*seed);
    while (const Ref<CellModel> cell = newTrackAt(trainTracks.back()->RoadNodeModel_->NextGridPos())) {
        trainTracks.push_back(cell);
    }
    while (const Ref<CellModel> cell = newTrackAt(trainTracks.front()->RoadNodeModel_->PreGridPos())) {
        trainTracks.push_front(cell);
    }
}

// A station's sub-type is the side from which the road enters it. A fairy's road ends in other pieces.
void ToyTrainModel::TurnStation() {
    if (trainTracks.empty() || !trainTracks.back()->HasElement(ElementType::TrainStation)) {
        return;
    }
    using enum NextRoadNodeDirection;
    const CellModel& end = *trainTracks.back();
    const NextRoadNodeDirection side = end.RoadNodeModel_->entrySide;
    end.Element->SubType = side == Left ? 1 : side == Up ? 2 : side == Right ? 3 : 4;
}

void ToyTrainModel::BuildTrain() {
    // The train is the unbroken run of carriages from the start of the road. Adding at the front
    // puts the farthest one first: with carriages on tracks 0 to 2, the one on track 2 is the head
    // and gets sub-type 1, the one on track 0 gets 3.
    for (const Ref<CellModel>& cell : trainTracks) {
        if (!cell->HasElement(ElementType::TrainCarriage)) {
            break;
        }
        trainCarriagesCells.push_front(cell);
        trainCarriages.push_front(cell->Element);
    }
    int place = 0;
    for (const Shared<ElementModel>& carriage : trainCarriages) {
        carriage->SubType = ++place;
    }
}

Shared<ElementModel> ToyTrainModel::GetTrainHead() const {
    return trainCarriages.empty() ? nullptr : trainCarriages.front();
}

Ref<CellModel> ToyTrainModel::GetTrainHeadCell() const {
    return trainCarriagesCells.empty() ? nullptr : trainCarriagesCells.front();
}

Ref<CellModel> ToyTrainModel::TrackFrom(const Ref<CellModel>& track, int offset) const {
    const auto found = std::ranges::find(trainTracks, track);
    const auto index = found - trainTracks.begin() + offset;
    // Gives null for an unknown track and past either end of the road, so a train without a head
    // has no next track.
    return found != trainTracks.end() && index >= 0 && index < std::ssize(trainTracks) ? trainTracks[index] : nullptr;
}

bool ToyTrainModel::TrackCanRoll(const Ref<CellModel>& cell) {
    // Tickets are tested before the station, so the train can win only while it still has one.
    if (!cell || ticketCount < 1 || cell->isShaft || cell->HasObstacle()) {
        return false;
    }
    if (cell->HasElement(ElementType::TrainStation)) {
        win = true;
        return false;
    }
    return !cell->HasElement() || (!cell->Element->IsRanged() && cell->Element->IsMovable());
}

bool ToyTrainModel::MoveTrainFordwardOneCell() {
    // The train's own cells are locked even if the move then fails.
    for (const Ref<CellModel>& cell : trainCarriagesCells) {
        AddLockedCell(cell);
    }
    const Ref<CellModel> target = NextTrack(GetTrainHeadCell());
    if (!TrackCanRoll(target)) {
        ticketCount = 0;
        return false;
    }
    AddLockedCell(target);

    // Whatever stood in the way is handed back along the train.
    Ref<CellModel> ahead = target;
    // Goes from head to tail, so each carriage moves into the cell just vacated. With carriages on
    // 2, 1 and 0 and a piece on 3, the piece passes to 2, then 1, and ends on 0.
    for (const Ref<CellModel>& cell : trainCarriagesCells) {
        Engine::Instance()->SwapCell(cell, ahead, true, true);
        ahead = cell;
    }
    // Shifts the cells by one to match trainCarriages, whose order does not change.
    trainCarriagesCells.push_front(target);
    trainCarriagesCells.pop_back();
    --ticketCount;
    return true;
}

void ToyTrainModel::AddLockedCell(const Ref<CellModel>& cell) {
    // A cell takes one pair of lockers however often it is added, which matches the single removal
    // in ClearLockedCells.
    if (cell && engine::AddUnique(m_lockedCells, cell)) {
        cell->AddOneDropLocker();
        cell->AddOneRecieveLocker();
    }
}

void ToyTrainModel::ClearLockedCells() {
    // The list is emptied before the loop, so a second call releases nothing twice.
    for (const Ref<CellModel>& cell : std::exchange(m_lockedCells, {})) {
        cell->RemoveOneRecieveLocker();
        cell->RemoveOneDropLocker();
        cell->Mode = cell->HasElement() ? CellReceiveMode::Forbidden : CellReceiveMode::Allowable;
    }
}

} // namespace match3
