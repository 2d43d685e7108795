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
//
// The search may take longer than a frame: `Advance` works for a slice of time and comes back, and the next call goes
// on where it stopped, so that the game can spread it over frames. The board must stay as it is meanwhile.
class ShuffleSearch {
public:
    static constexpr int MAX_SHUFFLE_MATCH_CHECK = 4;

    using Clock = std::chrono::steady_clock;
    // The search time that a deal may take, however many frames it is spread over. Long enough for every board that
    // has a deal, of all that were tried; a board without one may take it all.
    static constexpr Clock::duration kBudget = std::chrono::milliseconds(1000);
    // Where runs must repeat exactly, as in tests and play scripts, time is kept by counting choices, each taken as
    // this long, in place of the clock: both the budget and the slices.
    static constexpr Clock::duration kTimePerChoice = std::chrono::microseconds(2);
    static inline bool timeByChoices = false;

    explicit ShuffleSearch(const GridModel& grid, Clock::duration budget = kBudget);

    // Searches for about `slice`, and tells whether the search has ended. When it has found a deal, the board holds it.
    bool Advance(Clock::duration slice);
    // Searches to the end at once.
    std::vector<Ref<CellModel>> Run();
    bool IsDone() const { return m_done; }
    // The cells that took part; none when no deal was found within the budget, which only the search beyond the first
    // allowances of choices keeps to.
    std::vector<Ref<CellModel>> Dealt() const;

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

    // One choice point of the search: a deal and the ways on from it that are still to be tried. A planting step
    // goes through its best candidates, their units and each unit's colours; a filling step through the colours of
    // one cell.
    struct ChoicePoint {
        bool isFilling = false;
        Deal deal;
        int planted = 0;
        std::vector<int> candidates;
        std::vector<int> best;
        size_t bestAt = 0;
        size_t unitAt = 0;
        std::vector<int> others; // The candidates but the base being tried.
        std::optional<Planting> planting;
        int cell = -1; // The cell being filled.
        std::vector<ElementColor> colors;
        size_t colorAt = 0;
    };
    enum class Outcome { Going, Dealt, Failed };

    std::optional<Planting> FindPlanting(const Deal& deal, int base, const MatchUnitFormInfo& unit) const;
    std::vector<int> GetMaxAvaibleCellInfos(const Deal& deal, const std::vector<int>& candidates) const;
    bool TryPlant(Deal& deal, const Planting& planting, ElementColor color) const;
    Outcome ChooseAvailbeFormUnit(Deal deal, std::vector<int> candidates, int planted);
    Outcome UnmatchCellsIntoGrid(Deal deal);
    bool NextPlanting(ChoicePoint& step) const;
    void TakeChoice();
    void BeginAttempt();
    void Finish(bool dealt);
    void Apply(const Deal& deal) const;
    bool OutOfTime();
    bool SliceIsOver();

    const GridModel& m_grid;
    const GridRange m_range;
    std::vector<MatchCellInfo> m_cells;
    std::vector<int> m_shuffled;      // The positions that take part.
    std::vector<ElementColor> m_keys; // Their colours, in the order they were met.
    std::vector<int> m_candidates;    // The positions with form units.
    Deal m_start;
    std::vector<ChoicePoint> m_steps; // The choices of the attempt under way, the latest last.
    bool m_done = false;
    bool m_dealt = false;

    // The passes and attempts: each pass allows more choices than the one before; within a pass, the attempts plant
    // fewer units each.
    int m_pass = -1;
    int m_maxUnits = 0;

    const Clock::duration m_budget;
    Clock::duration m_spent{}; // Search time, in the slices before this one.
    Clock::time_point m_sliceBegan;
    Clock::duration m_slice{};
    int64_t m_sliceChoices = 0;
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
