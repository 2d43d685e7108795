#pragma once

#include "match3/engine/matching/match_info.h"

namespace match3 {

class GridModel;

// Finds the matches on a board and the special pieces that they form. It changes nothing, except in `Shuffle`.
class Matcher {
public:
    using Cell = Ref<CellModel>;
    using Cells = std::vector<Cell>;

    static constexpr int MIN_MATCH_COUNT = 3;
    static constexpr int SPECIAL_MATCH_COUNT = 4;
    static constexpr int MAX_MATCH_COUNT = 5;

    // Which of a cell's passing locks keep it out of a match.
    enum class Locks { Ignored, Player, Engine };

    // The match through a cell, or none. With an invalid `targetPos` the matcher chooses where a piece forms.
    Shared<MatchInfo> GetMatchAt(const GridModel& grid, const Cell& cell, GridPosition targetPos, Locks locks) const;
    // All matches of a resting board, the heaviest first. No two share a cell.
    std::vector<Shared<MatchInfo>> GetCollapseMatchInfos(const GridModel& grid, const GridRange& range);

    // The lines and squares through a cell.
    std::vector<MatchModel> GetMatchModelAt(const GridModel& grid, const Cell& cell, Locks locks) const;
    // Up to five cells in a line, as evenly around the cell as may be. Empty when it has no like neighbour.
    Cells GetMatchCellsAt(const GridModel& grid, const Cell& cell, ElementColor color, MatchType type,
                          Locks locks) const;
    bool IsCellValidForMatch(const Cell& cell) const;
    static bool CanMatchFourSquare(int patternId, int hCount, int vCount);
    static bool CanMatchDyeBomb();

    // Forming special pieces
    static GridPosition CalculateTargetPosition(Vector2 gravity, const GridRange& range);
    // The wished position, another match cell that can hold the piece, or GridPosition::invalid.
    static GridPosition CheckPosToFormComplex(const Cells& elimCells, GridPosition targetPos);
    static Shared<ElementModel> FormComplex(int patternId, int hCount, int vCount, int fCount, int elimateCount,
                                            ElementColor color);

    // Deals the plain pieces anew so that there is no match and at least one move, and gives their cells. When it
    // finds no such deal, it gives none and leaves the board as it was.
    static Cells Shuffle(const GridModel& grid);

private:
    bool IsRunMember(const Cell& cell, ElementColor color, Locks locks) const;
    void TryFindExtraElimCellForFiveSquareMatches(const GridModel& grid, Cells& elimCells) const;

    Cells m_claimedCells; // By the earlier matches of the scan that is running.
};

} // namespace match3
