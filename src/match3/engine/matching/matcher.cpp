/*
 * Finds matches, either through one cell or over a whole range. For one cell, the runs and squares
 * through it are collected, merged into a single list of cells, and then judged for the special
 * piece they form and its place. For a range, `CascadeScan` first ranks the cells by weight, and
 * the search through one cell is repeated in that order. `m_claimedCells` links these repeats:
 * cells taken by an earlier match are closed to later ones. Outside such a scan it is empty, so
 * single searches are not affected by it.
 */
#include "match3/engine/matching/matcher.h"

#include "match3/engine/engine.h"
#include "match3/engine/matching/shuffle_search.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

using Cell = Matcher::Cell;
using Cells = Matcher::Cells;

constexpr int kSquareCellCount = 4;
// Less than the shortest run, which adds 3, so a cell that lies only in a square ranks behind the
// cells of any run.
constexpr int kSquareWeight = 2;
constexpr int kCrossPattern = ToInt(MatchType::Horizontal) | ToInt(MatchType::Vertical);

// What a cascade scan has found through one cell.
struct CellMatchInfo {
    GridPosition pos;
    int hMatchCount = 0;
    int vMatchCount = 0;
    int fMatchCount = 0;

    int MatchWeight() const { return hMatchCount + vMatchCount + fMatchCount; }
};

// Weighs every cell of a range by the lines and squares that it lies in.
class CascadeScan {
public:
    CascadeScan(const GridModel& grid, const GridRange& range) : m_grid(grid), m_range(range) {
        // `At` computes an index from the position, so it relies on this list having one entry per
        // cell, row by row.
        for (const GridPosition& pos : range.Positions()) {
            m_infos.push_back({pos});
        }
    }

    // The cells that lie in any, the heaviest first.
    std::vector<CellMatchInfo> Run() {
        for (const CellMatchInfo& info : m_infos) {
            const Cell cell = m_grid.GetActiveCellAt(info.pos);
            if (cell && Passes(info.pos, cell->ShowedColor())) {
                Visit(info, cell->ShowedColor());
            }
        }
        // From here on `At` would find the wrong entries, so `Run` can be called only once per
        // scan.
        std::erase_if(m_infos, [](const CellMatchInfo& info) { return info.MatchWeight() == 0; });
        std::ranges::stable_sort(m_infos, std::greater(), &CellMatchInfo::MatchWeight);
        return m_infos;
    }

private:
    // `info` is an entry of `m_infos`, so the marks made here through `At` can change it while it
    // is being read. That does no harm to the reference, as the list keeps its size during the
    // scan.
    void Visit(const CellMatchInfo& info, ElementColor color) {
        const int h = MarkRun(info, color, kStepRight, &CellMatchInfo::hMatchCount);
        const int v = MarkRun(info, color, kStepUp, &CellMatchInfo::vMatchCount);
        // `h` and `v` are also 0 when the cell lies in a run that was marked from an earlier cell.
        // A cell already in a square starts no second one.
        if (info.fMatchCount != 0 || !Matcher::CanMatchFourSquare((h > 0 ? 1 : 0) + (v > 0 ? 2 : 0), h, v)) {
            return;
        }
        const auto square = GridRange::Get(info.pos.row, info.pos.col, GridSize::foursquare).Positions();
        if (std::ranges::all_of(square, [&](GridPosition pos) { return Passes(pos, color); })) {
            for (const GridPosition& pos : square) {
                // Assigned, not added, so a cell in two squares still gets 2.
                At(pos).fMatchCount = kSquareWeight;
            }
        }
    }

    // Gives the length of the run that starts here, or 0.
    int MarkRun(const CellMatchInfo& start, ElementColor color, Vector2 direction, int CellMatchInfo::* count) {
        // A cell that was marked as part of an earlier run does not start another one in the same
        // direction.
        if (start.*count != 0) {
            return 0;
        }
        std::vector<GridPosition> run{start.pos};
        // Stops at five. Of seven like cells in a line the first five are marked with 5; the sixth
        // then starts a run of two, which is too short and stays unmarked.
        while (run.size() < Matcher::MAX_MATCH_COUNT && Passes(Step(run.back(), direction), color)) {
            run.push_back(Step(run.back(), direction));
        }
        if (run.size() < Matcher::MIN_MATCH_COUNT) {
            return 0;
        }
        for (const GridPosition& pos : run) {
            At(pos).*count = engine::CountOf(run);
        }
        return engine::CountOf(run);
    }

    // The range is checked first, so a position that passes can also be given to `At`.
    bool Passes(GridPosition pos, ElementColor color) const {
        const Cell cell = m_range.Contains(pos) ? m_grid.GetActiveCellAt(pos) : nullptr;
        return cell && cell->ShowedColor() == color && cell->CanMatch(color) && !cell->IsSwapingCell();
    }

    CellMatchInfo& At(GridPosition pos) {
        // With `minRow` 2, `minCol` 1 and `colSpan` 4, the position (3,2) has the index (3 - 2) *
        // 4 + 2 - 1 = 5.
        return m_infos.at((pos.row - m_range.minRow) * m_range.colSpan + pos.col - m_range.minCol);
    }

    const GridModel& m_grid;
    const GridRange m_range;
    std::vector<CellMatchInfo> m_infos;
};

// Counts the cells of the first model of this type, not the models: two squares give 4.
int CountOfType(const std::vector<MatchModel>& models, MatchType type) {
    const auto found = std::ranges::find(models, type, &MatchModel::type);
    return found == models.end() ? 0 : found->count();
}

// The place along one axis of a range: its upstream end, or anywhere but its last place when gravity runs across.
int ChoosePlace(int lowest, int span, float gravity) {
    if (span < 2 || gravity > 0) {
        return lowest;
    }
    // With `lowest` 2 and `span` 3, a negative gravity gives 4, and none gives 2 or 3.
    return lowest + (gravity < 0 ? span - 1 : engine::Random::Range(0, span - 1));
}

} // namespace

// The cell must not be null; both callers check that first.
bool Matcher::IsCellValidForMatch(const Cell& cell) const {
    return cell->IsAvailable() && cell->IsElimByMatch() && !engine::Contains(m_claimedCells, cell);
}

bool Matcher::IsRunMember(const Cell& cell, ElementColor color, Locks locks) const {
    // Null is allowed, as a step may lead off the board. Cells without a colour never match one
    // another.
    if (!cell || color == ElementColor::None || cell->ShowedColor() != color || !IsCellValidForMatch(cell)) {
        return false;
    }
    if (locks == Locks::Player) {
        return !cell->IsCellLockedPlayerSwapThisFrame();
    }
    // The engine's own search is the strictest: it also refuses cells in the middle of a swap.
    return locks == Locks::Ignored || (!cell->IsSwapingCell() && !cell->IsCellLockedToEngineThisFrame());
}

// A line of four or more, or a crossing of two lines, forms its own piece, so squares are not
// looked for beside it.
bool Matcher::CanMatchFourSquare(int patternId, int hCount, int vCount) {
    return GameConfig::MATCH_FOURSQUARE && patternId != kCrossPattern && hCount < SPECIAL_MATCH_COUNT &&
           vCount < SPECIAL_MATCH_COUNT;
}

bool Matcher::CanMatchDyeBomb() {
    return GameConfig::MATCH_DYE_BOMB;
}

Cells Matcher::GetMatchCellsAt(const GridModel& grid, const Cell& cell, ElementColor color, MatchType type,
                               Locks locks) const {
    const Vector2 forward = type == MatchType::Horizontal ? kStepRight : kStepUp;
    Cells run{cell};
    const auto grow = [&](bool atFront) {
        const GridPosition end = (atFront ? run.front() : run.back())->Pos();
        const Cell next = grid.GetActiveCellAt(Step(end, atFront ? -forward : forward));
        if (run.size() < MAX_MATCH_COUNT && IsRunMember(next, color, locks)) {
            run.insert(atFront ? run.begin() : run.end(), next);
        }
    };
    // Grows one cell at each end per round, until a round adds nothing. In a like row over columns
    // 0 to 6, starting at 3 gives 1 to 5, and starting at 0 gives 0 to 4. Adding at the matching
    // end keeps the cells in order, as `MatchModel::range` needs.
    for (size_t before = 0; before != run.size();) {
        before = run.size();
        grow(true);
        grow(false);
    }
    // Pairs are returned too, although they are no match: `GetMatchModelAt` needs them to
    // recognise a square.
    return run.size() > 1 ? run : Cells();
}

std::vector<MatchModel> Matcher::GetMatchModelAt(const GridModel& grid, const Cell& cell, Locks locks) const {
    if (!cell || !IsCellValidForMatch(cell)) {
        return {};
    }
    const ElementColor color = cell->ShowedColor();
    const Cells row = GetMatchCellsAt(grid, cell, color, MatchType::Horizontal, locks);
    const Cells column = GetMatchCellsAt(grid, cell, color, MatchType::Vertical, locks);
    const int h = engine::CountOf(row);
    const int v = engine::CountOf(column);

    // A run of five stands alone; where two of them cross, the row wins.
    std::vector<MatchModel> models;
    int patternId = 0;
    // A row of three across a column of five is dropped and leaves only the column; a row of three
    // across a column of four keeps both.
    if (h >= MIN_MATCH_COUNT && (v < MAX_MATCH_COUNT || h == MAX_MATCH_COUNT)) {
        models.push_back({MatchType::Horizontal, color, row});
        patternId |= ToInt(MatchType::Horizontal);
    }
    if (v >= MIN_MATCH_COUNT && h < MAX_MATCH_COUNT) {
        models.push_back({MatchType::Vertical, color, column});
        patternId |= ToInt(MatchType::Vertical);
    }
    // In a square each cell has a like neighbour both in its row and in its column, so without
    // either there is nothing to look for.
    if (h == 0 || v == 0 || !CanMatchFourSquare(patternId, h, v)) {
        return models;
    }
    for (const Vector2& diagonal : Engine::DIAGONAL_DIRECTIONS) {
        Cells square = grid.CellsIn(GridRange::Get(cell->Pos(), Step(cell->Pos(), diagonal)));
        // A square counts only if all four cells are left after this.
        std::erase_if(square, [&](const Cell& c) { return !grid.IsActiveCell(c) || !IsRunMember(c, color, locks); });
        if (square.size() == kSquareCellCount) {
            models.push_back({MatchType::Foursquare, color, std::move(square)});
        }
    }
    return models;
}

Shared<MatchInfo> Matcher::GetMatchAt(const GridModel& grid, const Cell& cell, GridPosition targetPos,
                                      Locks locks) const {
    std::vector<MatchModel> models = GetMatchModelAt(grid, cell, locks);
    if (models.empty()) {
        return nullptr;
    }
    // The longest comes first, and equal ones stay in the order row, column, square. The merged
    // list therefore begins with the cells of the longest line, which `MatchCmd::MirrorBombAt`
    // relies on.
    std::ranges::stable_sort(models, std::greater(), &MatchModel::count);

    Cells cells;
    GridRange overlap = models.front().range();
    int patternId = 0; // Two squares count as one.
    for (const MatchModel& model : models) {
        // Every model contains the searched cell, so the overlap never becomes empty. It ends as
        // the part shared by all of them, which is where a piece may form if no target was given.
        overlap = overlap.intersection(model.range());
        patternId |= ToInt(model.type);
        for (const Cell& member : model.cells) {
            engine::AddUnique(cells, member);
        }
    }
    const int fCount = CountOfType(models, MatchType::Foursquare);
    // Three cells of a run and four of a square share two, which makes five.
    if (fCount > 0 && cells.size() == kSquareCellCount + 1) {
        TryFindExtraElimCellForFiveSquareMatches(grid, cells);
    }

    const auto match = MakeShared<MatchInfo>(cells);
    if (cells.size() < SPECIAL_MATCH_COUNT) {
        return match;
    }
    // Only a cascade asks for this; a swap names the cell where the moved piece landed.
    if (targetPos == GridPosition::invalid) {
        targetPos = CalculateTargetPosition(cells.front()->direction, overlap);
    }
    const GridPosition formPos = CheckPosToFormComplex(cells, targetPos);
    // No cell can hold a piece, so the match is still eliminated but forms nothing.
    if (formPos == GridPosition::invalid) {
        return match;
    }
    match->complex =
        FormComplex(patternId, CountOfType(models, MatchType::Horizontal), CountOfType(models, MatchType::Vertical),
                    fCount, engine::CountOf(cells), match->color);
    if (!match->complex) {
        // With `HOP_TYPE` 1 no match forms a piece, and it stays a plain one. Otherwise a shape of
        // four or more cells that forms nothing does not count as a match.
        return GameConfig::HOP_TYPE == 1 ? match : nullptr;
    }
    match->complex->SetPosition(formPos);
    match->complexCell = grid.GetCellAt(targetPos);
    match->complexFixedCell = grid.GetCellAt(formPos);
    return match;
}

// A run of three that overlaps a square leaves one corner of a 2 x 3 block, which joins if it has the colour.
void Matcher::TryFindExtraElimCellForFiveSquareMatches(const GridModel& grid, Cells& elimCells) const {
    const auto [lowest, highest] = std::ranges::minmax(elimCells, {}, [](const Cell& cell) { return cell->row; });
    const auto [left, right] = std::ranges::minmax(elimCells, {}, [](const Cell& cell) { return cell->col; });
    // With (2,1), (2,2), (2,3), (3,2) and (3,3), the corner (3,1) is the first one not in the
    // list. Five of the six cells are present, so no other can be missing, and the search ends
    // there whether or not it joins.
    for (const int row : {highest->row, lowest->row}) {
        for (const int col : {left->col, right->col}) {
            const Cell corner = grid.GetActiveCellAt(row, col);
            if (engine::Contains(elimCells, corner)) {
                continue;
            }
            if (corner && corner->Matchable() && corner->ShowedColor() == elimCells.front()->ShowedColor() &&
                !engine::Contains(m_claimedCells, corner)) {
                elimCells.push_back(corner);
            }
            return;
        }
    }
}

std::vector<Shared<MatchInfo>> Matcher::GetCollapseMatchInfos(const GridModel& grid, const GridRange& range) {
    std::vector<Shared<MatchInfo>> matches;
    m_claimedCells.clear();
    // The scan only sets the order. Each match is searched anew, so cells claimed meanwhile are
    // left out, and a remainder that is too short gives no match.
    for (const CellMatchInfo& info : CascadeScan(grid, range).Run()) {
        if (const auto match = GetMatchAt(grid, grid.GetCellAt(info.pos), GridPosition::invalid, Locks::Engine)) {
            engine::AddRange(m_claimedCells, match->matchCells);
            matches.push_back(match);
        }
    }
    // Without this, later calls of `GetMatchAt` on this matcher would still refuse these cells.
    m_claimedCells.clear();
    return matches;
}

// Vertical gravity chooses the row and horizontal gravity the column. For rows 2 to 4 in column 3
// and gravity (0, -1) the result is (4,3).
GridPosition Matcher::CalculateTargetPosition(Vector2 gravity, const GridRange& range) {
    return {ChoosePlace(range.minRow, range.rowSpan, gravity.y), ChoosePlace(range.minCol, range.colSpan, gravity.x)};
}

GridPosition Matcher::CheckPosToFormComplex(const Cells& elimCells, GridPosition targetPos) {
    GridPosition canForm = GridPosition::invalid;
    GridPosition canFormLater = GridPosition::invalid;
    // The target wins only if it can take a piece now. Otherwise the last cell in the list that
    // can do so is taken, and a cell that can only take one later is the last resort.
    for (const Cell& cell : elimCells) {
        if (cell->CanCellFormComplex()) {
            if (cell->Pos() == targetPos) {
                return targetPos;
            }
            canForm = cell->Pos();
        } else if (cell->CanDelayFormComplex()) {
            canFormLater = cell->Pos();
        }
    }
    return canForm != GridPosition::invalid ? canForm : canFormLater;
}

Shared<ElementModel> Matcher::FormComplex(int patternId, int hCount, int vCount, int fCount, int elimateCount,
                                          ElementColor color) {
    if (GameConfig::HOP_TYPE == 1) {
        return nullptr;
    }
    const auto plainBomb = [](BombType type) { return ElementModel::CreateBomb(type, ElementColor::None); };
    const bool formsAreaBombs = GameConfig::HOP_TYPE == 0;
    // Drops the square's bit: a row with a square has the pattern 5, and 5 & 3 leaves 1, the row
    // alone.
    const int lines = patternId & kCrossPattern;
    if (lines == kCrossPattern) {
        return formsAreaBombs && elimateCount >= MAX_MATCH_COUNT ? plainBomb(BombType::BigBomb) : nullptr;
    }
    const bool isRow = lines == ToInt(MatchType::Horizontal);
    const int length = lines == 0 ? 0 : isRow ? hCount : vCount;
    if (length == SPECIAL_MATCH_COUNT) {
        // The bomb points across the run that made it.
        return plainBomb(isRow ? BombType::Vertical : BombType::Horizontal);
    }
    if (length == MAX_MATCH_COUNT) {
        // The only piece here that keeps the colour of its match; the others are created without
        // one.
        return ElementModel::CreateBomb(BombType::Color, color);
    }
    // Reached with no line or with a line of three, so only a square can still form a piece.
    if (!formsAreaBombs || fCount == 0) {
        return nullptr;
    }
    return plainBomb(GameConfig::UsePlaneReplaceSquareBomb ? BombType::Plane : BombType::Square);
}

// An empty result tells `Engine::OnShuffled` that nothing was dealt.
Cells Matcher::Shuffle(const GridModel& grid) {
    return ShuffleSearch(grid).Run();
}

} // namespace match3
