/*
 * Combines a level's table row with the player's tallies to tell whether the level is open, which
 * goals fill its star slots, how many stars it shows and which challenge or progress reward comes
 * next. Goals are either a plain ActiveStarGoals list or chains; with chains that list is derived
 * from them, so it has to be rebuilt once loaded goals have changed what is completed. The tallies
 * go to and from the save as one record, and a level without a save takes the values of a fresh
 * one.
 */
#include "game/levels/level_data.h"

#include "core/globals/globals.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "game/consts.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/component_filled_with_death.h"
#include "progress/goals/goal.h"
#include "services/config/app_config.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"

namespace {

constexpr std::array kChains{GoalChainID::A, GoalChainID::B, GoalChainID::C};
constexpr float kTimeLimitWithoutChallenge = 600;

Shared<LevelData> CreateEventLevel(const std::string& levelID, EventTypeID type) {
    const auto level = MakeShared<LevelData>();
    level->LevelID = levelID;
    level->EventType = type;
    return level;
}

} // namespace

Shared<LevelData> LevelData::CreateLevelForDefaultEvent(const std::string& levelID) {
    return CreateEventLevel(levelID, EventTypeID::Type1_ResourceCollection);
}

Shared<LevelData> LevelData::CreateLevelForTestEvent(const std::string& levelID) {
    return CreateEventLevel(levelID, EventTypeID::Type2_ScorePuzzle);
}

// Links parent and child both ways, so the whole table has to be filled first: an id that is not
// found is skipped silently. A second run would add the same links again.
void LevelData::PostLoadProcess() {
    for (const std::string& id : m_levelUnlockIDs) {
        if (const Shared<LevelData> child = LevelDataManager::Get(id)) {
            Children.emplace_back(child.Get());
            child->Parents.emplace_back(this);
        }
    }
}

// --- Kind and content ---

bool LevelData::IsLevelStart1() const {
    return LevelID == Consts::LEVEL_START_1;
}

bool LevelData::IsUnLock() const {
    if (StartsVisible || EverCompleted())
        return true;
    // One completed parent is enough, however many there are.
    if (std::ranges::any_of(Parents, [](const Ref<LevelData>& parent) { return parent && parent->EverCompleted(); }))
        return true;

    // A challenge opens with the normal level that shares its place in the list.
    const std::vector<std::string> ids = LevelDataManager::LevelIndexInfoDict.Get(LevelIndex);
    if (!IsChallenge || ids.empty())
        return false;
    const Shared<LevelData> normal = LevelDataManager::Get(ids.front());
    // The first id at a place in the list counts as its normal level. The test against this keeps
    // a challenge that is itself first from asking itself without end.
    return normal && normal != this && normal->IsUnLock();
}

// Null when neither egg is set. With both, each call flips again, so whoever shows the egg and
// then gives it has to keep the result of one call.
LevelData::Definition LevelData::GetRandomEggRewardDef() const {
    if (FreeRewardEgg && RareRewardEgg)
        return Globals::CoinFlip() ? FreeRewardEgg : RareRewardEgg;
    return FreeRewardEgg ? FreeRewardEgg : RareRewardEgg;
}

void LevelData::PlayLevelCompleteSound() const {
    const std::array sounds{AudioManager::SFX_LevelComplete_1, AudioManager::SFX_LevelComplete_2,
                            AudioManager::SFX_LevelComplete_3, AudioManager::SFX_LevelComplete_4,
                            AudioManager::SFX_LevelComplete_5};
    // The index counts from 1. A 0 wraps to a huge unsigned value, fails the range test just as 6
    // does, and so gets the last sound.
    const auto index = static_cast<size_t>(LevelCompleteSoundIndex - 1);
    AudioManager::Instance()->Play(index < sounds.size() ? sounds[index] : sounds.back());
}

// A win counts as one more star. With four dead levels and three stars to earn, a won level with
// two stars has done 3/4, which leaves (1 - 0.75) * 4 = 1. Fractions are cut off, and a level
// without stars goes straight from deepest to 0 once completed.
int LevelData::GetMapLocationDeadLevel() const {
    const int deepest = engine::CountOf(Component_FilledWithDeath::LowToHighDeadLevels);
    if (MaxStars() < 1)
        return EverCompleted() ? 0 : deepest;
    const float done =
        static_cast<float>((EverCompleted() ? 1 : 0) + MaxStarsAchieved) / static_cast<float>(MaxStars() + 1);
    return engine::TruncateToInt((1 - done) * static_cast<float>(deepest));
}

// --- Names ---

std::string LevelData::Localised(const std::string& key) const {
    // NameOnMap relies on this empty result to fall back to the banner.
    if (key.empty())
        return {};
    const std::string text = ScriptLocalization::Get(key);
    return LevelChainNumber.empty() ? text : engine::Replace(text, k_NUMBER_SIGN, LevelChainNumber);
}

std::string LevelData::LevelBanner() const {
    return Localised(m_locKey_levelBanner);
}

std::string LevelData::NameOnMapOverride() const {
    return Localised(m_locKey_nameOnMapOverride);
}

std::string LevelData::NameOnMap() const {
    const std::string name = NameOnMapOverride();
    return name.empty() ? LevelBanner() : name;
}

const std::string& LevelData::M_LocKey_OnMap() const {
    return m_locKey_nameOnMapOverride.empty() ? m_locKey_levelBanner : m_locKey_nameOnMapOverride;
}

// --- Goals ---

void LevelData::TryUpdateActiveGoalSetIfChainsExist() {
    if (!HasChains())
        return;
    // Slots are refilled in the order of kChains. An empty chain adds none, so a position in
    // ActiveStarGoals does not tell which chain its goal belongs to.
    ActiveStarGoals.clear();
    for (const GoalChainID chain : kChains)
        PutNextChainGoalIntoStarSlot(ChainGoals[chain]);
}

void LevelData::PutNextChainGoalIntoStarSlot(const Goals& chain) {
    if (chain.empty())
        return;
    // The first goal not yet completed, in the order they were added. With three goals and the
    // first done, the second is shown; with all done, the third stays, so a finished chain keeps
    // its slot.
    const auto next = std::ranges::find_if(chain, [](const Shared<Goal>& goal) { return !goal->m_completed; });
    ActiveStarGoals.push_back(next == chain.end() ? chain.back() : *next);
}

void LevelData::AddChainGoal(const Shared<Goal>& goal) {
    if (goal->ChainID == GoalChainID::NONE || !HasChains())
        return;
    Goals& chain = ChainGoals.GetOrAdd(goal->ChainID);
    chain.push_back(goal);
    // Taken after the push, so quest numbers start at 1.
    goal->ChainQuestNumber = engine::CountOf(chain);
}

// A level restored from its save finds its goals through this map, so a goal whose LocalID changes
// loses touch with its saved progress.
void LevelData::TryVerifyUniqueLocalID_AndAddToGoalIDMap(const Shared<Goal>& goal) {
    AllGoalsIDMap.TryAdd(goal->LocalID, goal);
}

bool LevelData::HasUncompletedGoals(GoalChainID chainId) const {
    return CountCompleteGoalsInList(ChainGoals[chainId]) < engine::CountOf(ChainGoals[chainId]);
}

int LevelData::CountCompleteGoalsInList(const Goals& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const Shared<Goal>& goal) { return goal->m_completed; }));
}

int LevelData::GoalsCompleteInAllChains() const {
    return GoalsCompleteInChainA() + GoalsCompleteInChainB() + GoalsCompleteInChainC();
}

int LevelData::GoalsCompleteTotal() const {
    return HasChains() ? GoalsCompleteInAllChains() : GoalsCompleteInCurrentStarSet();
}

int LevelData::MaxStars() const {
    return HasChains() ? GoalChainTotalCount() : engine::CountOf(ActiveStarGoals);
}

// The level's save writes just these goals. A chain goal that is neither completed, begun nor
// viewed is left out, so any further state that a goal should keep has to be covered by this test
// too.
LevelData::Goals LevelData::AllStarGoals() const {
    if (!HasChains())
        return ActiveStarGoals;
    Goals touched;
    for (const GoalChainID chain : kChains) {
        std::ranges::copy_if(ChainGoals[chain], std::back_inserter(touched), [](const Shared<Goal>& goal) {
            return goal->m_completed || goal->TimesDoneSoFar > 0 || goal->EverViewed;
        });
    }
    return touched;
}

// --- Challenges ---

int LevelData::ChallengeStars() const {
    return MergeGameAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE() ? std::min(TimesWon, kChallengeAttempts) : 0;
}

int LevelData::DisplayStars() const {
    return IsChallenge && MergeGameAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE() ? ChallengeStars() : MaxStarsAchieved;
}

int LevelData::MaxStarsOnceWon() const {
    return GoalsCompleteTotal() > MaxStarsAchieved ? GoalsCompleteInCurrentStarSet() : MaxStarsAchieved;
}

// Meant for a win that TimesWon does not hold yet, hence the + 1; the cap keeps replays from
// showing more than kChallengeAttempts.
int LevelData::DisplayStarsOnceWon() const {
    return IsChallenge && MergeGameAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE()
               ? std::min(TimesWon + 1, kChallengeAttempts)
               : MaxStarsOnceWon();
}

Shared<ChallengeLevelData> LevelData::GetChallengeV2Data() const {
    if (!MergeGameAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE())
        return ChallengeData_Version1;
    // The number of wins is the index of the next challenge: none won gives entry 0, and with
    // three entries a third win gives null.
    return TimesWon < engine::CountOf(ChallengeData) ? ChallengeData.at(TimesWon) : nullptr;
}

Shared<ChallengeLevelData> LevelData::GetChallengeToPlay() const {
    const Shared<ChallengeLevelData> next = GetChallengeV2Data();
    // Once all are won, the last one is played again. The result can still be null when the list
    // is empty.
    return next || ChallengeData.empty() ? next : ChallengeData.back();
}

float LevelData::GetChallengeTimeLimit(int index) const {
    return IsValidChallengeIndex(index) ? ChallengeData.at(index)->TimeLimit() : kTimeLimitWithoutChallenge;
}

LevelData::Definition LevelData::GetChallengeReward(int index) const {
    return IsValidChallengeIndex(index) ? ChallengeData.at(index)->Reward : nullptr;
}

int LevelData::GetChallengeRewardDupeCost(int index) const {
    return IsValidChallengeIndex(index) ? ChallengeData.at(index)->RewardDupeCostGems : 0;
}

// --- Progress rewards ---

std::string LevelData::GetProgressRewardPrefabName() const {
    if (!HasProgressRewards())
        return {};
    // The first entry borrows the text of LevelProgressReward1; the returned string copies it. The
    // three rewards repeat in turn, so with 4 collected, 4 % 3 = 1 picks the second.
    const std::array rewards{LevelProgressReward1.c_str(), Globals::k_levelProgressReward2,
                             Globals::k_levelProgressReward3};
    return rewards.at(NumProgressRewardsCollected % 3);
}

int LevelData::GetTotalWinsNeededForThisProgressReward() const {
    if (!HasProgressRewards())
        return std::numeric_limits<int>::max();
    // This largest value is a goal that is never reached in practice, and it keeps
    // GetProgressPercentToProgressReward near 0.
    constexpr std::array kBaseWins{Globals::k_baseWinsToReward1, Globals::k_baseWinsToReward2,
                                   Globals::k_baseWinsToReward3};
    // The whole division comes first, so the requirement rises once per full round of three: with
    // 7 collected it is two increments plus the second base value.
    return NumProgressRewardsCollected / 3 * Globals::k_winRequirementIncrement +
           kBaseWins.at(NumProgressRewardsCollected % 3);
}

// A fraction, not a percentage: 3 wins of 4 needed give 0.75. It is not capped, so wins beyond the
// need give more than 1.
float LevelData::GetProgressPercentToProgressReward() const {
    return static_cast<float>(TimesWonSinceLastReward) / static_cast<float>(GetTotalWinsNeededForThisProgressReward());
}

// --- The tallies in the save ---

Shared<SaveData_LevelStats> LevelData::GetSaveDataObject() const {
    // InitWithSaveFileData has to mirror this field by field; a tally added to one of them alone
    // is lost at the next load.
    const auto stats = MakeShared<SaveData_LevelStats>();
    stats->m_timesWon = TimesWon;
    stats->m_timesLost = TimesLost;
    stats->m_maxStarsAchieved = MaxStarsAchieved;
    stats->m_highScore = HighScore;
    stats->m_bestTime = BestTime;
    stats->m_timesWonSinceLastReward = TimesWonSinceLastReward;
    stats->m_numProgressRewardsCollected = NumProgressRewardsCollected;
    stats->m_timesExitedWithoutEnd = TimesExitedWithoutEnd;
    // Saved so that a deletion still due outlasts the run; the level's next build acts on it and
    // clears it.
    stats->m_isDeleteData = IsDeleteCurrentLevel;
    return stats;
}

void LevelData::InitWithSaveFileData(const Shared<SaveData_LevelStats>& stats) {
    TimesWon = stats->m_timesWon;
    TimesLost = stats->m_timesLost;
    MaxStarsAchieved = stats->m_maxStarsAchieved;
    HighScore = stats->m_highScore;
    BestTime = stats->m_bestTime;
    TimesWonSinceLastReward = stats->m_timesWonSinceLastReward;
    NumProgressRewardsCollected = stats->m_numProgressRewardsCollected;
    TimesExitedWithoutEnd = stats->m_timesExitedWithoutEnd;
    IsDeleteCurrentLevel = stats->m_isDeleteData;
}

void LevelData::LoadSaveFileData() {
    if (const auto stats = QzSaveLoad::LoadLevelStats(LevelID))
        InitWithSaveFileData(stats);
    else
        NoSaveFile_SetDefaults();
}

void LevelData::TryLoadHomeStats() {
    if (IsAHomeArea)
        HomeStats = QzSaveLoad::LoadHomeStats(LevelID);
}

void LevelData::NoSaveFile_SetDefaults() {
    // The defaults are those of a newly made record, so a new tally gets its starting value there.
    InitWithSaveFileData(MakeShared<SaveData_LevelStats>());
}

void LevelData::ResetWinSaveDataToUnlock(int winTimes) {
    TimesLost = 0;
    HighScore = 1;
    // Even 0 counts as one win, so the level ends up won. The best time and the reward tallies
    // keep their values, and nothing is stored here.
    TimesWon = std::max(winTimes, 1);
    MaxStarsAchieved = engine::CountOf(ActiveStarGoals);
}
