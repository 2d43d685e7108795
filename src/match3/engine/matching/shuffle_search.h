#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <optional>
#include <vector>

#include "core/wq/direction.h"
#include "engine/prelude.h"
#include "engine/values/random.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;
class GridModel;

// Deals the plain jellies of a board anew, so that there is no match and at least one move. It plants up to four
// ready-made moves, the form units, and fills the rest by backtracking; after every choice it strikes out the colours
// that other cells may no longer take. It works on colours alone, and touches the board only once it has a deal.
class ShuffleSearch {
public:
    static constexpr int MAX_SHUFFLE_MATCH_CHECK = 4;

    using Clock = std::chrono::steady_clock;
    // Long enough for nearly every board that has a deal, of all that were tried; a board without one may take it all.
    static constexpr Clock::duration kBudget = std::chrono::milliseconds(250);
    // Where runs must repeat exactly, as in tests and play scripts, the budget is kept by counting choices, each taken
    // as this long, in place of the clock.
    static constexpr Clock::duration kTimePerChoice = std::chrono::microseconds(2);
    static inline bool timeByChoices = false;

    explicit ShuffleSearch(const GridModel& grid);

    // The cells that took part; none when no deal was found within `budget`, which only the search beyond the first
    // allowances of choices keeps to.
    std::vector<Ref<CellModel>> Run(Clock::duration budget = kBudget);

private:
    using Colors = std::bitset<kColorValueCount>;

    // A move around a base cell: the partner's piece is swapped in, and lines up with the two other side cells.
    struct MatchUnitFormInfo {
        GridPosition partner;
        std::array<GridPosition, 3> sideCells;
        GridPosition beyond = GridPosition::invalid; // Where the colour would make the line a match already.
    };

    // What never changes about a position.
    struct MatchCellInfo {
        GridPosition pos;
        Ref<CellModel> cell; // Empty unless its piece can match or be swapped.
        bool isMatchable = false;
        std::vector<MatchUnitFormInfo> matchUnitFormInfos;
    };

    // What the search knows of a position.
    struct ShuffleInfo {
        bool isFixed = true; // It keeps its piece, or has been given a colour.
        ElementColor color = ElementColor::None;
        Colors availyableKey;
    };

    // All that a choice changes. A choice is tried on a copy.
    struct Deal {
        std::vector<ShuffleInfo> infos;
        std::array<int, kColorValueCount> pool{}; // Pieces not yet placed, by colour.
        std::vector<int> checkCells;              // Positions still to fill, by index.
    };

    // How a unit can be planted now.
    struct Planting {
        std::vector<int> freeCells;
        Colors keys;
    };

    int IndexOf(GridPosition pos) const;
    bool IsInSegment(GridPosition pos) const;
    void Collect();
    void FindFormUnits(MatchCellInfo& base) const;
    bool CanSwap(const MatchCellInfo& base, GridPosition partner) const;

    ElementColor MatchColorAt(const Deal& deal, GridPosition pos) const;
    bool UpdateBanElements(Deal& deal, int index) const;
    void PinForcedCells(Deal& deal) const;
    bool UpdateListBanElements(Deal& deal) const;
    bool PoolFits(const Deal& deal) const;
    std::array<int, kColorValueCount> RoomFor(const Deal& deal) const;
    std::vector<ElementColor> TightestFirst(const Deal& deal, Colors keys) const;
    int MostConstrained(const Deal& deal);
    static void Place(Deal& deal, int index, ElementColor color);
    std::vector<ElementColor> OrderKeyList(const Deal& deal, Colors keys) const;

    std::optional<Planting> FindPlanting(const Deal& deal, int base, const MatchUnitFormInfo& unit) const;
    std::vector<int> GetMaxAvaibleCellInfos(const Deal& deal, const std::vector<int>& candidates) const;
    bool TryPlant(Deal& deal, const Planting& planting, ElementColor color) const;
    bool ChooseAvailbeFormUnit(const Deal& deal, const std::vector<int>& candidates, int planted, int maxUnits);
    bool UnmatchCellsIntoGrid(const Deal& deal);
    void Apply(const Deal& deal) const;
    bool OutOfTime();

    const GridModel& m_grid;
    const GridRange m_range;
    std::vector<MatchCellInfo> m_cells;
    std::vector<int> m_shuffled;      // The positions that take part.
    std::vector<ElementColor> m_keys; // Their colours, in the order they were met.
    Deal m_start;
    Deal m_result;
    Clock::time_point m_deadline;
    Clock::duration m_budget{};
    int64_t m_timedChoices = 0;
    bool m_timed = false;
    bool m_outOfTime = false;
    int64_t m_choicesLeft = 0;
    int64_t m_choicesPerFill = 0;
    int64_t m_fillChoicesLeft = 0;
    bool m_cutShort = false;    // An attempt or a fill ran out of choices in this pass.
    bool m_fewestFirst = false; // The fill takes the most constrained cell first.
    engine::Random m_chance;    // Its own, so that the game's chance is untouched.
};

} // namespace match3
