#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/board.h"

#include "engine/core/pending.h"

// Parameters are unnamed because the body ignores them; a body that uses them has to name them
// first. The return statement satisfies the signature and runs only if Pending comes back.
Vector2 Board::MapGridToWorld(float, float) {
    engine::Pending("garden: board");
    return {};
}

Vector2 Board::MapWorldToGrid(Vector2) {
    engine::Pending("garden: board");
    return {};
}

Vector2Int Board::IndexAt(Vector2) {
    engine::Pending("garden: board");
    return {};
}

// `{}` for a bool is false. Neither the level nor the map data is read, so no cell exists as a
// result of this call.
bool Board::LoadNewBoard(const Ref<Level>&, const Shared<MapData>&) {
    engine::Pending("garden: board");
    return {};
}

void Board::LoadCellDuringGameplay_Unfogged(int, int, bool) {
    engine::Pending("garden: board");
}

// The empty vector makes a loop over the result do nothing, so a caller needs no special case for
// it.
std::vector<Vector2Int> Board::Fog_PreLoadCellEntity_GetDependentCellCoords(int, int) const {
    engine::Pending("garden: board");
    return {};
}

void Board::LoadGroundCellFromData(MapTileLayerID, int, int) {
    engine::Pending("garden: board");
}

void Board::AdditivelyAddBoardLayerFromData(MapTileLayerID) {
    engine::Pending("garden: board");
}

Ref<Component_FilledWithDeath> Board::AddDeathComponentToCell(const Ref<Cell>&) {
    engine::Pending("garden: board");
    return {};
}

// A default handle comes back, so a caller has to test it before reaching through it.
Shared<SaveData_Board> Board::GetSaveDataObject() const {
    engine::Pending("garden: board");
    return {};
}

bool Board::LoadedFromSave() {
    engine::Pending("garden: board");
    return {};
}

bool Board::HadSaveDataWithLastLoad(Vector2Int) const {
    engine::Pending("garden: board");
    return {};
}

// An empty string, which a caller can measure, compare or print like any other.
std::string Board::GetLevelName() const {
    engine::Pending("garden: board");
    return {};
}

void Board::SetPoolActive(bool) {
    engine::Pending("garden: board");
}

void Board::SetCellDirectionalLinks(int, int) {
    engine::Pending("garden: board");
}

void Board::SetAllCellDirectionalLinks() {
    engine::Pending("garden: board");
}

void Board::SetCellDirectionalLinks_PlusNeighbors(int, int) {
    engine::Pending("garden: board");
}

// False for each index, even one that lies on the board. The effect spreads: a GetCell that checks
// its bounds first then has no cell to give, and a footprint test built on GetCell finds none of
// its cells.
bool Board::InBounds(int, int, bool) const {
    engine::Pending("garden: board");
    return {};
}

// The int and float overloads are separate functions, so a change to the rule of one has to be
// made in the other too.
bool Board::InBounds(float, float, bool) const {
    engine::Pending("garden: board");
    return {};
}

bool Board::InBounds_WorldSpace(float, float, bool) const {
    engine::Pending("garden: board");
    return {};
}

bool Board::InBounds_WorldSpace(Vector2, bool) const {
    engine::Pending("garden: board");
    return {};
}

// A loop that draws points until one is within these bounds uses up its whole allowance on this
// answer, then keeps its last draw.
bool Board::InWideBounds_WorldSpace(Vector3) const {
    engine::Pending("garden: board");
    return {};
}

bool Board::InBoard_ForbiddenAreas(Vector3) const {
    engine::Pending("garden: board");
    return {};
}

void Board::AddBoardForbiddenAreas(const Ref<engine::Collider>&) {
    engine::Pending("garden: board");
}

Vector3 Board::CentralParticleLocator() {
    engine::Pending("garden: board");
    return {};
}

std::vector<Vector2Int> Board::Indexes() const {
    engine::Pending("garden: board");
    return {};
}

// Here false is the answer that lets a caller go on, whereas false from InBounds is the one that
// stops it.
bool Board::BoardTooFullForBeingToMakeNewObjects() const {
    engine::Pending("garden: board");
    return {};
}

bool Board::BoardTooFullForBeingToHarvest() const {
    engine::Pending("garden: board");
    return {};
}

// A string_view doesn't own its characters, so a body that keeps the name beyond the call has to
// copy it.
bool Board::BoardTooFullFor(std::string_view) const {
    engine::Pending("garden: board");
    return {};
}

bool Board::BoardTooFullFor(const Shared<MatchObjectDefinition>&) const {
    engine::Pending("garden: board");
    return {};
}

// Results go out through the three references, which stay as they were passed. A caller that reads
// them afterwards must have set them beforehand.
void Board::SetLandHealthStats(int&, int&, int&) const {
    engine::Pending("garden: board");
}

int Board::GetHealedCellCount() const {
    engine::Pending("garden: board");
    return {};
}

bool Board::IsAllLandHealed_ExcludingFoggedPremium() const {
    engine::Pending("garden: board");
    return {};
}

// The handle has to be tested before use, as a board can have indexes with no cell.
Ref<Cell> Board::GetCell(int, int) const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetCell(float, float) const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetCellNear(float, float) const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetFirstCellInLine(int, int, int, int) const {
    engine::Pending("garden: board");
    return {};
}

// With 0 as the last radius, a search by rings looks at the centre and goes no further.
int Board::MaxCellCountToEdgeOfBoardFrom(const Ref<Cell>&) const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetRandomEmptyCell() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetRandomEmptyLivingCell() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> Board::GetRandomLivingCell(bool) const {
    engine::Pending("garden: board");
    return {};
}

Vector2 Board::GetRandomPointOnInternalGridJoint() const {
    engine::Pending("garden: board");
    return {};
}

// The trailing return type lets CellList go without `Board::`, since names after the parameter
// list are looked up inside the class.
auto Board::GetCellRing(const Ref<Cell>&, int) const -> CellList {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetOutterCellRing() const -> CellList {
    engine::Pending("garden: board");
    return {};
}

// The list is edited in place and comes back unchanged, so occupied cells are still in it for the
// caller to handle.
void Board::RemoveOccupiedCells(CellList&) {
    engine::Pending("garden: board");
}

void Board::RemoveDeadCells(CellList&) {
    engine::Pending("garden: board");
}

Ref<Cell> Board::GetEmptyCellNear(Vector2, int, CellProximitySearchTypeID, bool) const {
    engine::Pending("garden: board");
    return {};
}

Vector2 Board::GetEmptyWorldPointNear(Vector2, int, CellProximitySearchTypeID, bool) const {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetDeadCellsClosestTo(Vector2, int, DeadCellSearchID) const -> CellList {
    engine::Pending("garden: board");
    return {};
}

bool Board::WouldMetaCellBeOutOfBounds_OrOverNullCell(int, int, int, int) const {
    engine::Pending("garden: board");
    return {};
}

bool Board::WouldMetaCellBeOverNullCell(int, int, int, int) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetMetaCell(int, int, int, int) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetMetaCell_WithLowerLeftIndex(int, int, int, int) const {
    engine::Pending("garden: board");
    return {};
}

// 0 for any centre and size, which is an index like any other and not a sign of failure.
int Board::GetLowerLeftMetaCellCornerIndex(float, int) {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetMetaCell_CenteredOn(float, float, int, int) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetMetaCell_CenteredOn(float, float, const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetClosestMetaCellToScreenCenter() const {
    engine::Pending("garden: board");
    return {};
}

// Several ints and bools stand side by side here, so two swapped arguments still compile; check
// the order at each call.
Shared<MetaCell> Board::GetMetaCellNear(Vector2, int, int, bool, int, int, int, CellProximitySearchTypeID,
                                        CellAdjacencySearchTypeID, bool, bool, bool) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(Vector2, int, int, bool, int, int, int, CellProximitySearchTypeID,
                                             CellAdjacencySearchTypeID, bool, bool) const {
    engine::Pending("garden: board");
    return {};
}

Shared<MetaCell> Board::GetEmptyMetaCellNear(const Shared<MetaCell>&, bool, int, int, int, CellProximitySearchTypeID,
                                             CellAdjacencySearchTypeID, bool, bool) const {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetMetaCellRing(const Ref<Cell>&, int, int, bool, int, int, int, bool, bool, bool) const -> Footprints {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetMetaCellRing(const Shared<MetaCell>&, bool, int, int, int, bool, bool, bool) const -> Footprints {
    engine::Pending("garden: board");
    return {};
}

// Takes all it needs as arguments, and hands back a new list instead of editing the one passed in.
auto Board::GetListWithRemovedNonAdjacentCells(const Footprints&, const MetaCell&) -> Footprints {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetMetaCellsWithOccupantOfType(const Shared<MatchObjectDefinition>&, bool) const -> Footprints {
    engine::Pending("garden: board");
    return {};
}

auto Board::GetMetaCellsWithOccupantOfSameChainAs(std::string_view, int, bool) const -> Footprints {
    engine::Pending("garden: board");
    return {};
}

// Nothing is sorted into cells, so whatever the cells held before the call stays there.
void Board::UpdateOffGridMatchLocations(const std::vector<Ref<DrawnObject>>&) {
    engine::Pending("garden: board");
}

std::vector<Ref<DrawnObject>> Board::AnchoredOccupants(bool) const {
    engine::Pending("garden: board");
    return {};
}
