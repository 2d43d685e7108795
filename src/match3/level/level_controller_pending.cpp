/*
 * Gives member functions of LevelController bodies that call engine::Pending and do no work of
 * their own. All of them pass the same text, so the message alone does not tell which function was
 * reached. Those with a result then return an empty or zero value, which callers must be ready to
 * receive. No body reads its arguments, touches the controller's fields or calls another member,
 * so there is no order to keep among them.
 */
#include "match3/level/level_controller.h"

#include "engine/core/pending.h"

namespace match3 {

// The Fields object is left just as it was passed in.
void LevelController::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

// Yields an empty ref, so the result has to be tested before use, as OnTouchBegan does with its
// grid.
Ref<Grid> LevelController::CurrGridView() const {
    engine::Pending("match3: level flow");
    return {};
}

// The id is not looked at: every id gives the same empty ref.
Ref<Grid> LevelController::GetGridViewById(int) const {
    engine::Pending("match3: level flow");
    return {};
}

// No range is checked, and any pair of numbers gives an empty ref.
Ref<Element> LevelController::GetElementView(int, int) const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::UpView(const Ref<Component>&, int) const {
    engine::Pending("match3: level flow");
}

void LevelController::StartOpenningEffect() {
    engine::Pending("match3: level flow");
}

void LevelController::LevelDoStart() {
    engine::Pending("match3: level flow");
}

void LevelController::RefreshActiveRange() {
    engine::Pending("match3: level flow");
}

void LevelController::ExitMatch3Level() {
    engine::Pending("match3: level flow");
}

// The touch flags keep their earlier values, as neither m_touchTakenByProps nor
// m_touchUnderFadingPanel is written.
void LevelController::OnTouchBegan(Vector2) {
    engine::Pending("match3: level flow");
}

void LevelController::OnTouchMoved(Vector2) {
    engine::Pending("match3: level flow");
}

void LevelController::OnTouchEnded(Vector2) {
    engine::Pending("match3: level flow");
}

void LevelController::OnLongPressed(Vector2) {
    engine::Pending("match3: level flow");
}

// False whichever check is asked for. A loop such as RunSwapHint takes that as a reason to wait
// another interval.
bool LevelController::IsOperatable(bool) const {
    engine::Pending("match3: level flow");
    return {};
}

// Since IsOperatable joins its conditions with &&, a false from this gate is enough to close that
// one too.
bool LevelController::IsOperableBasically() const {
    engine::Pending("match3: level flow");
    return {};
}

// For a gate the value-initialised result is the closed position: false means that no move may be
// made.
bool LevelController::isMoveAble() const {
    engine::Pending("match3: level flow");
    return {};
}

// Neither raises isSwapping nor starts a clip, so no OnSwapDone follows from a call.
void LevelController::DoSwap() {
    engine::Pending("match3: level flow");
}

// Both chosen cells stay as they are.
void LevelController::ClearChosenCells() {
    engine::Pending("match3: level flow");
}

void LevelController::ShowSelectAnim(const Cell&) {
    engine::Pending("match3: level flow");
}

void LevelController::HideSelectAnim() {
    engine::Pending("match3: level flow");
}

// TryFireByDoubleTap asks this just while a tutor is active, so a false stops the double tap there
// and has no effect on it otherwise.
bool LevelController::CheckCellClickableInTutor(const Cell&) const {
    engine::Pending("match3: level flow");
    return {};
}

// IsPlayCountAdded is not raised, so the call does not use up the one count it guards.
void LevelController::AddLevelPlayCount() {
    engine::Pending("match3: level flow");
}

void LevelController::OnEngineStateChange(EngineState) {
    engine::Pending("match3: level flow");
}

bool LevelController::DoShuffle() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::ShowShuffling() {
    engine::Pending("match3: level flow");
}

// The braces make 0.0f here, so a caller that adds the result to a delay adds nothing.
float LevelController::ShowCombAnim(const std::string&) {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::SetJammingTimeDelay(float) {
    engine::Pending("match3: level flow");
}

void LevelController::OnHideCongratulationTip() {
    engine::Pending("match3: level flow");
}

void LevelController::SkipWin() {
    engine::Pending("match3: level flow");
}

void LevelController::RecordContinueWin() {
    engine::Pending("match3: level flow");
}

void LevelController::RecordContinueWinFail() {
    engine::Pending("match3: level flow");
}

// False lets OnAddFiveLevelHide resume play when it is given data; null data ends the level there
// without asking this.
bool LevelController::MeetGameOverCondition() const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::PlayClockTimeOverAnim() const {
    engine::Pending("match3: level flow");
}

void LevelController::UpdateLevelLogInfo(LevelLogResult) {
    engine::Pending("match3: level flow");
}

bool LevelController::CanLeaveWithoutMove() const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::UserChoseQuitLevel() {
    engine::Pending("match3: level flow");
}

void LevelController::ComfirmQuitGame() {
    engine::Pending("match3: level flow");
}

void LevelController::ComfirmQuitGameWithoutMove() {
    engine::Pending("match3: level flow");
}

void LevelController::BlockBackBtn(float) {
    engine::Pending("match3: level flow");
}

void LevelController::CheatWin() {
    engine::Pending("match3: level flow");
}

void LevelController::CheatShowJammingWin() {
    engine::Pending("match3: level flow");
}

void LevelController::CheatShowDirection() {
    engine::Pending("match3: level flow");
}

// Does not pass the call on to the swap hint, direction guide or idle hint.
void LevelController::StartGuideActions() {
    engine::Pending("match3: level flow");
}

void LevelController::StopGuideActions() {
    engine::Pending("match3: level flow");
}

void LevelController::StartDirGuide() const {
    engine::Pending("match3: level flow");
}

void LevelController::StopDirGuide() const {
    engine::Pending("match3: level flow");
}

void LevelController::StartSwapHint() {
    engine::Pending("match3: level flow");
}

void LevelController::StopSwapHint() {
    engine::Pending("match3: level flow");
}

// Does not look at s_current, so it makes no difference whether a level is running.
void LevelController::StopHint() {
    engine::Pending("match3: level flow");
}

void LevelController::ShowSwapHintAnim() {
    engine::Pending("match3: level flow");
}

// The pair comes by value and is not stored, so this reference to it is released on return and
// SwapHintPair keeps its old value.
void LevelController::ShowSwapHintAnim(Shared<SwapablePair>) {
    engine::Pending("match3: level flow");
}

void LevelController::HideSwapHintAim() {
    engine::Pending("match3: level flow");
}

void LevelController::ShowBombClickHintAnim(const Cell&) {
    engine::Pending("match3: level flow");
}

void LevelController::StartIdleHint() {
    engine::Pending("match3: level flow");
}

// False for every cell, so used as a filter it lets no cell through.
bool LevelController::VerifyFullyIdle(const Cell&) {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::StartPropsTutor(int) {
    engine::Pending("match3: level flow");
}

void LevelController::TryTutorEnd() {
    engine::Pending("match3: level flow");
}

void LevelController::CleanCollection() {
    engine::Pending("match3: level flow");
}

void LevelController::PlayCollectionAnim(const Shared<CollectionModel>&) {
    engine::Pending("match3: level flow");
}

// With no co_await or co_return this is an ordinary function: it runs at once in the caller and
// hands back a default Task. Neither callback is invoked, so nothing that hangs on a landing is
// triggered from here.
Task<> LevelController::PlayPlaneFlyTweenAsync(Cell, Vector3, PlaneLanded, bool, int, PlanesLanded) {
    engine::Pending("match3: level flow");
    return {};
}

// As with the function above, the PlaneLanded callback is dropped without being called.
Task<> LevelController::PlayOnePlaneFlyTweenAsync(Vector3, Cell, PlaneLanded, int, bool) {
    engine::Pending("match3: level flow");
    return {};
}

// The move count and m_levelFailed both stay as they were.
void LevelController::AddMoves(int) {
    engine::Pending("match3: level flow");
}

void LevelController::AddClockCountUp(int) {
    engine::Pending("match3: level flow");
}

void LevelController::OnConfirmAddFive(const AddMovesData&) {
    engine::Pending("match3: level flow");
}

// The pointer is never followed, so null is as good as any other value.
void LevelController::OnAddFiveLevelHide(const AddMovesData*) {
    engine::Pending("match3: level flow");
}

void LevelController::GiveAddFiveAwards(const std::vector<Shared<SystemAwardItem>>&) {
    engine::Pending("match3: level flow");
}

// False is also the answer for a board where nothing could be placed, and the buffered pieces
// remain in the buffer.
bool LevelController::AddElementFromBufferToBoard() {
    engine::Pending("match3: level flow");
    return {};
}

// The return type trails so that Cells is looked up inside the class. An empty list makes
// AddElementFromBufferToBoard return false and keep its buffer.
auto LevelController::GetCellsPropReplace() const -> Cells {
    engine::Pending("match3: level flow");
    return {};
}

// This and the next check both answer false, so together they offer no cell for a booster.
bool LevelController::VerifyPropReplaceExceptTargets(const Cell&) const {
    engine::Pending("match3: level flow");
    return {};
}

bool LevelController::VerifyPropReplaceTargets(const Cell&) const {
    engine::Pending("match3: level flow");
    return {};
}

// An empty list is an ordinary result here, the same as for a board with no fitting jelly.
auto LevelController::GetAvailableJammingTimeCells() const -> Cells {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::CheckGoals(ElementColor, int) const {
    engine::Pending("match3: level flow");
}

bool LevelController::TargetCompeleteCurrentScreen() const {
    engine::Pending("match3: level flow");
    return {};
}

// The same answer that a level with none of the screen-based modes gets. The whole-screen variant
// above gives it directly and does not come through here.
bool LevelController::TargetCompeleteInRange(const GridRange&) const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::OnCreated() {
    engine::Pending("match3: level flow");
}

void LevelController::OnDestroyed() {
    engine::Pending("match3: level flow");
}

Task<> LevelController::Init() {
    engine::Pending("match3: level flow");
    return {};
}

// The braces build the Task itself, not a finished task that holds false.
Task<bool> LevelController::InitLevelData() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::BuildLevel() {
    engine::Pending("match3: level flow");
}

void LevelController::InitEngine() {
    engine::Pending("match3: level flow");
}

void LevelController::AddBackground() {
    engine::Pending("match3: level flow");
}

void LevelController::DeviceOrientationChanged(bool) {
    engine::Pending("match3: level flow");
}

void LevelController::InitBoard() {
    engine::Pending("match3: level flow");
}

void LevelController::SetBoarPosBaseScreen(bool) {
    engine::Pending("match3: level flow");
}

// No view is made for the model, and the caller receives an empty ref.
Ref<Grid> LevelController::AddGrid(const Shared<GridModel>&) {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::InitDirection() {
    engine::Pending("match3: level flow");
}

void LevelController::InitLevelRequires() {
    engine::Pending("match3: level flow");
}

void LevelController::InitPart2() {
    engine::Pending("match3: level flow");
}

Task<> LevelController::LoadBackground() {
    engine::Pending("match3: level flow");
    return {};
}

// The string is taken by value, so the caller's copy is unaffected.
Task<> LevelController::LoadExtraBackground(std::string) {
    engine::Pending("match3: level flow");
    return {};
}

// Without a co_await the body is no coroutine. Pending is thus called as soon as the function is,
// not when a returned routine is first resumed.
Routine LevelController::ShowFairyEnter() {
    engine::Pending("match3: level flow");
    return {};
}

Routine LevelController::PopInHud() {
    engine::Pending("match3: level flow");
    return {};
}

// Does not set m_isDelayDone, which IsOperableBasically needs to be true before the board can be
// played.
Routine LevelController::DelayDone(float) {
    engine::Pending("match3: level flow");
    return {};
}

Routine LevelController::DoStart() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::LeaveToGarden() {
    engine::Pending("match3: level flow");
}

void LevelController::RegistCameraMove() {
    engine::Pending("match3: level flow");
}

void LevelController::DoStartAfterCameraSequenceOver(Vector3) {
    engine::Pending("match3: level flow");
}

void LevelController::OnCameraMoveBegin(Vector3) {
    engine::Pending("match3: level flow");
}

void LevelController::OnCameraMoveDone(Vector3) {
    engine::Pending("match3: level flow");
}

void LevelController::RemoveBubblesLeftBehind() {
    engine::Pending("match3: level flow");
}

// Gives a null cell for every point; OnTouchEnded and IsUsable both test for that before they go
// on.
auto LevelController::CellUnder(Vector2) const -> Cell {
    engine::Pending("match3: level flow");
    return {};
}

// False means the touch is still the board's to handle, and m_touchTakenByProps is not written.
bool LevelController::IsTakenByProps(const Cell&) {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::ChooseCell(const Cell&) {
    engine::Pending("match3: level flow");
}

void LevelController::TryFireByDoubleTap(const Cell&) {
    engine::Pending("match3: level flow");
}

// An element held in m_enlargedElement stays there with its present scale.
void LevelController::RestoreEnlargedElement() {
    engine::Pending("match3: level flow");
}

// Schedules no callback, so OnSwapDone is not reached by way of this call.
void LevelController::PlaySwap(const PieceViews&, const PieceViews&, Vector2, bool) {
    engine::Pending("match3: level flow");
}

void LevelController::OnSwapDone(bool) {
    engine::Pending("match3: level flow");
}

// The engine is not told of the pair and no move is spent.
void LevelController::BookSwap(const Shared<SwapablePair>&) {
    engine::Pending("match3: level flow");
}

// Leaves isSwapping as it is, along with the two chosen cells.
void LevelController::EndSwap() {
    engine::Pending("match3: level flow");
}

void LevelController::OnMoveChanged(const std::any&) {
    engine::Pending("match3: level flow");
}

void LevelController::OnGoalsMet() {
    engine::Pending("match3: level flow");
}

void LevelController::BeginTurn() {
    engine::Pending("match3: level flow");
}

void LevelController::OfferExtraMoves() const {
    engine::Pending("match3: level flow");
}

void LevelController::OnLevelSucceed() {
    engine::Pending("match3: level flow");
}

void LevelController::SaveLevelWinData() {
    engine::Pending("match3: level flow");
}

Routine LevelController::DelayShowWin() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::EndWinOnce(float) {
    engine::Pending("match3: level flow");
}

Routine LevelController::EndAWinningGame(float) {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::CentreComboAnim() const {
    engine::Pending("match3: level flow");
}

// Returns a default Routine with no loop in it, so there is nothing that waits or repeats.
Routine LevelController::RunSwapHint() {
    engine::Pending("match3: level flow");
    return {};
}

Routine LevelController::RunFullyIdleHint() {
    engine::Pending("match3: level flow");
    return {};
}

// The list is empty however many targets are asked for, so callers cannot count on getting that
// number.
auto LevelController::ChoosePlaneTargets(const Cells&, int) const -> Cells {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
