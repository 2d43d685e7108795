/*
 * Gives many Engine members bodies that do no game work: each passes the same text to
 * engine::Pending, and those with a result then return a value-initialised one. No body reads its
 * arguments or the engine's fields, so no call here depends on an earlier one. The text does not
 * name the member, so it cannot tell which call was reached. Some members, such as
 * EliminateMatches and SwapCell, also have bodies in engine_matches.cpp; C++ allows one definition
 * of each per program, so a single link must take each member from one source only.
 */
#include "match3/engine/engine.h"

#include "engine/core/pending.h"

namespace match3 {

// Parameters stay unnamed here and below because no body reads them; a named but unused one can
// draw a compiler warning.
void Engine::Init(const Shared<LevelModel>&) {
    engine::Pending("match3: engine");
}

void Engine::SetState(EngineState) {
    engine::Pending("match3: engine");
}

void Engine::SetIsStable(bool) {
    engine::Pending("match3: engine");
}

void Engine::Unsettle() {
    engine::Pending("match3: engine");
}

void Engine::Run() {
    engine::Pending("match3: engine");
}

void Engine::Stop() {
    engine::Pending("match3: engine");
}

void Engine::ResetComboInfo() {
    engine::Pending("match3: engine");
}

void Engine::UpdateBeforeTemporaryStable() {
    engine::Pending("match3: engine");
}

void Engine::CheckAndAdjustForOpening(GridModel&) {
    engine::Pending("match3: engine");
}

// For a bool result, `return {}` value-initialises to false, so the caller gets a definite answer
// and not an indeterminate value.
bool Engine::CreateAlternateFlyMobs(bool) {
    engine::Pending("match3: engine");
    return {};
}

// The braces make an empty vector, not a vector holding one zero, so a caller must check the size
// before it reads a first weight.
std::vector<int> Engine::GetDefaultColorWeights() {
    engine::Pending("match3: engine");
    return {};
}

std::vector<ElementColor> Engine::GetAllUsedColorTypes() {
    engine::Pending("match3: engine");
    return {};
}

// With no co_await or co_return in its body this is an ordinary function and not a coroutine.
// Pending therefore runs during the call itself, and the Routine handed back has no suspended
// frame of this function behind it.
Routine Engine::ShowGrandFinalBoom() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::FindExistBombs() {
    engine::Pending("match3: engine");
    return {};
}

void Engine::TriggerJammingBomb(float, Pieces) {
    engine::Pending("match3: engine");
}

void Engine::ReplaceElementWithEffect(const Piece&, const Piece&, float, float) {
    engine::Pending("match3: engine");
}

void Engine::InitReplaceItems() {
    engine::Pending("match3: engine");
}

// The list, the cells and the callback arrive by value, so these copies end with the call. The
// callback is destroyed without being invoked, and work that hangs on it is not started from here.
void Engine::ReplaceItemsWithTween(std::vector<FlyingBooster>, Cells, int, std::function<void()>) {
    engine::Pending("match3: engine");
}

void Engine::CreateReplaceEffect(Vector3, const Piece&, BombType, std::function<void()>) {
    engine::Pending("match3: engine");
}

// The result is an empty pointer, so the caller has to test it before it reads the pair or passes
// it on to DoSwapping.
Shared<SwapablePair> Engine::TrySwapping(const Cell&, const Cell&, bool) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::DoSwapping(const Shared<SwapablePair>&) {
    engine::Pending("match3: engine");
}

// Takes the pair by reference where DoSwapping takes a pointer, so a result of TrySwapping must be
// tested and dereferenced before it can be given to this check.
bool Engine::CheckIfSwapFailedOperation(const SwapablePair&) const {
    engine::Pending("match3: engine");
    return {};
}

std::vector<Shared<SwapablePair>> Engine::GetAllSwapablePairs(const GridRange&) {
    engine::Pending("match3: engine");
    return {};
}

// Despite the plural in its name this returns one pointer, here an empty one; GetAllSwapablePairs
// is the member that returns a list.
Shared<SwapablePair> Engine::GetRandomSwapablePairs(const GridModel&, const GridRange&) {
    engine::Pending("match3: engine");
    return {};
}

// False for every board, so a loop that repeats Shuffle until this turns true would not end
// through this result.
bool Engine::CheckSwappable() {
    engine::Pending("match3: engine");
    return {};
}

// A trailing return type is looked up in the scope of Engine, so a name nested in the class can be
// written without `Engine::`. A leading return type would not get that lookup.
auto Engine::Shuffle() -> Cells {
    engine::Pending("match3: engine");
    return {};
}

// Ignores the whole list. Unlike the body in engine_matches.cpp it leaves MatchCount and
// m_comboMatchCount as they were, and it starts no side elimination or shake.
void Engine::EliminateMatches(const Matches&) {
    engine::Pending("match3: engine");
}

// The flags stand for obstacle and then element, as the body in engine_matches.cpp reads them.
// Both are bool, so arguments in the wrong order still compile.
void Engine::SwapCell(const Cell&, const Cell&, bool, bool) {
    engine::Pending("match3: engine");
}

// Argument order matters here, unlike in SwapCell: in engine_matches.cpp the first cell is the
// target and the second is the source.
void Engine::ReplaceCell(const Cell&, const Cell&, bool, bool) {
    engine::Pending("match3: engine");
}

void Engine::ReplaceCellElement(const Cell&, const Piece&) {
    engine::Pending("match3: engine");
}

void Engine::ReplaceElement(Piece, const Piece&, bool, bool) {
    engine::Pending("match3: engine");
}

void Engine::GiftComplex() {
    engine::Pending("match3: engine");
}

void Engine::SetCellRecvDelayTime(const Cell&, float) {
    engine::Pending("match3: engine");
}

// Differs from the overload above in its first parameter alone, so that argument's type decides
// between one cell and a range.
void Engine::SetCellRecvDelayTime(const GridRange&, float) {
    engine::Pending("match3: engine");
}

void Engine::SetCellAllowReceive(const Cell&) {
    engine::Pending("match3: engine");
}

void Engine::EndElementMove(const Piece&, Vector2) {
    engine::Pending("match3: engine");
}

auto Engine::GetAllSideSlideInCells(const Cell&, bool) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::IsSlideInCellValid(const Cell&, const Cell&) const {
    engine::Pending("match3: engine");
    return {};
}

// An empty list is harmless to a caller that loops over it, but one that takes the first entry
// must check for empty first.
auto Engine::GetAllPossibleDropOrSlideInCells(const Cell&) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

auto Engine::GetValidSidePrevs(const Cell&) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

void Engine::AddDelayBornElement(const Piece&, const Piece&) {
    engine::Pending("match3: engine");
}

// Piece can be null, as GiftComplex in engine_matches.cpp shows by testing one, so the braces give
// an empty piece and not a newly made element.
auto Engine::GetDelayBornElement(const Piece&) -> Piece {
    engine::Pending("match3: engine");
    return {};
}

// GiftComplex calls this overload with a grid and a filter alone, so the last two parameters get
// their defaults from the class declaration, and C++ forbids repeating those defaults here. With
// the empty list returned, GiftComplex generates no gift and replaces nothing.
auto Engine::GetActiveCells(const GridModel&, const CellFilter&, bool, int) -> Cells {
    engine::Pending("match3: engine");
    return {};
}

// The second argument selects the overload: an ElementType leads here, a callable leads to the one
// above.
auto Engine::GetActiveCells(const GridModel&, ElementType, ElementColor, bool, int) -> Cells {
    engine::Pending("match3: engine");
    return {};
}

// Takes the same parameter types as the GetActiveCells overload above but yields Pieces where that
// yields Cells, so the two results are not interchangeable.
auto Engine::GetUnActiveCells(const GridModel&, ElementType, ElementColor, bool, int) -> Pieces {
    engine::Pending("match3: engine");
    return {};
}

// The integers and the two flags convert to each other silently, so the compiler does not catch
// arguments given in the wrong order.
auto Engine::GetAdjacentCells(int, int, int, int, const CellFilter&, bool, bool, int) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

// Returns a single cell, and an empty one here, so the result has to be tested before it is
// dereferenced.
auto Engine::HasJamInCellArrays(const Cells&) -> Cell {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TriggerBombByClick(const Cell&) {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::UseProps(PropsType, const Cell&, const Cell&) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::TriggerProp(const Cell&, PropsType, float) {
    engine::Pending("match3: engine");
}

void Engine::TriggerBarExplode(const Cell&, BombType, const Cell&) {
    engine::Pending("match3: engine");
}

void Engine::TriggerSquareExplode(const Cell&, int) {
    engine::Pending("match3: engine");
}

void Engine::TriggerSquareExplodeMagicMirror(const Shared<MatchInfo>&) {
    engine::Pending("match3: engine");
}

void Engine::TriggerCrossExplodeMagicMirror(const Shared<MatchInfo>&) {
    engine::Pending("match3: engine");
}

void Engine::EliminateColorAndColorMagicMirror(const Shared<MatchInfo>&) {
    engine::Pending("match3: engine");
}

// The braces give the enumeration's value 0 without looking at the list, so the result need not be
// one of the colours passed in.
ElementColor Engine::GetMajorColor(const std::vector<ElementColor>&, bool) const {
    engine::Pending("match3: engine");
    return {};
}

auto Engine::GetColorBombTargets(ElementColor, bool) const -> Pieces {
    engine::Pending("match3: engine");
    return {};
}

// EliminateMatches passes a position alone, so the direction list and both floats have defaults in
// the class declaration. Nothing is recorded here for a later StartSideShake.
void Engine::TryAddSideShake(GridPosition, const std::vector<Vector2>&, float, float) {
    engine::Pending("match3: engine");
}

void Engine::TryShakeElementOnCell(const Cell&, std::vector<ElementShakeInfo>) {
    engine::Pending("match3: engine");
}

void Engine::StartSideShake() {
    engine::Pending("match3: engine");
}

// The absence of side data is an empty optional, which is distinct from a default-made
// SideElimData.
void Engine::EliminateCell(const Cell&, ElimSource, bool, const Cell&, std::optional<SideElimData>) {
    engine::Pending("match3: engine");
}

void Engine::StartSideEliminate() {
    engine::Pending("match3: engine");
}

// False for every source and obstacle, so code that asks before it breaks something leaves the
// obstacle alone.
bool Engine::CanBreakObstacle(ElimSource, const ObstacleModel&) {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::CanEliminateElement(ElimSource, const ElementModel&, ElementColor) {
    engine::Pending("match3: engine");
    return {};
}

// The Shared parameter is taken by value, so the obstacle stays alive for the whole call even if
// the cell that held it lets go.
void Engine::BreakObstacle(Shared<ObstacleModel>, bool) {
    engine::Pending("match3: engine");
}

void Engine::CrushAddition(Shared<AdditionModel>, bool) {
    engine::Pending("match3: engine");
}

bool Engine::EliminateBorder(const Shared<BorderModel>&) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::ElementDisappear(const Cell&) {
    engine::Pending("match3: engine");
}

void Engine::ObstacleDisappear(const Cell&) {
    engine::Pending("match3: engine");
}

void Engine::ClearCell(const Cell&, float) {
    engine::Pending("match3: engine");
}

void Engine::OnCleanCollectionModel(const Shared<CollectionModel>&) {
    engine::Pending("match3: engine");
}

void Engine::CheckFairy() {
    engine::Pending("match3: engine");
}

auto Engine::GetBubbleWrappedCells(const GridModel&) -> Cells {
    engine::Pending("match3: engine");
    return {};
}

// The non-const reference lets a callee change the caller's own list; this body leaves it
// untouched.
void Engine::BreakBubbles(Cells&) {
    engine::Pending("match3: engine");
}

std::string Engine::PrintCellsWithBadElem() const {
    engine::Pending("match3: engine");
    return {};
}

void Engine::InitAllTargetFinders() {
    engine::Pending("match3: engine");
}

void Engine::HandleThingsForExits() {
    engine::Pending("match3: engine");
}

auto Engine::GetNextCellsForMusicNote(const Cell&) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

auto Engine::GetClimberCells(const GridModel&) const -> Cells {
    engine::Pending("match3: engine");
    return {};
}

void Engine::MoveClimbers(const Cells&) {
    engine::Pending("match3: engine");
}

// With false from this step and the bool steps after it, a chain joined by || goes on to try each
// one, while a chain joined by && stops at the first.
bool Engine::ConveyorsRun() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::SprawlCottonCandy() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::SprawlJam(const Cell&, float) {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TriggerJamJars() {
    engine::Pending("match3: engine");
    return {};
}

void Engine::HoneyJarCreate() {
    engine::Pending("match3: engine");
}

bool Engine::TriggerBubbleNozzles() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TriggerPopcorns() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryTriggerClockCountDown() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryTriggerClockCountUp(int) {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryTriggerCuckooClockCountDown() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryRingNextTelephone() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::DyeRugsTakeEffect() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::ChangeAlternater() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::LittleMushroomGrowUp() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TrySwitchCurtains() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TriggerCameraTrack(float) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::OnCameraMoveBegan() {
    engine::Pending("match3: engine");
}

void Engine::AddCollectJellyForLawnmoverCmd(const Piece&) {
    engine::Pending("match3: engine");
}

bool Engine::LawnmowersToRun() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryRollToyTrain() {
    engine::Pending("match3: engine");
    return {};
}

void Engine::AlternateFlyMobsShow(const Pieces&) {
    engine::Pending("match3: engine");
}

// Takes no time step and keeps no state, so repeated calls amount to repeated calls of Pending.
void Engine::Update() {
    engine::Pending("match3: engine");
}

void Engine::OnDestroyed() {
    engine::Pending("match3: engine");
}

void Engine::Create() {
    engine::Pending("match3: engine");
}

bool Engine::FindWorkOnRestingBoard() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::CheckCollapseable(const GridModel&) {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryFireBombWave() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::CheckStableStateBasedTasks() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::CheckRoundEndTasks() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::CheckRoundEndTasksUseProp() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryMoveClimbers() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TryBreakBubbles() {
    engine::Pending("match3: engine");
    return {};
}

bool Engine::TopUpClimbers() {
    engine::Pending("match3: engine");
    return {};
}

// The braces give 0.0f, so a caller that adds the result to a delay adds nothing.
float Engine::ShowCombo() {
    engine::Pending("match3: engine");
    return {};
}

void Engine::UpdateElementMoveSpeedInfo() {
    engine::Pending("match3: engine");
}

void Engine::EndRound() {
    engine::Pending("match3: engine");
}

void Engine::ClearRoundBasedData() {
    engine::Pending("match3: engine");
}

Routine Engine::ReduceMoveAndAddScore(float) {
    engine::Pending("match3: engine");
    return {};
}

Routine Engine::BringBasket(int, Cells, int) {
    engine::Pending("match3: engine");
    return {};
}

// By-value parameters suit a Routine: a coroutine copies them into its frame, whereas a reference
// could outlive its object between two resumptions. Here they end with the call, and the callback
// is not invoked.
Routine Engine::FlyBoosters(std::vector<FlyingBooster>, Cells, int, std::function<void()>) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::EliminateSwap(const SwapablePair&) {
    engine::Pending("match3: engine");
}

auto Engine::UseUp(const Cell&, const Cell&, bool) -> Cell {
    engine::Pending("match3: engine");
    return {};
}

void Engine::EliminateSpecialAndNormal(const Cell&, const Cell&, const SwapablePair&) {
    engine::Pending("match3: engine");
}

void Engine::EliminateSpecialPair(SwapType, const Cell&, const Cell&) {
    engine::Pending("match3: engine");
}

void Engine::EliminateColorAndOther(const Cell&, const Cell&, const SwapablePair&) {
    engine::Pending("match3: engine");
}

void Engine::NewMoveElements() {
    engine::Pending("match3: engine");
}

auto Engine::GetSideSlideInCell(const Cell&) const -> Cell {
    engine::Pending("match3: engine");
    return {};
}

// The Reachability object is open to change through its reference, but this body writes nothing to
// it, so it keeps what the caller put in.
bool Engine::WillAnyElementMoveTo(const Cell&, Reachability&, int) const {
    engine::Pending("match3: engine");
    return {};
}

void Engine::CreateNewElementView(const MoveElementInfo&) {
    engine::Pending("match3: engine");
}

void Engine::MoveElement(const MoveElementInfo&) {
    engine::Pending("match3: engine");
}

void Engine::HandleMoveDoneElements() {
    engine::Pending("match3: engine");
}

// Reports false for every hit, whereas HitElement below has no result by which a caller could tell
// what happened.
bool Engine::HitObstacle(const Hit&) {
    engine::Pending("match3: engine");
    return {};
}

void Engine::HitElement(const Hit&) {
    engine::Pending("match3: engine");
}

void Engine::EliminateElement(const Hit&, const Piece&) {
    engine::Pending("match3: engine");
}

void Engine::StartElimCommand(const Hit&, const Piece&, int) {
    engine::Pending("match3: engine");
}

void Engine::StartBombCommand(const Piece&) {
    engine::Pending("match3: engine");
}

void Engine::RecordSideEliminations(ElimSource, const ElementModel&, const Cells&) {
    engine::Pending("match3: engine");
}

void Engine::OnElementFinished(const Piece&, bool) {
    engine::Pending("match3: engine");
}

void Engine::ReopenIfEmptied(const Cell&) {
    engine::Pending("match3: engine");
}

// Neither this member nor the three after it calls another, so whichever one is invoked, no finder
// is set up.
void Engine::InitTargetFindersByMode() {
    engine::Pending("match3: engine");
}

void Engine::InitFindersForCollectTargetMode() {
    engine::Pending("match3: engine");
}

void Engine::InitFindersForExitMusicNoteMode() {
    engine::Pending("match3: engine");
}

void Engine::CheckAndInitForcedTargetFinders() {
    engine::Pending("match3: engine");
}

} // namespace match3
