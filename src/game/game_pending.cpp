/*
 * Gives members of Game a body that reports to engine::Pending under one shared label and then,
 * where a result is due, returns a value-initialized one. Parameters are left unnamed, so no
 * argument is read and no reference argument is written. No body here touches Game's own state or
 * calls another method of Game, so nothing passes between them and they need no order among
 * themselves. What a caller gets is therefore the same on each call: false, an empty object, or
 * just the report.
 */
#include "game/game.h"

#include "engine/core/pending.h"

// The Fields object is left as it came in: no field of Game is added to it here.
void Game::Describe(Fields&) {
    engine::Pending("game: start-up and scenes");
}

// The empty braces value-initialize the declared return type, which for bool is false. The same
// line therefore means "no" in each of the bool queries below.
bool Game::IsLoaded() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// The braces make an empty Shared here, so a caller has to test the result before reaching through
// it.
Shared<LevelData> Game::CurrentLevelData() {
    engine::Pending("game: start-up and scenes");
    return {};
}

std::string Game::CurrentLevelID() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InMatch3Area() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InAHomeArea() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InLevelOrHome() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InPassLevel() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InAnEventArea() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// Update_FinishLevelLoad records the level's index as the last one entered only when this is true.
bool Game::InAwayLevel() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InHomeCampArea() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InAnEventArea_Type1_ResourceCollection() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// WidestZoom asks this only after its two special level ids have failed to match; false then gives
// the ordinary limit of 11.3.
bool Game::InAnEventArea_Type2_ScorePuzzle() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InLevelStart1() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InAChallengeArea() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// IsLevelSceneUp asks this twice, since it may put back m_nextLevelID in between. The scene counts
// as up only when this is false and m_last_nextLevelID is empty.
bool Game::isInLoadingScene() const {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::IsSimulationPaused() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::ShouldSaveInLevel() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::IsModalShowingInLevel() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::WorldMapV2() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::IsHideWhiteHighLight() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// The argument is dropped, so after a call with true IsHideWhiteHighLight still answers false.
void Game::SetIsHideWhiteHighLight(bool) {
    engine::Pending("game: start-up and scenes");
}

bool Game::AndroidBackButtonOrESCPressed() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// SetUpCamera copies the answer into the camera's isLocked once per level load, so that copy does
// not follow a later change.
bool Game::ScrollLockActive() const {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::SetLevel(Shared<Level>) {
    engine::Pending("game: start-up and scenes");
}

void Game::LevelCompleted() {
    engine::Pending("game: start-up and scenes");
}

void Game::Defeated() {
    engine::Pending("game: start-up and scenes");
}

void Game::DeleteCurrentLevelNow() {
    engine::Pending("game: start-up and scenes");
}

void Game::DeleteCurrentLevelOnEnterLevelExist() {
    engine::Pending("game: start-up and scenes");
}

void Game::DeleteLevelData(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::LoadLevel(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::Request_LoadHome(bool) {
    engine::Pending("game: start-up and scenes");
}

void Game::Request_LoadWorldMap(bool, bool) {
    engine::Pending("game: start-up and scenes");
}

void Game::LoadFriendCamp(Shared<QzUserModel>, Shared<QzFriendCamp>) {
    engine::Pending("game: start-up and scenes");
}

void Game::FlushAndLoadScene(SceneID, const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::PreSceneChange(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

// A string literal passed to PreSceneChange picks this overload, not the std::string one: pointer
// to bool is a standard conversion and ranks above a user-defined one. PreSceneChange("Home")
// would arrive as true, so pass a real std::string to reach the other.
void Game::PreSceneChange(bool) {
    engine::Pending("game: start-up and scenes");
}

void Game::SaveCurrentSceneAndPlayerData() {
    engine::Pending("game: start-up and scenes");
}

// With no co_await or co_return in the body this is an ordinary function, not a coroutine: the
// report is made during the call itself, and the Task handed back is a default-constructed one.
// The same holds for the other Task and Routine methods below.
Task<> Game::LoadGameScene(SceneID) {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::SetScene(SceneID) {
    engine::Pending("game: start-up and scenes");
}

void Game::SceneExitCleanup() {
    engine::Pending("game: start-up and scenes");
}

void Game::SceneChangeCleanup() {
    engine::Pending("game: start-up and scenes");
}

void Game::ShowScreenTransition(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::HideScreenTransition() {
    engine::Pending("game: start-up and scenes");
}

// The reload passes fractions that rise from 0.28 to 0.9, not percentages.
void Game::SetScreenTransitionProgress(float, const std::optional<std::string>&) {
    engine::Pending("game: start-up and scenes");
}

void Game::SetScreenTransitionProgressText(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

// A fraction also lands in this overload and is truncated: 0.5f becomes 0.
void Game::SetLoadingPercentage(int) {
    engine::Pending("game: start-up and scenes");
}

void Game::SetLoadingPercentage(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

// RunLoadSteps repeats this until it returns true, and waits a frame only when the flag is set or
// the steps are done. False with the flag clear means "call again in this same frame". The counter
// is passed by reference because it has to keep its place between calls.
bool Game::InitializeNextScript(int&, bool&) {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::ReloadFromSave() {
    engine::Pending("game: start-up and scenes");
}

// False asks the reload to wait a frame and call again; true ends its loop. The caller starts the
// number at 1 and leaves advancing it to this method.
bool Game::TryReloadFrameAction(int&) {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::Quit() {
    engine::Pending("game: start-up and scenes");
}

void Game::AndroidQuitConfirmed() {
    engine::Pending("game: start-up and scenes");
}

void Game::OnAccountBanned(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::OnRemoteRewardReceived(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::OnApplicationPause(bool) {
    engine::Pending("game: start-up and scenes");
}

void Game::OnApplicationQuit() {
    engine::Pending("game: start-up and scenes");
}

void Game::OnLowMemory() {
    engine::Pending("game: start-up and scenes");
}

void Game::Update() {
    engine::Pending("game: start-up and scenes");
}

void Game::LateUpdate() {
    engine::Pending("game: start-up and scenes");
}

Task<> Game::RunUpdateAsync() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Task<> Game::RunFrame() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::RunShutdownTasks() {
    engine::Pending("game: start-up and scenes");
}

// EnterHome calls this after both stages of its rows and before the stars are tallied again.
void Game::OnGameEnterCamp() {
    engine::Pending("game: start-up and scenes");
}

void Game::OnInAppMessage(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

Routine Game::QueryBilling() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Routine Game::Coroutine_LoadGame() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Routine Game::StartPlatform() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Routine Game::PrepareMainPanel() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Routine Game::RunLoadSteps() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::FinishLoading() {
    engine::Pending("game: start-up and scenes");
}

void Game::OnGameLoad() {
    engine::Pending("game: start-up and scenes");
}

Routine Game::Coroutine_ReLoadGame() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::OnSceneLoaded(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::TrySaveLevel_OrResetCompletedLevel() {
    engine::Pending("game: start-up and scenes");
}

// The name is taken by value, unlike in FlushAndLoadScene: a coroutine that suspends can outlive
// its caller's string, and a reference would then dangle.
Routine Game::ChangeAndLoadScene(SceneID, std::string) {
    engine::Pending("game: start-up and scenes");
    return {};
}

Routine Game::RouteToFriendCamp(Shared<QzUserModel>, Shared<QzFriendCamp>) {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::Update_FinishLoadingFriendCamp() {
    engine::Pending("game: start-up and scenes");
}

Ref<Scene_Loading> Game::TransitionScene() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Task<> Game::Update_FinishLevelLoad() {
    engine::Pending("game: start-up and scenes");
    return {};
}

// False makes Update_FinishLevelLoad return before it changes anything.
bool Game::IsLevelSceneUp() {
    engine::Pending("game: start-up and scenes");
    return {};
}

Task<> Game::PreloadLevelResources() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::SetUpCamera() {
    engine::Pending("game: start-up and scenes");
}

// Awaited only for a home area, after goal progression is enabled again and before the splash is
// dismissed.
Task<> Game::EnterHome() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::ScheduleTimedShopRefresh() {
    engine::Pending("game: start-up and scenes");
}

// The time passed in is not stored, so the next refresh and its saved text stay as they were.
void Game::RefreshTimedShop(engine::DateTimeOffset) {
    engine::Pending("game: start-up and scenes");
}
