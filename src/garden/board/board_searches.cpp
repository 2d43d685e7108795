/*
 * Answers where things are and where they can go on the board: cells by index, world point, line
 * or ring, footprints of several cells, and points for objects that float off the grid. Searches
 * for a near place share one path: GetCellNear picks a centre, GatherRings collects square rings
 * around it, filters drop what doesn't qualify, and one of the rest is picked at random. The cell
 * grid and the lists of living, dead and empty cells are only read here. Two pieces of state are
 * written: the arrivals that NoteOffGridArrival keeps, so that objects placed one after another
 * see each other, and the cells that UpdateOffGridMatchLocations has filled and must clear on its
 * next call.
 */
#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/render/sprite.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"

namespace {

// Visits the border of a rectangle of indexes, clockwise from its upper left corner.
template <class Visitor>
void WalkRing(int left, int right, int bottom, int top, const Visitor& visit) {
    // Each side stops short of the corner where the next begins, so no corner is visited twice.
    // From 0 to 2 both ways the order is (0,2), (1,2), (2,2), (2,1), (2,0), (1,0), (0,0), (0,1). A
    // rectangle of a single index gets no visit at all, which is why the ring functions handle
    // radius 0 themselves.
    for (int x = left; x < right; ++x)
        visit(x, top);
    for (int y = top; y > bottom; --y)
        visit(right, y);
    for (int x = right; x > left; --x)
        visit(x, bottom);
    for (int y = bottom; y < top; ++y)
        visit(left, y);
}

// What the rings up to `lastRadius` hold: all of it, or that of the first ring that holds anything.
template <class RingAt>
auto GatherRings(int lastRadius, CellProximitySearchTypeID searchType, const RingAt& ringAt) {
    // The list type comes from the callback, so the same loop gathers cells or footprints; ringAt
    // isn't called inside decltype.
    decltype(ringAt(0)) pool;
    for (int radius = 0; radius <= lastRadius; ++radius) {
        engine::AddRange(pool, ringAt(radius));
        // Under PreferCloser a later random pick is among equals in distance. Under any other type
        // the pool runs through to lastRadius, and far places are as likely as near ones. A
        // negative lastRadius skips the loop and gives an empty pool.
        if (!pool.empty() && searchType == CellProximitySearchTypeID::PreferCloser)
            break;
    }
    return pool;
}

// Some of the box around the home's grid lies outside its wide bounds, whose lower right corner is open sky, and a save
// moves whatever stands there on to a point drawn at random, a new one each time: a point drawn there is drawn again.
// On a board whose wide bounds hold none of its points, the last one drawn stands.
constexpr int kDrawsForAPointWithinBounds = 32;

template <class Draw>
Vector2 DrawnWithinWideBounds(const Board& board, const Draw& draw) {
    Vector2 point = draw();
    // Counting starts at 1 for the draw above, so there are at most 32 draws in all, and the last
    // of them is returned without a test.
    for (int drawn = 1; drawn < kDrawsForAPointWithinBounds && !board.InWideBounds_WorldSpace({point, 0}); ++drawn)
        point = draw();
    return point;
}

// Objects that fly through or mark a place do not hold it.
bool RestsOffGrid(const DrawnObject& obj) {
    // The definition is tested first because the next two conditions read through it. An object
    // whose root hangs under a parent doesn't count either.
    return obj.Definition && !obj.Definition->KeepAtBirthPoint && !obj.Definition->IsUIKindOfObject && !obj.IsIcon &&
           !obj.IsDying() && obj.Root() && !obj.Root()->Parent();
}

// Within the cell and clear of its edges, so that the point is over that cell and no other, as the picture of the
// cell is wider than the cell.
Vector2 RandomPointWithin(const Cell& cell) {
    // The index serves as the cell's corner in grid units, so cell (3, 5) gives points from 3.25
    // to 3.75 across and from 5.25 to 5.75 up.
    constexpr float kMargin = 0.25f;
    const Vector2 corner(cell.Index());
    return Board::MapGridToWorld(corner +
                                 Vector2(Globals::Random(kMargin, 1 - kMargin), Globals::Random(kMargin, 1 - kMargin)));
}

// One of the nearest cells that pass the test, anywhere on the board.
template <class Test>
Ref<Cell> NearestCellThat(const Board& board, Vector2 nearPosition, const Test& passes) {
    // The last radius reaches the farthest edge, so no cell of the board is left out. Rings are
    // square, which makes a diagonal neighbour as near as a straight one. Without a centre the one
    // ring tried is empty. Callers test the result for null.
    const Ref<Cell> center = board.GetCellNear(nearPosition.x, nearPosition.y);
    return Globals::RandomElement(GatherRings(
        board.MaxCellCountToEdgeOfBoardFrom(center), CellProximitySearchTypeID::PreferCloser, [&](int radius) {
            Board::CellList ring = board.GetCellRing(center, radius);
            std::erase_if(ring, [&](const Ref<Cell>& cell) { return !passes(*cell); });
            return ring;
        }));
}

// The nearest cells that no object off the grid floats over, whatever stands on them.
Ref<Cell> CellNotFloatedOverNear(const Board& board, Vector2 nearPosition, const Ref<DrawnObject>& dropped) {
    // Occupied and dead cells qualify too, so this serves as the last resort when no cell meets
    // the stricter tests.
    return NearestCellThat(board, nearPosition,
                           [&](const Cell& cell) { return !board.HasOffGridObjectOver(cell.Index(), dropped); });
}

// No fog on the cell, nor on any within `reach` of it, so that an orb resting there stands clear of the clouds.
bool OpenAround(const Board& board, Vector2Int index, int reach) {
    // Without a fog map the whole board counts as open. A reach of 0 tests the cell alone and 1
    // the block of nine around it. Near an edge the block runs past the board, so FoggedAt is also
    // asked about indexes outside it.
    if (!board.m_fogMap)
        return true;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            if (board.m_fogMap->FoggedAt(index.x + dx, index.y + dy))
                return false;
        }
    }
    return true;
}

} // namespace

// Null means either an index outside the board or a hole in it, as the grid keeps a slot for a
// hole as well. The bounds test comes first because SlotOf is meant for indexes on the board.
Ref<Cell> Board::GetCell(int boardX, int boardY) const {
    return InBounds(boardX, boardY, false) ? m_cellGrid.at(SlotOf(boardX, boardY)) : nullptr;
}

// The argument types choose the overload: two ints are an index, two floats a world position.
// GetCell(2, 3) and GetCell(2.0f, 3.0f) can therefore name different cells.
Ref<Cell> Board::GetCell(float worldX, float worldY) const {
    const Vector2Int index = IndexAt({worldX, worldY});
    return GetCell(index.x, index.y);
}

// Prefers the cell under the point and scans the whole grid only if that one is missing or fogged.
// When the scan finds no cell free of fog, the first lookup stands, so the result can be a fogged
// cell or null. Of cells equally far away, the first in grid order wins.
Ref<Cell> Board::GetCellNear(float nearWorldX, float nearWorldY) const {
    Ref<Cell> nearest = GetCell(nearWorldX, nearWorldY);
    if (nearest && !nearest->Fogged())
        return nearest;

    float shortest = std::numeric_limits<float>::infinity();
    for (const Ref<Cell>& cell : m_cellGrid) {
        if (!cell)
            continue;
        const float distance = engine::Distance(cell->Center(), Vector2(nearWorldX, nearWorldY));
        if (distance < shortest && !cell->Fogged()) {
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}

// The start counts as part of the line, and holes are stepped over until the line leaves the
// board. A step of zero is refused because over a hole it would never get anywhere and the loop
// would not end.
Ref<Cell> Board::GetFirstCellInLine(int startXIndex, int startYIndex, int xDelta, int yDelta) const {
    if ((xDelta == 0 && yDelta == 0) || std::abs(xDelta + yDelta) >= 2)
        return nullptr;
    for (int x = startXIndex, y = startYIndex; InBounds(x, y, false); x += xDelta, y += yDelta) {
        if (Ref<Cell> cell = GetCell(x, y))
            return cell;
    }
    return nullptr;
}

// Offsets are taken off first, so x and y count from the board's own corner. On a board of 10 by
// 8, column 3 and row 6 give max(3, 7, 6, 2) = 7. Towards the far sides this is one more than the
// distance to the last cell, which costs a search one ring beyond the edge.
int Board::MaxCellCountToEdgeOfBoardFrom(const Ref<Cell>& start) const {
    if (!start)
        return 0;
    const int x = start->XIndex() - xCellOffset;
    const int y = start->YIndex() - yCellOffset;
    return std::max({x, m_widthInCells - x, y, m_heightInCells - y});
}

Ref<Cell> Board::GetRandomEmptyCell() const {
    return Globals::RandomElement(EmptyCells);
}

Ref<Cell> Board::GetRandomEmptyLivingCell() const {
    return Globals::RandomElement(EmptyLivingCells);
}

// The preference is not a promise: with no empty living cell the pick may be occupied, and with no
// living cell at all it comes from AllCells.
Ref<Cell> Board::GetRandomLivingCell(bool preferEmpty) const {
    if (preferEmpty && !EmptyLivingCells.empty())
        return GetRandomEmptyLivingCell();
    return Globals::RandomElement(LivingCells.empty() ? AllCells : LivingCells);
}

Vector2 Board::GetRandomPointOnInternalGridJoint() const {
    return DrawnWithinWideBounds(*this, [&] {
        // On a board one cell wide, m_widthInCells - 1 is 0; the max keeps the upper limit from
        // falling below the lower one.
        const int x = xCellOffset + Globals::RandomInt(1, std::max(1, m_widthInCells - 1));
        const int y = yCellOffset + Globals::RandomInt(1, std::max(1, m_heightInCells - 1));
        // Whole numbers in grid units are the corners where cells meet, not their centres.
        return MapGridToWorld(Vector2(x, y));
    });
}

Vector2 Board::GetRandomPointInBounds() const {
    return DrawnWithinWideBounds(*this, [&] {
        // x has a statement of its own so that it is drawn before y; the order in which
        // constructor arguments are evaluated is not fixed.
        const float x = Globals::Random(m_bounds.Min().x, m_bounds.Max().x);
        return Vector2(x, Globals::Random(m_bounds.Min().y, m_bounds.Max().y));
    });
}

// A radius below 1 gives the centre itself, since WalkRing would visit nothing. Radius 2 walks the
// border of a block of five by five, 16 indexes, less those that fail the bounds test.
// RemoveOccupiedCells and the other filters dereference entries without a null test, so that test
// must let no hole through.
Board::CellList Board::GetCellRing(const Ref<Cell>& center, int radius) const {
    if (!center)
        return {};
    if (radius < 1)
        return {center};
    CellList ring;
    const Vector2Int at = center->Index();
    WalkRing(at.x - radius, at.x + radius, at.y - radius, at.y + radius, [&](int x, int y) {
        if (InBounds(x, y, true))
            ring.push_back(GetCell(x, y));
    });
    return ring;
}

Board::CellList Board::GetOutterCellRing() const {
    const int left = xCellOffset;
    const int right = xCellOffset + m_widthInCells - 1;
    const int bottom = yCellOffset;
    const int top = yCellOffset + m_heightInCells - 1;

    CellList ring;
    // Where the border has a hole, the look goes inward to the first cell behind it. The top side
    // skips the search for repeats because each of its starts looks down a column of its own, so
    // no two can meet the same cell.
    const auto lookInward = [&](Vector2Int start, Vector2Int step, bool mayRepeat) {
        const Ref<Cell> cell = GetFirstCellInLine(start.x, start.y, step.x, step.y);
        if (cell && (mayRepeat || cell->Index() == start || !engine::Contains(ring, cell)))
            ring.push_back(cell);
    };
    for (int x = left; x < right; ++x)
        lookInward({x, top}, {0, -1}, true);
    for (int y = top; y > bottom; --y)
        lookInward({right, y}, {-1, 0}, false);
    for (int x = right; x > left; --x)
        lookInward({x, bottom}, {0, 1}, false);
    for (int y = bottom; y < top; ++y)
        lookInward({left, y}, {1, 0}, false);
    return ring;
}

void Board::RemoveOccupiedCells(CellList& cells) {
    std::erase_if(cells, [](const Ref<Cell>& cell) { return cell->Occupied(); });
}

void Board::RemoveDeadCells(CellList& cells) {
    std::erase_if(cells, [](const Ref<Cell>& cell) { return static_cast<bool>(cell->DeathComponent()); });
}

// Both lists are needed: an arrival may not have joined OffGridObjects yet and would otherwise be
// overlooked. `besides` keeps an object from blocking its own place. Distance is counted per axis,
// so with a reach of 1 an object over (4, 6) counts against (5, 5).
bool Board::HasOffGridObjectOver(Vector2Int index, const Ref<DrawnObject>& besides, int reach) const {
    const auto isOver = [&](const Ref<DrawnObject>& obj) {
        if (!obj || obj == besides || !RestsOffGrid(*obj))
            return false;
        const Vector2Int over = IndexAt(obj->OffGridRestingPoint());
        return std::abs(over.x - index.x) <= reach && std::abs(over.y - index.y) <= reach;
    };
    return std::ranges::any_of(DrawnObject::OffGridObjects, isOver) || std::ranges::any_of(m_offGridArrivals, isOver);
}

// Entries that are gone or have since joined OffGridObjects are dropped first, so the list holds
// only those still on their way. A null obj does that pruning and no more, and noting the same
// object again adds nothing.
void Board::NoteOffGridArrival(const Ref<DrawnObject>& obj) {
    std::erase_if(m_offGridArrivals, [](const Ref<DrawnObject>& arrival) {
        return !arrival || engine::Contains(DrawnObject::OffGridObjects, arrival);
    });
    if (obj && !engine::Contains(DrawnObject::OffGridObjects, obj) && !engine::Contains(m_offGridArrivals, obj))
        m_offGridArrivals.push_back(obj);
}

Ref<Cell> Board::GetEmptyCellNear(Vector2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                                  bool allowDeadCells, const Ref<DrawnObject>& dropped) const {
    const Ref<Cell> center = GetCellNear(nearPosition.x, nearPosition.y);
    // A negative radius stands for the whole board.
    const int lastRadius = searchCellRadius < 0 ? MaxCellCountToEdgeOfBoardFrom(center) : searchCellRadius;
    const auto search = [&](bool leaveOutFloatedOver) {
        return Globals::RandomElement(GatherRings(lastRadius, searchType, [&](int radius) {
            CellList ring = GetCellRing(center, radius);
            RemoveOccupiedCells(ring);
            if (!allowDeadCells)
                RemoveDeadCells(ring);
            if (leaveOutFloatedOver)
                std::erase_if(ring,
                              [&](const Ref<Cell>& cell) { return HasOffGridObjectOver(cell->Index(), dropped); });
            return ring;
        }));
    };
    // Cells under a floating object are tried only after all rings have failed without them. If
    // the free cell at radius 1 is floated over and the one at radius 3 is clear, PreferCloser
    // takes the one at radius 3.
    const Ref<Cell> untaken = search(true);
    return untaken ? untaken : search(false);
}

Vector2 Board::GetEmptyWorldPointNear(Vector2 nearPosition, int searchCellRadius, CellProximitySearchTypeID searchType,
                                      bool allowDeadCells, const Ref<DrawnObject>& dropped) {
    // Noted before the search, so that the next object to be placed takes this one into account.
    // This write is why the method isn't const.
    NoteOffGridArrival(dropped);
    if (const Ref<Cell> cell = GetEmptyCellNear(nearPosition, searchCellRadius, searchType, allowDeadCells, dropped)) {
        const Rect box = cell->Renderer()->WorldBounds().Flat();
        return {Globals::Random(box.x, box.XMax()), Globals::Random(box.y, box.YMax())};
    }
    // A full board: the object floats over another, but not over one that floats there already.
    const Vector2 point =
        InWideBounds_WorldSpace({nearPosition, 0}) ? nearPosition : GetRandomPointOnInternalGridJoint();
    // A point that no object floats over is kept exactly. Otherwise the nearest cell without one
    // is used, and if there is no such cell the point stands after all.
    if (!HasOffGridObjectOver(IndexAt(point), dropped))
        return point;
    const Ref<Cell> free = CellNotFloatedOverNear(*this, point, dropped);
    return free ? RandomPointWithin(*free) : point;
}

Vector2 Board::GetFreeOffGridPointNear(Vector2 point, const Ref<DrawnObject>& dropped) {
    NoteOffGridArrival(dropped);
    const Ref<Cell> under = GetCell(point.x, point.y);
    // The point is kept to the letter if it is free. One with no cell under it passes the occupant
    // test, as there is nothing to stand on it.
    if (!HasOffGridObjectOver(IndexAt(point), dropped) && !(under && under->Occupied()) &&
        OpenAround(*this, IndexAt(point), 0))
        return point;
    // Best with a cell between them, and between them and the fog, so that their labels stay apart and the clouds
    // hide no part of them; living land before dead; never on fog.
    for (const int reach : {1, 0}) {
        // The four passes run in the order: clearance on living land, clearance on any land, no
        // clearance on living land, no clearance on any land. Each covers the whole board before
        // the next begins, so a distant cell with clearance beats a near one without.
        for (const bool allowDeadCells : {false, true}) {
            const Ref<Cell> cell = NearestCellThat(*this, point, [&](const Cell& candidate) {
                return !candidate.Occupied() && (allowDeadCells || !candidate.DeathComponent()) &&
                       OpenAround(*this, candidate.Index(), reach) &&
                       !HasOffGridObjectOver(candidate.Index(), dropped, reach);
            });
            if (cell)
                return CellCenter(cell->Index());
        }
    }
    // No empty cell was left, so one with an occupant will do, as long as nothing floats over it.
    const Ref<Cell> free = CellNotFloatedOverNear(*this, point, dropped);
    return free ? CellCenter(free->Index()) : point;
}

Board::CellList Board::GetDeadCellsClosestTo(Vector2 searchStart, int numToFind,
                                             DeadCellSearchID deadSearchType) const {
    // By distance, and then by place in the list.
    std::vector<std::pair<float, size_t>> candidates;
    for (size_t i = 0; i < DeadCells.size(); ++i) {
        // An entry without a death component is skipped, and unless the search is for Any, so is
        // one that needs no more healing. Squared distance sorts the same as distance and saves
        // the root.
        const auto death = DeadCells[i]->DeathComponent();
        if (death && (deadSearchType == DeadCellSearchID::Any || death->NeedsMoreHealing()))
            candidates.emplace_back(engine::LengthSquared(DeadCells[i]->Center() - searchStart), i);
    }
    // The clamp keeps `last` inside the list: asking for 8 of 5 candidates gives all 5, and a
    // negative number gives none. Only the part up to `last` is put in order, which is all that
    // gets copied.
    const auto last = candidates.begin() + engine::Clamp(numToFind, 0, engine::CountOf(candidates));
    std::partial_sort(candidates.begin(), last, candidates.end());

    CellList nearest;
    for (auto candidate = candidates.begin(); candidate != last; ++candidate)
        nearest.push_back(DeadCells[candidate->second]);
    return nearest;
}

// Testing the lower left corner is enough for the bounds, because GetCell gives null beyond the
// edge. A footprint of 2 by 2 in the last column is turned down by its second column.
bool Board::WouldMetaCellBeOutOfBounds_OrOverNullCell(int boardX, int boardY, int metaCellWidth,
                                                      int metaCellHeight) const {
    return !InBounds(boardX, boardY, false) ||
           WouldMetaCellBeOverNullCell(boardX, boardY, metaCellWidth, metaCellHeight);
}

bool Board::WouldMetaCellBeOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) const {
    for (int column = 0; column < metaCellWidth; ++column) {
        for (int row = 0; row < metaCellHeight; ++row) {
            if (!GetCell(boardX + column, boardY + row))
                return true;
        }
    }
    return false;
}

// Checks only that there is a cell under each part of the footprint. Whether those cells are
// occupied, dead or sticky is left to MeetsRequirements in GetMetaCellRing.
Shared<MetaCell> Board::GetMetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) const {
    if (WouldMetaCellBeOutOfBounds_OrOverNullCell(boardX, boardY, metaCellWidth, metaCellHeight))
        return nullptr;
    return MakeShared<MetaCell>(boardX, boardY, metaCellWidth, metaCellHeight);
}

Shared<MetaCell> Board::GetMetaCell_WithLowerLeftIndex(int lowerLeftXIndex, int lowerLeftYIndex, int metaWidth,
                                                       int metaHeight) const {
    return GetMetaCell(lowerLeftXIndex, lowerLeftYIndex, metaWidth, metaHeight);
}

int Board::GetLowerLeftMetaCellCornerIndex(float metaCellCenterCoordinate, int dimensionSizeInCells) {
    // Cells before the middle one, or before the left of the middle two. Size 3 centred on 5.7
    // shifts to 4.7 and gives 4: cells 4 to 6, with 5.7 in the middle one.
    const int cellsBeforeMiddle = (dimensionSizeInCells - 1) / 2;
    const float shifted = metaCellCenterCoordinate - static_cast<float>(cellsBeforeMiddle);
    if (!Globals::IsEven(dimensionSizeInCells))
        return engine::FloorToInt(shifted);
    // An even footprint has a grid line in its middle: take the nearest.
    const float whole = std::trunc(shifted);
    // Size 2 centred on 5.7 gives 5, whose middle line is 6; centred on 5.3 it gives 4, whose
    // middle line is 5. A tie such as 5.5 goes to the lower line.
    return engine::TruncateToInt(shifted > 0 && shifted - whole > 0.5f ? whole : whole - 1);
}

Shared<MetaCell> Board::GetMetaCell_CenteredOn(float worldX, float worldY, int metaWidth, int metaHeight) const {
    const Vector2 grid = MapWorldToGrid({worldX, worldY});
    // Clamping moves a footprint that would stick out back onto the board: with 10 columns, no
    // offset and a width of 3, the corner stays within 0 to 7.
    const int x = engine::Clamp(GetLowerLeftMetaCellCornerIndex(grid.x, metaWidth), xCellOffset,
                                xCellOffset + m_widthInCells - metaWidth);
    const int y = engine::Clamp(GetLowerLeftMetaCellCornerIndex(grid.y, metaHeight), yCellOffset,
                                yCellOffset + m_heightInCells - metaHeight);
    if (!WouldMetaCellBeOverNullCell(x, y, metaWidth, metaHeight))
        return MakeShared<MetaCell>(x, y, metaWidth, metaHeight);
    // A hole lies under the clamped place, so the nearest one that fits is taken. All restrictions
    // are lifted, since the question is what lies here and not what is free.
    return GetMetaCellNear(CellCenter({x, y}), 1, 1, true, -1, metaWidth, metaHeight,
                           CellProximitySearchTypeID::PreferCloser, CellAdjacencySearchTypeID::AllowAll, true, true,
                           true);
}

// Both forObject and its definition must be set, as they are read without a test.
Shared<MetaCell> Board::GetMetaCell_CenteredOn(float worldX, float worldY, const Ref<DrawnObject>& forObject) const {
    const auto& definition = forObject->Definition;
    return GetMetaCell_CenteredOn(worldX, worldY, definition->WidthInTiles, definition->HeightInTiles);
}

Shared<MetaCell> Board::GetClosestMetaCellToScreenCenter() const {
    const Vector3 center = Globals::GetScreenCenterInWorldSpace();
    return GetMetaCell_CenteredOn(center.x, center.y, 1, 1);
}

Shared<MetaCell> Board::GetMetaCellNear(Vector2 lowerLeftCellSearchAnchorWorld, int innerCellWidth, int innerCellHeight,
                                        bool allowOverlapOfCenter, int maxSearchCellRadius, int metaWidth,
                                        int metaHeight, CellProximitySearchTypeID searchType,
                                        CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                        bool allowOccupiedCells, bool allowStickyCells) const {
    const Ref<Cell> anchor = GetCellNear(lowerLeftCellSearchAnchorWorld.x, lowerLeftCellSearchAnchorWorld.y);
    if (!anchor)
        return nullptr;
    const int innerWidth = std::max(1, innerCellWidth);
    const int innerHeight = std::max(1, innerCellHeight);
    const int lastRadius = maxSearchCellRadius < 0 ? MaxCellCountToEdgeOfBoardFrom(anchor) : maxSearchCellRadius;
    const Footprints candidates = GatherRings(lastRadius, searchType, [&](int radius) {
        // GetMetaCellRing takes the occupied flag before the dead one, the reverse of this
        // method's own order. All are bools, so a swap would compile.
        return GetMetaCellRing(anchor, innerWidth, innerHeight, allowOverlapOfCenter, radius, metaWidth, metaHeight,
                               allowOccupiedCells, allowDeadCells, allowStickyCells);
    });

    // Adjacency is a wish: if no candidate meets it, all stay in play. With PreferCloser the
    // candidates come from one ring, so a footprint in a farther ring isn't considered even if it
    // would be adjacent.
    if (adjacencyPreference == CellAdjacencySearchTypeID::PreferAdjacent) {
        const MetaCell inner(anchor->XIndex(), anchor->YIndex(), innerWidth, innerHeight);
        if (const Footprints adjacent = GetListWithRemovedNonAdjacentCells(candidates, inner); !adjacent.empty())
            return Globals::RandomElement(adjacent);
    }
    return Globals::RandomElement(candidates);
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(Vector2 lowerLeftCellSearchAnchorWorld, int innerCellWidth,
                                             int innerCellHeight, bool allowOverlapOfCenter, int maxSearchCellRadius,
                                             int metaWidth, int metaHeight, CellProximitySearchTypeID searchType,
                                             CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                             bool allowStickyCells) const {
    // The false is allowOccupiedCells, and it is all that sets this apart from GetMetaCellNear.
    return GetMetaCellNear(lowerLeftCellSearchAnchorWorld, innerCellWidth, innerCellHeight, allowOverlapOfCenter,
                           maxSearchCellRadius, metaWidth, metaHeight, searchType, adjacencyPreference, allowDeadCells,
                           false, allowStickyCells);
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(const Shared<MetaCell>& searchAround, bool allowOverlapOfCenter,
                                             int searchCellRadius, int metaWidth, int metaHeight,
                                             CellProximitySearchTypeID searchType,
                                             CellAdjacencySearchTypeID adjacencyPreference, bool allowDeadCells,
                                             bool allowStickyCells) const {
    // The area of searchAround becomes the inner block around which the rings grow, so it must be
    // non-null and have an anchor cell.
    return GetEmptyMetaCellNear(searchAround->Anchor()->Center(), searchAround->m_widthInCells,
                                searchAround->m_heightInCells, allowOverlapOfCenter, searchCellRadius, metaWidth,
                                metaHeight, searchType, adjacencyPreference, allowDeadCells, allowStickyCells);
}

Board::Footprints Board::GetMetaCellRing(const Ref<Cell>& lowerLeftAnchor, int anchorWidth, int anchorHeight,
                                         bool allowOverlapOfCenter, int radius, int metaWidth, int metaHeight,
                                         bool allowOccupiedCells, bool allowDeadCells, bool allowStickyCells) const {
    Footprints ring;
    if (!lowerLeftAnchor)
        return ring;
    // Corners where the footprint doesn't fit or fails the requirements are left out, so a ring
    // can come back empty.
    const auto tryCorner = [&](int x, int y) {
        const Shared<MetaCell> footprint = GetMetaCell(x, y, metaWidth, metaHeight);
        if (footprint && footprint->MeetsRequirements(allowOccupiedCells, allowDeadCells, allowStickyCells))
            ring.push_back(footprint);
    };

    const Vector2Int anchor = lowerLeftAnchor->Index();
    // Radius 0 tries the anchor's own corner, whatever allowOverlapOfCenter says.
    if (radius < 1) {
        tryCorner(anchor.x, anchor.y);
        return ring;
    }
    // The ring is one of lower left corners, so a wide footprint has to start further left to stay
    // off the anchor. With width 2, a single anchor cell at 5 and radius 1, corners run from 3,
    // covering 3 and 4, to 6. With overlap allowed they start at 4, which covers the anchor.
    const Vector2Int clearance = allowOverlapOfCenter ? Vector2Int(0) : Vector2Int(metaWidth - 1, metaHeight - 1);
    const Vector2Int low = anchor - clearance - radius;
    // The upper side needs no clearance, as footprints extend away from the anchor there. An
    // anchor block of 3 from 5 ends at 7, so radius 1 puts the corner at 8.
    const Vector2Int high = anchor + Vector2Int(std::max(1, anchorWidth), std::max(1, anchorHeight)) - 1 + radius;
    WalkRing(low.x, high.x, low.y, high.y, tryCorner);
    return ring;
}

Board::Footprints Board::GetMetaCellRing(const Shared<MetaCell>& around, bool allowOverlapOfCenter, int radius,
                                         int metaWidth, int metaHeight, bool allowOccupiedCells, bool allowDeadCells,
                                         bool allowStickyCells) const {
    return GetMetaCellRing(around->Anchor(), around->m_widthInCells, around->m_heightInCells, allowOverlapOfCenter,
                           radius, metaWidth, metaHeight, allowOccupiedCells, allowDeadCells, allowStickyCells);
}

Board::Footprints Board::GetListWithRemovedNonAdjacentCells(const Footprints& metaCells, const MetaCell& compareTo) {
    // A copy, so that GetMetaCellNear still has its full list to fall back on.
    Footprints adjacent = metaCells;
    std::erase_if(adjacent, [&](const auto& footprint) { return !footprint->SharesXorYOverlap(compareTo); });
    return adjacent;
}

// Each object once, at the lower left cell of its footprint.
std::vector<Ref<DrawnObject>> Board::AnchoredOccupants(bool allowDeadCells) const {
    std::vector<Ref<DrawnObject>> occupants;
    const auto gather = [&](const CellList& cells) {
        for (const Ref<Cell>& cell : cells) {
            const Ref<DrawnObject>& occupant = cell->Occupant();
            // An object of 2 by 2 is the occupant of four cells but is taken only at its anchor.
            // One anchored on dead land is therefore left out when dead cells aren't allowed, even
            // if it also stands on living ones.
            if (occupant && occupant->m_metaCell && occupant->m_metaCell->Anchor() == cell)
                occupants.push_back(occupant);
        }
    };
    gather(LivingCells);
    if (allowDeadCells)
        gather(DeadCells);
    return occupants;
}

// The list holds the occupants' own footprints, not new ones made for the caller.
Board::Footprints Board::GetMetaCellsWithOccupantOfType(const Shared<MatchObjectDefinition>& defToMatch,
                                                        bool allowDeadCells) const {
    Footprints found;
    for (const Ref<DrawnObject>& occupant : AnchoredOccupants(allowDeadCells)) {
        if (occupant->Definition == defToMatch)
            found.push_back(occupant->m_metaCell);
    }
    return found;
}

Board::Footprints Board::GetMetaCellsWithOccupantOfSameChainAs(std::string_view chain, int chainIndexToBiasToward,
                                                               bool allowDeadCells) const {
    Footprints nearest;
    int smallestGap = std::numeric_limits<int>::max();
    for (const Ref<DrawnObject>& occupant : AnchoredOccupants(allowDeadCells)) {
        const MatchObjectDefinition& definition = *occupant->Definition;
        if (!definition.HasChain || definition.m_locKey_Chain != chain)
            continue;
        // A negative index means no bias: each gap is 0 and the whole chain is returned.
        const int gap = chainIndexToBiasToward < 0 ? 0 : std::abs(definition.ChainPosition - chainIndexToBiasToward);
        // A smaller gap throws out what was gathered before. With a bias of 3, positions 1, 2 and
        // 4 have gaps 2, 1 and 1: the first is dropped and the other two stay.
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest.clear();
        }
        if (gap == smallestGap)
            nearest.push_back(occupant->m_metaCell);
    }
    return nearest;
}

void Board::UpdateOffGridMatchLocations(const std::vector<Ref<DrawnObject>>& objectsOfType) {
    // Whatever the last call sorted in may have walked away since.
    for (const Ref<Cell>& cell : std::exchange(m_cellsWithOffGridObjects, {}))
        cell->ClearOffGridMatchObjects();

    // Each call replaces the last one's result, so an empty list just clears the cells. Objects
    // over a hole, off the board or over fog are left out. A cell with two objects is listed
    // twice, and so is cleared twice next time.
    for (const Ref<DrawnObject>& obj : objectsOfType) {
        const Ref<Cell> cell = obj ? GetCell(obj->X(), obj->Y()) : nullptr;
        if (!cell || cell->Fogged())
            continue;
        cell->AddOffGridMatchObject(obj);
        m_cellsWithOffGridObjects.push_back(cell);
    }
}
