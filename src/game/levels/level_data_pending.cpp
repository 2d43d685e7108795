/*
 * Defines the out-of-line members of a level so that each one reports to engine::Pending under the
 * same label. Arguments are left unnamed because no body reads them, and no body changes a field
 * of the level. Members with a result return an empty or zero value, which the inline helpers in
 * the header then build on.
 */
#include "game/levels/level_data.h"

#include "engine/core/pending.h"

// The row is not read, so the fields keep their in-class initialisers, such as -1 for MapVersion
// and BestTime, and LevelID stays empty.
LevelData::LevelData(const ExcelRow&) {
    engine::Pending("game: levels");
}

Shared<LevelData> LevelData::CreateLevelForDefaultEvent(const std::string&) {
    engine::Pending("game: levels");
    // An empty Shared, so callers must test the result before they use it.
    return {};
}

Shared<LevelData> LevelData::CreateLevelForTestEvent(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

void LevelData::PostLoadProcess() {
    engine::Pending("game: levels");
}

bool LevelData::IsLevelStart1() const {
    engine::Pending("game: levels");
    return {};
}

bool LevelData::IsUnLock() const {
    engine::Pending("game: levels");
    // False for each level, whatever its tallies or parents are.
    return {};
}

auto LevelData::GetRandomEggRewardDef() const -> Definition {
    engine::Pending("game: levels");
    return {};
}

void LevelData::PlayLevelCompleteSound() const {
    engine::Pending("game: levels");
}

int LevelData::GetMapLocationDeadLevel() const {
    engine::Pending("game: levels");
    return {};
}

std::string LevelData::LevelBanner() const {
    engine::Pending("game: levels");
    return {};
}

std::string LevelData::NameOnMapOverride() const {
    engine::Pending("game: levels");
    return {};
}

std::string LevelData::NameOnMap() const {
    engine::Pending("game: levels");
    return {};
}

const std::string& LevelData::M_LocKey_OnMap() const {
    engine::Pending("game: levels");
    // The function returns a reference, so the string must outlive the call; a local one would
    // dangle. Being static, it is shared by all levels.
    static std::string neutral{};
    return neutral;
}

void LevelData::TryUpdateActiveGoalSetIfChainsExist() {
    engine::Pending("game: levels");
}

void LevelData::PutNextChainGoalIntoStarSlot(const Goals&) {
    engine::Pending("game: levels");
}

// ChainGoals is not touched, so the chain counts in the header stay as they were after this call.
void LevelData::AddChainGoal(const Shared<Goal>&) {
    engine::Pending("game: levels");
}

void LevelData::TryVerifyUniqueLocalID_AndAddToGoalIDMap(const Shared<Goal>&) {
    engine::Pending("game: levels");
}

bool LevelData::HasUncompletedGoals(GoalChainID) const {
    engine::Pending("game: levels");
    return {};
}

int LevelData::CountCompleteGoalsInList(const Goals&) {
    engine::Pending("game: levels");
    // The per-chain counts and GoalsCompleteInCurrentStarSet pass through here, so they are 0 too,
    // even for lists that hold goals.
    return {};
}

int LevelData::GoalsCompleteInAllChains() const {
    engine::Pending("game: levels");
    return {};
}

int LevelData::GoalsCompleteTotal() const {
    engine::Pending("game: levels");
    return {};
}

int LevelData::MaxStars() const {
    engine::Pending("game: levels");
    return {};
}

auto LevelData::AllStarGoals() const -> Goals {
    engine::Pending("game: levels");
    return {};
}

int LevelData::ChallengeStars() const {
    engine::Pending("game: levels");
    // With 0 here, CombinedStarTotal is just MaxStarsAchieved, for a challenge as for any other
    // level.
    return {};
}

int LevelData::DisplayStars() const {
    engine::Pending("game: levels");
    return {};
}

Shared<ChallengeLevelData> LevelData::GetChallengeV2Data() const {
    engine::Pending("game: levels");
    // Null is also the documented answer after the third win, so a caller cannot tell the two
    // cases apart by the result.
    return {};
}

Shared<ChallengeLevelData> LevelData::GetChallengeToPlay() const {
    engine::Pending("game: levels");
    return {};
}

float LevelData::GetChallengeTimeLimit(int) const {
    engine::Pending("game: levels");
    return {};
}

auto LevelData::GetChallengeReward(int) const -> Definition {
    engine::Pending("game: levels");
    return {};
}

int LevelData::GetChallengeRewardDupeCost(int) const {
    engine::Pending("game: levels");
    return {};
}

std::string LevelData::GetProgressRewardPrefabName() const {
    engine::Pending("game: levels");
    return {};
}

int LevelData::GetTotalWinsNeededForThisProgressReward() const {
    engine::Pending("game: levels");
    // GetWinsNeededForNextReward subtracts the wins since the last reward from this, so after 2
    // wins it gives 0 - 2 = -2.
    return {};
}

float LevelData::GetProgressPercentToProgressReward() const {
    engine::Pending("game: levels");
    return {};
}

Shared<SaveData_LevelStats> LevelData::GetSaveDataObject() const {
    engine::Pending("game: levels");
    return {};
}

// The statistics passed in are not copied to the tallies, which keep the values they had.
void LevelData::InitWithSaveFileData(const Shared<SaveData_LevelStats>&) {
    engine::Pending("game: levels");
}

void LevelData::LoadSaveFileData() {
    engine::Pending("game: levels");
}

void LevelData::TryLoadHomeStats() {
    engine::Pending("game: levels");
}

void LevelData::NoSaveFile_SetDefaults() {
    engine::Pending("game: levels");
}

void LevelData::ResetWinSaveDataToUnlock(int) {
    engine::Pending("game: levels");
}

std::string LevelData::Localised(const std::string&) const {
    engine::Pending("game: levels");
    // Returns an empty string and not the key, so a caller gets no text to fall back on.
    return {};
}

// This reader and the ones below take the row by const reference and leave the level's fields as
// they are.
void LevelData::ReadBasics(const ExcelRow&) {
    engine::Pending("game: levels");
}

void LevelData::ReadTargets(const ExcelRow&) {
    engine::Pending("game: levels");
}

void LevelData::ReadChallenge(const ExcelRow&) {
    engine::Pending("game: levels");
}

void LevelData::ReadCamera(const ExcelRow&) {
    engine::Pending("game: levels");
}

void LevelData::ReadLoot(const ExcelRow&) {
    engine::Pending("game: levels");
}
