/*
 * Works out which swaps are possible and carries them out. Both searches offer neighbouring cells
 * to `TrySwapping`, which judges most plain pairs by exchanging the pieces on the real board,
 * looking for matches and exchanging them back. The `SwapablePair` it returns carries the cells
 * and the matches found, and `DoSwapping` later uses these without searching again. From there the
 * swap type alone chooses how the pieces are eliminated.
 */
#include "core/wq/model_binder.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/matcher.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/engine/running.h"
#include "match3/level/level_log.h"
#include "match3/level/level_model.h"
#include "match3/model/generate/generate_conditions.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

// Types not listed here become a pair straight away, without a search for matches.
bool NeedsTrialSwap(SwapType type) {
    using enum SwapType;
    return type == Normal || type == Square_Normal || type == Striped_Normal || type == BigBomb_Normal ||
           type == Plane_Normal || type == Color;
}

// The swaps of one cell with its neighbours above and to the right.
std::vector<Shared<SwapablePair>> SwapsFrom(Engine& rules, const GridModel& grid, const GridRange& range,
                                            GridPosition pos) {
    std::vector<Shared<SwapablePair>> pairs;
    const Ref<CellModel> cell = grid.GetCellAt(pos);
    if (!cell || !cell->IsSwappable()) {
        return pairs;
    }
    // Two directions are enough: the pair (2,3)-(2,4) is tried from (2,3) only, so a scan of a
    // whole range tries each pair once. A pair that crosses the edge of the range is left out.
    for (const Vector2& direction : {kStepUp, kStepRight}) {
        const GridPosition other = Step(pos, direction);
        if (const auto pair = range.Contains(other) ? rules.TrySwapping(cell, grid.GetCellAt(other), false) : nullptr) {
            pairs.push_back(pair);
        }
    }
    return pairs;
}

} // namespace

// Returns null when the swap is not allowed. The board is the same before and after the call,
// whatever the result.
Shared<SwapablePair> Engine::TrySwapping(const Cell& activeCell, const Cell& passiveCell, bool isPlayerOperation) {
    const SwapType type = SwapablePair::GetSwapType(activeCell, passiveCell);
    if (type == SwapType::None || Grid->IsBorderBlock(activeCell, passiveCell)) {
        return nullptr;
    }
    if (!NeedsTrialSwap(type)) {
        return MakeShared<SwapablePair>(type, activeCell, passiveCell);
    }

    const Matcher::Locks locks = isPlayerOperation ? Matcher::Locks::Player : Matcher::Locks::Ignored;
    // From here to the second `SwapCell` the board holds the exchanged pieces, so nothing in
    // between may return early.
    SwapCell(activeCell, passiveCell, true, true);
    // The active piece now lies in the passive cell, so its match is looked up there, and the
    // other way round below. Each cell's own position is passed as the target, so a special piece
    // forms where the swapped piece landed if that cell can hold it.
    const auto activeMatch = m_matcher->GetMatchAt(*Grid, passiveCell, passiveCell->Pos(), locks);
    const auto passiveMatch = m_matcher->GetMatchAt(*Grid, activeCell, activeCell->Pos(), locks);
    SwapCell(activeCell, passiveCell, true, true);

    // When only the passive piece matches, the roles are exchanged, so that the pair's active side
    // is the one with a match.
    if (!activeMatch && passiveMatch) {
        return MakeShared<SwapablePair>(type, passiveCell, activeCell, passiveMatch);
    }
    // Two normal pieces need a match to swap. The other trial types stay valid without one, and
    // then both matches of the pair are null.
    if (!activeMatch && type == SwapType::Normal) {
        return nullptr;
    }
    return MakeShared<SwapablePair>(type, activeCell, passiveCell, activeMatch, passiveMatch);
}

void Engine::DoSwapping(const Shared<SwapablePair>& pair) {
    Round.isSwapDoneThisRound = true;
    // Must come before `SwapCell`: `activeMatchInfo` belongs to the piece that still lies in
    // `activeCell`, and after the exchange the pieces and their matches would be paired crosswise.
    if (CheckIfSwapFailedOperation(*pair)) {
        ++Running::Log().failedOperation;
    }
    Unsettle();
    SwapCell(pair->activeCell, pair->passiveCell, true, true);
    EliminateSwap(*pair);
}

// A statistic: whether the swap neither uses nor makes a bomb, nor collects for a goal.
bool Engine::CheckIfSwapFailedOperation(const SwapablePair& pair) const {
    if (pair.activeCell->HasElement(ElementType::Bomb) || pair.passiveCell->HasElement(ElementType::Bomb)) {
        return false;
    }
    const auto isUseful = [this](const Shared<MatchInfo>& match, const Piece& piece) {
        if (!match) {
            return false;
        }
        // Target indexes start at 0, so 0 counts as a goal and only a negative result means that
        // the piece is not wanted.
        return (match->complex && match->complex->IsBomb()) ||
               (piece && m_level->GetTargetIndexByItem(ItemType::Element, ToInt(piece->Type), piece->Color()) >= 0);
    };
    return !isUseful(pair.activeMatchInfo, pair.activeCell->Element) &&
           !isUseful(pair.passiveMatchInfo, pair.passiveCell->Element);
}

namespace {

// The refill rules that wait for the player to clear a piece watch what the swap's own matches touch.
void AnnounceSwapMatches(const SwapablePair& pair) {
    std::vector<GenerateConditionElim::Cells> matches;
    for (const Shared<MatchInfo>& match : pair.Matches()) {
        matches.push_back(match->matchCells);
    }
    // A swap that made no match, such as one of two special pieces, announces nothing.
    if (!matches.empty()) {
        ModelBinder::OnPropChanged(GenerateConditionElim::ON_SWITCH_MATCH, std::move(matches));
    }
}

} // namespace

void Engine::EliminateSwap(const SwapablePair& pair) {
    using enum SwapType;
    // Announced first, while the pieces of the matches have not yet been eliminated by the switch
    // below.
    AnnounceSwapMatches(pair);
    switch (pair.type) {
    case Normal: EliminateMatches(pair.Matches()); break;
    case Square_Normal:
    case Striped_Normal:
    case BigBomb_Normal:
    case Plane_Normal:
    case VertAndBomb_Normal: EliminateSpecialAndNormal(pair); break;
    case Color:
    case Color_Fish:
    case Color_Square:
    case Color_Striped:
    case Color_BigBomb:
    case VertAndBomb_Color:
    case Plane_Color: EliminateColorAndOther(pair); break;
    case Striped_Striped:
    case Square_Striped:
    case Square_Square:
    case BigBomb_Square:
    case BigBomb_Striped:
    case BigBomb_BigBomb:
    case Color_Color:
    case VertAndBomb_Square:
    case VertAndBomb_Striped:
    case VertAndBomb_VertAndBomb:
    case Plane_Plane:
    case Plane_BigBomb:
    case Plane_Striped: EliminateSpecialPair(pair); break;
    default: break; // Dye bombs and fish only change places.
    }
}

std::vector<Shared<SwapablePair>> Engine::GetAllSwapablePairs(const GridRange& range) {
    std::vector<Shared<SwapablePair>> pairs;
    // A range that reaches outside the active one gives no pairs at all; it is not cut down to
    // fit.
    if (!Grid->activeRange.Contains(range)) {
        return pairs;
    }
    for (const GridPosition& pos : range.Positions()) {
        engine::AddRange(pairs, SwapsFrom(*this, *Grid, range, pos));
    }
    // Heaviest first. The sort is stable, so pairs of equal weight stay in scan order.
    std::ranges::stable_sort(pairs, std::greater(), [](const Shared<SwapablePair>& pair) { return pair->weight; });
    return pairs;
}

Shared<SwapablePair> Engine::GetRandomSwapablePairs(const GridModel& grid, const GridRange& range) {
    // The span checks also keep the remainders below from dividing by zero.
    if (!grid.activeRange.Contains(range) || range.rowSpan < 1 || range.colSpan < 1) {
        return nullptr;
    }
    engine::Random random;
    const int firstRow = random.Next(range.rowSpan);
    const int firstCol = random.Next(range.colSpan);
    for (const GridPosition& pos : range.Positions()) {
        // Starts at a random cell and wraps round, so every cell of the range is tried once before
        // giving up. With `minRow` 2, `rowSpan` 3 and `firstRow` 2, the rows 2, 3 and 4 become 3,
        // 4 and 2.
        const GridPosition wrapped{range.minRow + (firstRow + pos.row) % range.rowSpan,
                                   range.minCol + (firstCol + pos.col) % range.colSpan};
        if (const auto pairs = SwapsFrom(*this, grid, range, wrapped); !pairs.empty()) {
            // If the cell can swap both ways, the swap upwards is taken, as `SwapsFrom` tries it
            // first.
            return pairs.front();
        }
    }
    return nullptr;
}

// The random start affects only which swap is found first, not whether one is found.
bool Engine::CheckSwappable() {
    return static_cast<bool>(GetRandomSwapablePairs(*Grid, Grid->activeRange));
}

Engine::Cells Engine::Shuffle() {
    return OnShuffled(Matcher::Shuffle(*Grid));
}

Engine::Cells Engine::OnShuffled(Cells cells) {
    // An empty list means that no new deal was found and the board is unchanged, so the position
    // weights still hold.
    if (!cells.empty()) {
        Grid->InitPosWeights();
    }
    return cells;
}

} // namespace match3
