#pragma once

#include <deque>
#include <vector>

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class ElementModel;
class GridModel;

// The road of a board and the toy train on it, which moves one cell for each ticket.
class ToyTrainModel : public engine::SharedObject {
public:
    explicit ToyTrainModel(const GridModel& grid);

    std::deque<Ref<CellModel>> trainTracks;          // From the start to the station.
    std::deque<Shared<ElementModel>> trainCarriages; // Head first.
    std::deque<Ref<CellModel>> trainCarriagesCells;  // Head first.
    int ticketCount = 0;
    bool win = false; // The head has met the station.
    bool collected = false;

    bool IsActive() const { return !trainTracks.empty() && !trainCarriages.empty() && !collected; }
    Shared<ElementModel> GetTrainHead() const;
    Ref<CellModel> GetTrainHeadCell() const;
    Ref<CellModel> NextTrack(const Ref<CellModel>& track) const { return TrackFrom(track, 1); }
    Ref<CellModel> PreTrack(const Ref<CellModel>& track) const { return TrackFrom(track, -1); }

    // Whether the head may move into the cell now. Meeting the station sets `win`.
    bool TrackCanRoll(const Ref<CellModel>& cell);
    // Uses one ticket. A train that cannot move loses all of them.
    bool MoveTrainFordwardOneCell();

    // Keeps pieces from falling into or out of the cell while the train moves.
    void AddLockedCell(const Ref<CellModel>& cell);
    void ClearLockedCells();

private:
    void BuildRoad(const GridModel& grid);
    void TurnStation();
    void BuildTrain();
    Ref<CellModel> TrackFrom(const Ref<CellModel>& track, int offset) const;

    std::vector<Ref<CellModel>> m_lockedCells;
};

} // namespace match3
