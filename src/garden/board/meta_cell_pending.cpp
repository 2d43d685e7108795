/*
 * Gives each of these MetaCell members the same body, a call to engine::Pending with one fixed
 * text. No argument is used, which is why the parameters have no names, and no member is read or
 * written. Those that return something follow the call with a value-initialised result: false,
 * zero, or an empty string or list. The inline methods of the class build on these results, so
 * they follow from them too.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/meta_cell.h"

#include "engine/core/pending.h"

// The members keep the defaults of the class: no cells, an index of -1 and sizes of -1. HasCell is
// then false, both anchors are null, and Area gives -1 * -1 = 1, so the area does not tell an
// unaligned footprint from a single cell.
MetaCell::MetaCell(int, int, int, int) {
    engine::Pending("garden: board");
}

MetaCell::MetaCell(const Ref<Cell>&) {
    engine::Pending("garden: board");
}

void MetaCell::AlignToCells(int, int, int, int) {
    engine::Pending("garden: board");
}

// Dead passes this false on and Alive turns it into true.
bool MetaCell::HasAnyDeadCells() const {
    engine::Pending("garden: board");
    return {};
}

// DeadOrFog returns this result unchanged.
bool MetaCell::HasAnyDeadOrFog() const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::Occupied() const {
    engine::Pending("garden: board");
    return {};
}

int MetaCell::GetAverageDeathLevel() const {
    engine::Pending("garden: board");
    return {};
}

// The list is empty, so a loop over the occupants does nothing.
std::vector<Ref<DrawnObject>> MetaCell::GetOccupants() const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::IsOverlapObject(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::IsFullyOccupiedBy(const Ref<DrawnObject>&, bool) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::VerifySizesMatch(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::CanBeOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::CanBeOverlapOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

void MetaCell::SetOccupant(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
}

void MetaCell::SetOverlapOccupant(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
}

void MetaCell::Vacate(Ref<DrawnObject>) const {
    engine::Pending("garden: board");
}

bool MetaCell::MeetsRequirements(bool, bool, bool) const {
    engine::Pending("garden: board");
    return {};
}

void MetaCell::HighlightRed_AnyObstructingCells(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
}

void MetaCell::UnhighlightAnyRedCells() const {
    engine::Pending("garden: board");
}

bool MetaCell::SharesXorYOverlap(const MetaCell&) const {
    engine::Pending("garden: board");
    return {};
}

float MetaCell::GetCellSeparationInCellRings(const MetaCell&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::IsCloserToInCellRingCount(const MetaCell&, const MetaCell&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::OverlapsLeftwardOn(const Shared<MetaCell>&) const {
    engine::Pending("garden: board");
    return {};
}

bool MetaCell::Contain(const Ref<Cell>&) const {
    engine::Pending("garden: board");
    return {};
}

// The partner list is left as the caller passed it.
void MetaCell::FindAvailableMatchesFor_Recursive(const Shared<MatchObjectDefinition>&, std::vector<Ref<DrawnObject>>&,
                                                 const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
}

// Both the partner list and the visited set come back unchanged.
void MetaCell::FindAvailableMatchesFor_Recursive_NoReservation(const Shared<MatchObjectDefinition>&,
                                                               std::vector<Ref<DrawnObject>>&, const Ref<DrawnObject>&,
                                                               std::unordered_set<Ref<Cell>>&) const {
    engine::Pending("garden: board");
}

// The result is false even for a footprint compared with itself, and Equals then gives false for
// null and for real footprints alike.
bool MetaCell::operator==(const MetaCell&) const {
    engine::Pending("garden: board");
    return {};
}

// The hash is 0 whatever the position and size.
int MetaCell::GetHashCode() const {
    engine::Pending("garden: board");
    return {};
}

std::string MetaCell::ToString() const {
    engine::Pending("garden: board");
    return {};
}

std::vector<Ref<Cell>> MetaCell::BorderNeighbors() const {
    engine::Pending("garden: board");
    return {};
}
