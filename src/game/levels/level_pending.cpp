/*
 * Gives the methods of Level bodies that call engine::Pending and then return an empty value,
 * without reading or changing the level. Many of the same methods are also defined in
 * level_play.cpp and level_take_home.cpp. A program may hold only one definition of each, so a
 * method that is linked from there has to be removed from here. The empty braces mean false, zero,
 * an empty string, a null pointer or a default Task, depending on the return type.
 */
#include "game/levels/level.h"

#include "engine/core/pending.h"

// The result is a null pointer, so a caller must test it before use.
Shared<Level> Level::Load(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

std::string Level::GetLevelResourceName(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

void Level::ReloadFromSave() {
    engine::Pending("game: levels");
}

void Level::InitLevel(const std::string&, const std::string&) {
    engine::Pending("game: levels");
}

Shared<SaveData_Level> Level::GetSaveDataObject() {
    engine::Pending("game: levels");
    return {};
}

Shared<SaveData_HomeStats> Level::GetHomeStatsSaveDataObject() {
    engine::Pending("game: levels");
    return {};
}

// Answering false makes DiscardStaleSave in level_manager.cpp return at its first test, before it
// asks for a map version.
bool Level::LevelSaveFileExists(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

void Level::DeleteSaveFileAndBackup(const std::string&) {
    engine::Pending("game: levels");
}

Shared<SaveData_Level> Level::LoadSaveFileWithID(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

int Level::GetSaveFileMapVersion_IfSaveExists(const std::string&) {
    engine::Pending("game: levels");
    // Zero is not negative, so this value does not mark a home save as corrupted in
    // DiscardStaleSave.
    return {};
}

int Level::GetMostCurrentMapVersionNumber(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

// False means an outdated save, which counts only when LevelSaveFileExists answers true. The two
// answers have to be changed together, or entering a level would delete its save.
bool Level::IsSaveFileMapVersionCurrent(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

// Without co_await or co_return in the body this is a plain function: it runs at once when called
// and hands back a default Task.
Task<> Level::Update() {
    engine::Pending("game: levels");
    return {};
}

void Level::LoadComplete_StartPlaying() {
    engine::Pending("game: levels");
}

void Level::SetState(LevelStateID) {
    engine::Pending("game: levels");
}

// UpdatePlaying in level_play.cpp takes false as a pause, so neither the level's clocks nor the
// wind loot would advance.
bool Level::ShouldSimulateLevel() const {
    engine::Pending("game: levels");
    return {};
}

bool Level::AllowGoalProgress() const {
    engine::Pending("game: levels");
    return {};
}

void Level::UpdatePointsCount(int, bool) {
    engine::Pending("game: levels");
}

const UberDictionary<FogGroupID, Shared<Goal>>& Level::FogGoals() const {
    engine::Pending("game: levels");
    // The method returns a reference, so the dictionary must outlive the call. Being static, it is
    // created on the first call and shared by all levels; callers get it as const and cannot fill
    // it.
    static UberDictionary<FogGroupID, Shared<Goal>> neutral{};
    return neutral;
}

void Level::BringHomeMenuDone() {
    engine::Pending("game: levels");
}

void Level::PuzzleChallengeLevelComplete_LockInLevelStats(bool) {
    engine::Pending("game: levels");
}

bool Level::ShowLevelStartTipAndStartMusic() {
    engine::Pending("game: levels");
    return {};
}

void Level::TomeTipFinishedShowing() {
    engine::Pending("game: levels");
}

void Level::StartMusic() {
    engine::Pending("game: levels");
}

void Level::BringHomeItems_CheckForAndDrop() {
    engine::Pending("game: levels");
}

void Level::BringHomeItems_Drop(const std::vector<Shared<SaveData_DrawnObject>>&, const std::string&) {
    engine::Pending("game: levels");
}

// BringHomeItems_Drop in level_take_home.cpp labels the orb straight away, so it relies on the
// CreateLevelLootOrb defined beside it and not on this null result.
Ref<DrawnObject> Level::CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>&) {
    engine::Pending("game: levels");
    return {};
}

void Level::DropLevelLootOrb(const Ref<DrawnObject>&) {
    engine::Pending("game: levels");
}

Task<> Level::DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject>) {
    engine::Pending("game: levels");
    return {};
}

void Level::TakeHomeRewardItemList() {
    engine::Pending("game: levels");
}

// With false, CheckLevelAvailable refuses every id, and EnterLevelAndChargeEnergy stops before it
// looks up a row.
bool Level::Exists(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

int Level::TryGetCampHighScore() {
    engine::Pending("game: levels");
    return {};
}

int Level::TryGetCampHealLandCount() {
    engine::Pending("game: levels");
    return {};
}

int Level::TryGetCampUnhealLandCount() {
    engine::Pending("game: levels");
    return {};
}

// The count is left unwritten, so a caller may read it only if it set the variable itself.
bool Level::TryGetUnlockInFogCount(FogGroupID, int&) {
    engine::Pending("game: levels");
    return {};
}

void Level::Build(const std::string&, const std::string&) {
    engine::Pending("game: levels");
}

// Null stands for a map that was not read.
Shared<MapData> Level::ReadMap(const std::string&) const {
    engine::Pending("game: levels");
    return {};
}

void Level::LoadSaveFileIntoMemoryIfExists() {
    engine::Pending("game: levels");
}

void Level::InitWithSaveFileData() {
    engine::Pending("game: levels");
}

void Level::TryInitLevelGoal(const Shared<SaveData_Goal>&) {
    engine::Pending("game: levels");
}

void Level::UpdateAutoSave() {
    engine::Pending("game: levels");
}

void Level::UpdatePlaying() {
    engine::Pending("game: levels");
}

void Level::UpdateDefeat() {
    engine::Pending("game: levels");
}

void Level::SummonOnslaught() {
    engine::Pending("game: levels");
}

// The resetting step is not advanced, so calling this each frame never reaches the exit.
Task<> Level::UpdateResetting() {
    engine::Pending("game: levels");
    return {};
}

void Level::MarkForDeletion() {
    engine::Pending("game: levels");
}

void Level::SaveStatsAndLeave() {
    engine::Pending("game: levels");
}

void Level::EnterComplete() {
    engine::Pending("game: levels");
}

Task<> Level::UpdateComplete() {
    engine::Pending("game: levels");
    return {};
}

bool Level::NextBeat() {
    engine::Pending("game: levels");
    return {};
}

void Level::BeginHealingLand() {
    engine::Pending("game: levels");
}

void Level::HealNextCell() {
    engine::Pending("game: levels");
}

void Level::ReviveNextObject() {
    engine::Pending("game: levels");
}

void Level::BeginCreatingLife() {
    engine::Pending("game: levels");
}

Task<> Level::CreateNextLife() {
    engine::Pending("game: levels");
    return {};
}

void Level::BeginUnSummon() {
    engine::Pending("game: levels");
}

Task<> Level::UnSummonNext() {
    engine::Pending("game: levels");
    return {};
}

void Level::ShowWinBanner() {
    engine::Pending("game: levels");
}

void Level::UpdateStarTally() {
    engine::Pending("game: levels");
}

void Level::UpdatePointsTally() {
    engine::Pending("game: levels");
}

void Level::TickUpScore() {
    engine::Pending("game: levels");
}

void Level::CheckHighScore() {
    engine::Pending("game: levels");
}

void Level::FinishWin() {
    engine::Pending("game: levels");
}

void Level::LockInProgressReward() {
    engine::Pending("game: levels");
}

// Calling no object smaller than another makes them all equal, which is still a valid ordering for
// the standard sorts. A stable sort would keep the given order.
bool Comparer_SortForTakeHomeFromLevel::operator()(const Ref<DrawnObject>&, const Ref<DrawnObject>&) const {
    engine::Pending("game: levels");
    return {};
}
