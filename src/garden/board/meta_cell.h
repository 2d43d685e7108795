#pragma once

#include "engine/prelude.h"

#include <string>
#include <unordered_set>
#include <vector>

class Cell;
class DrawnObject;
class MatchObjectDefinition;

// A footprint: a rectangle of cells, named by its lower left index. One that does not lie wholly over existing cells
// stays unaligned, with no cells and -1 in its numbers; test `HasCell` first.
class MetaCell {
public:
    static constexpr float k_separationToleranceToConsiderSameDistanceApart = 0.001f;

    MetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight);
    explicit MetaCell(const Ref<Cell>& targetCell);
    void AlignToCells(int boardX, int boardY, int metaCellWidth, int metaCellHeight);

    std::vector<Ref<Cell>> Cells; // column by column, each from the bottom
    int m_widthInCells = -1;
    int m_heightInCells = -1;
    int m_xCellIndexLowerLeft = -1;
    int m_yCellIndexLowerLeft = -1;
    Vector2 Center{0}; // in the world

    bool HasCell() const { return !Cells.empty(); }
    const Ref<Cell>& CellAt(int column, int row) const { return Cells.at(column * m_heightInCells + row); }
    // The lower left and upper right cells.
    Ref<Cell> Anchor() const { return HasCell() ? Cells.front() : nullptr; }
    Ref<Cell> OppositeAnchor() const { return HasCell() ? Cells.back() : nullptr; }
    int Area() const { return m_widthInCells * m_heightInCells; }
    float X() const { return Center.x; }
    float Y() const { return Center.y; }
    int CellIndex_Right() const { return m_xCellIndexLowerLeft + m_widthInCells - 1; }

    // True when it holds for any of the cells.
    bool HasAnyDeadCells() const;
    bool HasAnyDeadOrFog() const;
    bool Occupied() const;
    bool Dead() const { return HasAnyDeadCells(); }
    bool Alive() const { return !Dead(); }
    bool DeadOrFog() const { return HasAnyDeadOrFog(); }
    int GetAverageDeathLevel() const;

    // Occupants. An object of another size is refused.
    std::vector<Ref<DrawnObject>> GetOccupants() const;
    bool IsOverlapObject(const Ref<DrawnObject>& obj) const;
    bool IsFullyOccupiedBy(const Ref<DrawnObject>& obj, bool requireSizeParity = true) const;
    bool VerifySizesMatch(const Ref<DrawnObject>& obj) const;
    bool CanBeOccupiedBy(const Ref<DrawnObject>& newOccupant) const;
    bool CanBeOverlapOccupiedBy(const Ref<DrawnObject>& newOccupant) const;
    bool OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>& pusher) const;
    void SetOccupant(const Ref<DrawnObject>& newOccupant) const;
    void SetOverlapOccupant(const Ref<DrawnObject>& newOccupant) const;
    void Vacate(Ref<DrawnObject> obj) const;
    bool MeetsRequirements(bool allowedToHaveOccupiedCells, bool allowedToHaveDeadCells, bool allowStickyCells) const;

    void HighlightRed_AnyObstructingCells(const Ref<DrawnObject>& potentialOccupant) const;
    void UnhighlightAnyRedCells() const;

    // Geometry
    bool SharesXorYOverlap(const MetaCell& compareTo) const;
    float GetCellSeparationInCellRings(const MetaCell& otherCell) const;
    bool IsCloserToInCellRingCount(const MetaCell& otherCell, const MetaCell& compareTo) const;
    bool OverlapsLeftwardOn(const Shared<MetaCell>& otherMetaCell) const;
    bool Contain(const Ref<Cell>& cell) const;

    // Flood fills outward from the border. The first claims each partner that it lists.
    void FindAvailableMatchesFor_Recursive(const Shared<MatchObjectDefinition>& definition,
                                           std::vector<Ref<DrawnObject>>& matchPartners,
                                           const Ref<DrawnObject>& requesterToIgnore) const;
    void FindAvailableMatchesFor_Recursive_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                                         std::vector<Ref<DrawnObject>>& matchPartners,
                                                         const Ref<DrawnObject>& requesterToIgnore,
                                                         std::unordered_set<Ref<Cell>>& visitedCells) const;

    // By index and size.
    bool operator==(const MetaCell& other) const;
    bool Equals(const Shared<MetaCell>& other) const { return other && *this == *other; }
    int GetHashCode() const;
    std::string ToString() const;

private:
    std::vector<Ref<Cell>> BorderNeighbors() const;
};
