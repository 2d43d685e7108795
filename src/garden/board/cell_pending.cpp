#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/cell.h"

#include "engine/core/pending.h"

// Parameters are left unnamed throughout because no body reads them, which also avoids unused
// parameter warnings.
void Cell::Describe(Fields&) {
    engine::Pending("garden: board");
}

void Cell::Initialize(const Ref<Board>&, int, int) {
    engine::Pending("garden: board");
}

void Cell::InitHomeTileRender(bool) {
    engine::Pending("garden: board");
}

void Cell::InitWallsAndTufts(bool, bool) {
    engine::Pending("garden: board");
}

void Cell::OnCacheReuse() {
    engine::Pending("garden: board");
}

void Cell::OnCacheRecycle() {
    engine::Pending("garden: board");
}

std::string Cell::UniqueCellID() const {
    engine::Pending("garden: board");
    // The return is needed for the path on which Pending comes back, since a non-void function
    // must not run off its end.
    return {};
}

bool Cell::ContainsPoint(Vector2) const {
    engine::Pending("garden: board");
    return {};
}

// The result is a value-initialized FogGroupID. Fogged() in the header compares it with NONE, so
// its answer follows from this value.
FogGroupID Cell::FogGroup() const {
    engine::Pending("garden: board");
    return {};
}

// The reference is null, so test it before use.
Ref<Component_FogArea> Cell::FogArea() const {
    engine::Pending("garden: board");
    return {};
}

bool Cell::HasAnyEmptyAdjacentLivingCells() const {
    engine::Pending("garden: board");
    return {};
}

// False refuses any object, whether or not the cell is empty.
bool Cell::CanBeOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool Cell::CanBeOverlapOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool Cell::OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

// False fits the contract in the header: nothing was placed and m_occupant is as before. A caller
// must not take the object as standing here.
bool Cell::SetOccupant(const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
    return {};
}

bool Cell::SetOverlapOccupant(const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
    return {};
}

// m_occupant is not reset, so Occupied() gives the same answer before and after the call.
void Cell::ClearOccupant() {
    engine::Pending("garden: board");
}

void Cell::ClearOverlapOccupant() {
    engine::Pending("garden: board");
}

void Cell::HighlightRed() {
    engine::Pending("garden: board");
}

void Cell::Unhighlight() {
    engine::Pending("garden: board");
}

// No partner is added and no object is claimed, so a caller that counts matchPartners finds only
// what it passed in.
void Cell::RecursiveFindMatches(const Shared<MatchObjectDefinition>&, std::vector<Ref<DrawnObject>>&,
                                const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
}

// visitedCells is not extended either, so it cannot show that this cell was searched.
void Cell::RecursiveFindMatches_NoReservation(const Shared<MatchObjectDefinition>&, std::vector<Ref<DrawnObject>>&,
                                              const Ref<DrawnObject>&, std::unordered_set<Ref<Cell>>&) {
    engine::Pending("garden: board");
}

void Cell::FindAvailableMatchesFor_OffGrid(const Ref<DrawnObject>&, std::vector<Ref<DrawnObject>>&,
                                           const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
}

// A loop over the empty list runs zero times, even when m_offGridMatchObjects holds entries.
std::vector<Ref<DrawnObject>> Cell::GetOffGridObjectsAboveMe() const {
    engine::Pending("garden: board");
    return {};
}

// The answer is false whatever m_deathComponent holds. EmptyAndAlive() in the header reads that
// field directly and does not go through here.
bool Cell::Dead() const {
    engine::Pending("garden: board");
    return {};
}

bool Cell::ShowDead() const {
    engine::Pending("garden: board");
    return {};
}

// This does not ask the neighbours: with four of them, each giving false from Dead(), it is still
// false.
bool Cell::HasAnyLivingNeighbors() const {
    engine::Pending("garden: board");
    return {};
}

// No component is made and NoteSavedChange is not called, so the count of saved changes stays the
// same.
Ref<Component_FilledWithDeath> Cell::AttachDeathComponent() {
    engine::Pending("garden: board");
    return {};
}

// The progress is not added up, so two bites of 0.6 do not lead to MakeDead.
void Cell::AddDeadeningProgress(float, int) {
    engine::Pending("garden: board");
}

void Cell::MakeDead(int) {
    engine::Pending("garden: board");
}

void Cell::TryInstantHeal() {
    engine::Pending("garden: board");
}

// False tells the caller that there was no dead land to heal.
bool Cell::TryInfiniteHeal() {
    engine::Pending("garden: board");
    return {};
}

bool Cell::TryInfiniteHealNeighbors() {
    engine::Pending("garden: board");
    return {};
}

void Cell::TryAddFillDeathColor() {
    engine::Pending("garden: board");
}

void Cell::TryRemoveFillDeathColor() {
    engine::Pending("garden: board");
}

void Cell::TryShowDeadeningMeter() {
    engine::Pending("garden: board");
}

void Cell::TryDestroyDeadeningMeter() {
    engine::Pending("garden: board");
}

// The record is null and m_savedRecord is not filled, so there is nothing to compare with at the
// next save.
Shared<SaveData_Cell> Cell::GetSaveDataObject() const {
    engine::Pending("garden: board");
    return {};
}

// The data is not read, so the indices and the keyhole state stay as they were.
void Cell::InitFromLoadedData(const Shared<SaveData_Cell>&) {
    engine::Pending("garden: board");
}

std::string Cell::ToString() const {
    engine::Pending("garden: board");
    return {};
}

void Cell::OnCreated() {
    engine::Pending("garden: board");
}

void Cell::Update() {
    engine::Pending("garden: board");
}

bool Cell::InitWalls() {
    engine::Pending("garden: board");
    return {};
}

bool Cell::InitTufts() {
    engine::Pending("garden: board");
    return {};
}

// False means that the keyhole does not object; it does not mean that the object may be placed,
// which CanBeOccupiedBy decides.
bool Cell::RefusesAsKeyhole(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

void Cell::SetOccupant_TryKeyholeEffects() {
    engine::Pending("garden: board");
}

void Cell::TryRemovePendingKeyholeParticles() {
    engine::Pending("garden: board");
}

bool Cell::HoldsPartnerFor(const Shared<MatchObjectDefinition>&, const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

bool Cell::CheckForOffGridMatchPartners(const Ref<DrawnObject>&, std::vector<Ref<DrawnObject>>&,
                                        const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
    return {};
}

void Cell::RecursiveFindMatches_OffGrid(const Ref<DrawnObject>&, std::vector<Ref<DrawnObject>>&,
                                        const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
}

// The meter is neither stored nor used to switch the cell's updates on or off.
void Cell::SetDeadeningMeter(const Ref<Component_ProgressMeter>&) {
    engine::Pending("garden: board");
}

void Cell::CellReturnedToLife() {
    engine::Pending("garden: board");
}

void Cell::CellReturnedToLife_NotifyNeighbor(const Ref<Cell>&) const {
    engine::Pending("garden: board");
}
