/*
 * Places a rectangle of cells on the board and answers questions about it as a whole: who stands
 * there, what is dead, what may move in and what lies around it. AlignToCells fills the indexes,
 * the size, the centre and the cell list together, and the other methods work from these. The cell
 * queries go through three helpers that skip null references, so a rule about one cell becomes a
 * rule about the footprint. The match searches start from the ring of neighbours outside the
 * border and hand the rest of the walk to the cells.
 */
#include "garden/board/meta_cell.h"

#include "data/definitions/match_object_definition.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/objects/drawn_object.h"

#include <bit>

namespace {

template <class Test>
bool AnyCell(const MetaCell& footprint, const Test& test) {
    // A null reference counts as not passing, and an empty footprint gives false.
    return std::ranges::any_of(footprint.Cells, [&](const Ref<Cell>& cell) { return cell && test(*cell); });
}

template <class Test>
bool EveryCell(const MetaCell& footprint, const Test& test) {
    // Asks whether no cell fails, so null cells are ignored and an empty footprint gives true.
    // Callers that must not accept an unaligned footprint need a check of their own, as
    // VerifySizesMatch provides.
    return !AnyCell(footprint, [&](const Cell& cell) { return !test(cell); });
}

// Walks a copy: what happens on a cell may drop the last share in the footprint.
template <class Action>
void ForEachCell(const MetaCell& footprint, const Action& act) {
    for (const Ref<Cell>& cell : std::vector(footprint.Cells)) {
        if (cell)
            act(*cell);
    }
}

} // namespace

// When the rectangle is refused, the members keep the defaults of the class, which is how a caller
// can tell through HasCell.
MetaCell::MetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight) {
    AlignToCells(boardX, boardY, metaCellWidth, metaCellHeight);
}

// The cell is dereferenced for its index, so it must not be null.
MetaCell::MetaCell(const Ref<Cell>& targetCell) : MetaCell(targetCell->XIndex(), targetCell->YIndex(), 1, 1) {}

void MetaCell::AlignToCells(int boardX, int boardY, int metaCellWidth, int metaCellHeight) {
    const Ref<Board> board = Board::Instance();
    // Leaves before anything is written, so a refused move keeps the earlier placement whole
    // instead of mixing old cells with new numbers.
    if (!board || board->WouldMetaCellBeOutOfBounds_OrOverNullCell(boardX, boardY, metaCellWidth, metaCellHeight))
        return;
    m_xCellIndexLowerLeft = boardX;
    m_yCellIndexLowerLeft = boardY;
    m_widthInCells = metaCellWidth;
    m_heightInCells = metaCellHeight;
    // The middle of the rectangle in grid units, then in the world: 2 by 3 cells at (4, 1) have
    // their centre at (5, 2.5).
    Center = Board::MapGridToWorld(Vector2(boardX, boardY) + Vector2(metaCellWidth, metaCellHeight) * 0.5f);

    Cells.clear();
    // CellAt, Anchor and OppositeAnchor depend on this order, x outside and y inside. For 2 by 3
    // cells at (4, 1), cell (5, 2) is column 1, row 1 and lands at index 1 * 3 + 1 = 4.
    for (int x = boardX; x < boardX + metaCellWidth; ++x) {
        for (int y = boardY; y < boardY + metaCellHeight; ++y)
            Cells.push_back(board->GetCell(x, y));
    }
}

bool MetaCell::HasAnyDeadCells() const {
    return AnyCell(*this, [](const Cell& cell) { return cell.Dead(); });
}

bool MetaCell::HasAnyDeadOrFog() const {
    return AnyCell(*this, [](const Cell& cell) { return cell.Dead() || cell.Fogged(); });
}

bool MetaCell::Occupied() const {
    return AnyCell(*this, [](const Cell& cell) { return cell.Occupied(); });
}

int MetaCell::GetAverageDeathLevel() const {
    int sum = 0;
    ForEachCell(*this, [&](const Cell& cell) {
        // A dead cell without a level adds nothing to the sum.
        if (cell.Dead() && cell.DeathComponent()->DeadLevel_())
            sum += cell.DeathComponent()->DeadLevel_()->Level;
    });
    // Living cells count in the divisor and the division drops the remainder, so the floor of 1
    // keeps a slightly dead footprint from reading as 0. In a 2 by 2 footprint, one dead cell of
    // level 3 gives 3 / 4 = 0, raised to 1; levels 5 and 4 give 9 / 4 = 2.
    return sum > 0 ? std::max(1, sum / Area()) : 0;
}

// An object that covers several cells is listed once. Overlap occupants are not included.
std::vector<Ref<DrawnObject>> MetaCell::GetOccupants() const {
    std::vector<Ref<DrawnObject>> occupants;
    ForEachCell(*this, [&](const Cell& cell) {
        if (cell.Occupied())
            engine::AddUnique(occupants, cell.Occupant());
    });
    return occupants;
}

// Asking the anchor is enough while overlap occupants are set through SetOverlapOccupant, which
// gives the same object to all the cells.
bool MetaCell::IsOverlapObject(const Ref<DrawnObject>& obj) const {
    return Anchor() && Anchor()->OverlapOccupant() == obj;
}

// Without size parity, a larger object that also reaches beyond the footprint still passes.
bool MetaCell::IsFullyOccupiedBy(const Ref<DrawnObject>& obj, bool requireSizeParity) const {
    return (!requireSizeParity || VerifySizesMatch(obj)) &&
           EveryCell(*this, [&](const Cell& cell) { return cell.Occupant() == obj; });
}

// Width and height are compared separately, so a 1 by 2 object does not match a 2 by 1 footprint.
// The object and its definition must not be null. The -1 sizes of an unaligned footprint match no
// real object.
bool MetaCell::VerifySizesMatch(const Ref<DrawnObject>& obj) const {
    return obj->Definition->WidthInTiles == m_widthInCells && obj->Definition->HeightInTiles == m_heightInCells;
}

// The size test comes first and also turns away an unaligned footprint, for which EveryCell alone
// would say yes.
bool MetaCell::CanBeOccupiedBy(const Ref<DrawnObject>& newOccupant) const {
    return VerifySizesMatch(newOccupant) &&
           EveryCell(*this, [&](const Cell& cell) { return cell.CanBeOccupiedBy(newOccupant); });
}

bool MetaCell::CanBeOverlapOccupiedBy(const Ref<DrawnObject>& newOccupant) const {
    return VerifySizesMatch(newOccupant) &&
           EveryCell(*this, [&](const Cell& cell) { return cell.CanBeOverlapOccupiedBy(newOccupant); });
}

bool MetaCell::OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>& pusher) const {
    return VerifySizesMatch(pusher) &&
           EveryCell(*this, [&](const Cell& cell) { return cell.OccupantsCanBePushedOutAndOccupiedBy(pusher); });
}

// A mismatch in size changes nothing and is not reported. Whether the cells are free is not asked
// here; CanBeOccupiedBy answers that beforehand.
void MetaCell::SetOccupant(const Ref<DrawnObject>& newOccupant) const {
    if (VerifySizesMatch(newOccupant))
        ForEachCell(*this, [&](Cell& cell) { cell.SetOccupant(newOccupant); });
}

void MetaCell::SetOverlapOccupant(const Ref<DrawnObject>& newOccupant) const {
    if (VerifySizesMatch(newOccupant))
        ForEachCell(*this, [&](Cell& cell) { cell.SetOverlapOccupant(newOccupant); });
}

// The object is taken by value because a caller may pass a reference to a cell's own occupant;
// clearing that cell would change it in the middle of the walk.
void MetaCell::Vacate(Ref<DrawnObject> obj) const {
    ForEachCell(*this, [&](Cell& cell) {
        // A cell gives up one role per call, the occupant before the overlap occupant. Cells held
        // by other objects are untouched.
        if (cell.Occupant() == obj)
            cell.ClearOccupant();
        else if (cell.OverlapOccupant() == obj)
            cell.ClearOverlapOccupant();
    });
}

bool MetaCell::MeetsRequirements(bool allowedToHaveOccupiedCells, bool allowedToHaveDeadCells,
                                 bool allowStickyCells) const {
    // With all three permissions the cells are not looked at, not even for a locked keyhole. With
    // any one withheld, a locked keyhole is enough to refuse.
    if (allowedToHaveOccupiedCells && allowedToHaveDeadCells && allowStickyCells)
        return true;
    return !AnyCell(*this, [&](const Cell& cell) {
        return (!allowedToHaveOccupiedCells && cell.Occupied()) ||
               (!allowedToHaveDeadCells && (cell.Dead() || cell.Fogged())) || (!allowStickyCells && cell.IsSticky) ||
               cell.IsLockedKeyhole();
    });
}

void MetaCell::HighlightRed_AnyObstructingCells(const Ref<DrawnObject>& potentialOccupant) const {
    ForEachCell(*this, [&](Cell& cell) {
        if (!cell.CanBeOccupiedBy(potentialOccupant))
            cell.HighlightRed();
    });
}

void MetaCell::UnhighlightAnyRedCells() const {
    ForEachCell(*this, [](Cell& cell) { cell.Unhighlight(); });
}

// True when the two share a stretch of columns or of rows; either axis will do. Columns 2 to 4
// against 3 to 6 pass, because 4 lies between 3 and 6. An end counts as within only when strictly
// between the other's ends, and equal low or high edges are tested on their own.
bool MetaCell::SharesXorYOverlap(const MetaCell& compareTo) const {
    if (!HasCell() || !compareTo.HasCell())
        return false;
    const Vector2Int low = Anchor()->Index(), high = OppositeAnchor()->Index();
    const Vector2Int otherLow = compareTo.Anchor()->Index(), otherHigh = compareTo.OppositeAnchor()->Index();
    const auto overlapsAlong = [&](int axis) {
        const auto isWithin = [&](int value) { return otherLow[axis] < value && value < otherHigh[axis]; };
        return low[axis] == otherLow[axis] || high[axis] == otherHigh[axis] || isWithin(low[axis]) ||
               isWithin(high[axis]);
    };
    return overlapsAlong(0) || overlapsAlong(1);
}

// The larger of the two axis gaps between the centres, so a diagonal step costs as much as a
// straight one: single cells at (0, 0) and (3, 1) are 3 rings apart.
float MetaCell::GetCellSeparationInCellRings(const MetaCell& otherCell) const {
    const Vector2 gap = glm::abs(Board::MapWorldToGrid(Center) - Board::MapWorldToGrid(otherCell.Center));
    return std::max(gap.x, gap.y);
}

// The lead must exceed the tolerance, so rounding in the centres does not decide a tie. At equal
// distance neither footprint is closer than the other.
bool MetaCell::IsCloserToInCellRingCount(const MetaCell& otherCell, const MetaCell& compareTo) const {
    return GetCellSeparationInCellRings(compareTo) + k_separationToleranceToConsiderSameDistanceApart <
           otherCell.GetCellSeparationInCellRings(compareTo);
}

bool MetaCell::OverlapsLeftwardOn(const Shared<MetaCell>& otherMetaCell) const {
    // With nothing to compare against, the answer is yes.
    if (!otherMetaCell)
        return true;
    const bool sameColumns = m_xCellIndexLowerLeft == otherMetaCell->m_xCellIndexLowerLeft &&
                             m_widthInCells == otherMetaCell->m_widthInCells;
    // Otherwise the right edges decide: columns 2 to 3 against 3 to 4 give 3 < 4, true.
    return sameColumns || CellIndex_Right() < otherMetaCell->CellIndex_Right();
}

// Compares board indexes, not references; a null cell is never contained.
bool MetaCell::Contain(const Ref<Cell>& cell) const {
    return cell && AnyCell(*this, [&](const Cell& own) { return own.Index() == cell->Index(); });
}

// Column by column, and for each cell its left, right, lower and upper neighbour outside the footprint.
std::vector<Ref<Cell>> MetaCell::BorderNeighbors() const {
    // Corner cells are read once for each side they lie on, and diagonal neighbours are left out.
    // A 2 by 1 footprint away from the board's edge has six neighbours. An unaligned one has none,
    // as its sizes of -1 keep the loops from running.
    std::vector<Ref<Cell>> neighbors;
    const auto add = [&](bool onBorder, const Ref<Cell>& neighbor) {
        if (onBorder && neighbor)
            neighbors.push_back(neighbor);
    };
    for (int column = 0; column < m_widthInCells; ++column) {
        for (int row = 0; row < m_heightInCells; ++row) {
            // Dereferenced without a test, so an aligned footprint must still hold its cells here.
            const Cell& cell = *CellAt(column, row);
            add(column == 0, cell.m_left);
            add(column == m_widthInCells - 1, cell.m_right);
            add(row == 0, cell.m_down);
            add(row == m_heightInCells - 1, cell.m_up);
        }
    }
    return neighbors;
}

void MetaCell::FindAvailableMatchesFor_Recursive(const Shared<MatchObjectDefinition>& definition,
                                                 std::vector<Ref<DrawnObject>>& matchPartners,
                                                 const Ref<DrawnObject>& requesterToIgnore) const {
    // All the neighbours add to one list, so each search sees the partners found before it.
    for (const Ref<Cell>& neighbor : BorderNeighbors())
        neighbor->RecursiveFindMatches(definition, matchPartners, requesterToIgnore);
}

void MetaCell::FindAvailableMatchesFor_Recursive_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                                               std::vector<Ref<DrawnObject>>& matchPartners,
                                                               const Ref<DrawnObject>& requesterToIgnore,
                                                               std::unordered_set<Ref<Cell>>& visitedCells) const {
    // The visited set is shared between the neighbours and belongs to the caller; cells already in
    // it when the call starts carry over into this search.
    for (const Ref<Cell>& neighbor : BorderNeighbors())
        neighbor->RecursiveFindMatches_NoReservation(definition, matchPartners, requesterToIgnore, visitedCells);
}

// Cells and centre are not compared, so two unaligned footprints are equal.
bool MetaCell::operator==(const MetaCell& other) const {
    return m_xCellIndexLowerLeft == other.m_xCellIndexLowerLeft &&
           m_yCellIndexLowerLeft == other.m_yCellIndexLowerLeft && m_widthInCells == other.m_widthInCells &&
           m_heightInCells == other.m_heightInCells;
}

// Equal footprints share a centre and a size and so get the same hash. The arithmetic is unsigned
// because it is meant to wrap, which signed integers may not do.
int MetaCell::GetHashCode() const {
    constexpr uint32_t kPrime = 0x1000193;
    constexpr uint32_t kBasis = 0x811C9DC5;
    const auto bits = [](auto value) { return std::bit_cast<uint32_t>(value); };
    // Shifting y keeps centres with swapped coordinates from always meeting in the same hash.
    const uint32_t place = bits(Center.x) ^ (bits(Center.y) << 2) ^ kPrime;
    return static_cast<int>(place * (bits(m_widthInCells) ^ kPrime) * (bits(m_heightInCells) ^ kPrime) * kBasis);
}

std::string MetaCell::ToString() const {
    const std::string index = fmt::format("Cell Index: [{}, {}]", m_xCellIndexLowerLeft, m_yCellIndexLowerLeft);
    if (m_widthInCells == 1 && m_heightInCells == 1)
        return "-=MetaCell=- Size 1, " + index;
    return fmt::format("-=MetaCell=- Size({}, {}) Lower Left {}", m_widthInCells, m_heightInCells, index);
}
