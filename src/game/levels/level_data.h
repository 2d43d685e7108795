#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"
#include "game/levels/challenge_level_data.h"
#include "garden/board/fog_group_id.h"
#include "progress/goals/goal_chain_id.h"

#include <string>
#include <vector>

class EnemyScenarioDefinition;
class ExcelRow;
class Goal;
class MatchObjectDefinition;
class SaveData_HomeStats;
class SaveData_LevelStats;
class WindLoot;

enum class EventTypeID { NONE, Type1_ResourceCollection, Type2_ScorePuzzle };

// One row of the level table, with the player's tallies for that level and the goals that the goal loader gave it.
class LevelData : public engine::SharedObject {
public:
    using Goals = std::vector<Shared<Goal>>;
    using Definition = Shared<MatchObjectDefinition>;

    static constexpr auto k_NUMBER_SIGN = "{#}";
    static constexpr auto k_levelDataTagSuffix = "_stats";
    static constexpr auto k_homeStatsFileSuffix = "_homeStats";
    static constexpr float StartZoomMultiplierIf4x3 = 1.267f;
    static constexpr RangeI k_countRangePerNormalFreeItem{1, 2};
    static constexpr float k_chanceOfFreeEggChest = 0;
    static constexpr float k_chanceOfFreeEggVaultInsteadOfChest = 0.25f;
    static constexpr int kChallengeAttempts = 3;

    LevelData() = default;
    // Also loads the stored tallies. Throws when a column that the row needs is missing.
    explicit LevelData(const ExcelRow& row);
    static Shared<LevelData> CreateLevelForDefaultEvent(const std::string& levelID);
    static Shared<LevelData> CreateLevelForTestEvent(const std::string& levelID);
    // Links the level with those that it unlocks, once the whole table is read.
    void PostLoadProcess();

    // --- Kind and content ---

    bool IsEventLevel() const { return EventType != EventTypeID::NONE; }
    bool IsEventLevel_Type1_ResourceCollection() const { return EventType == EventTypeID::Type1_ResourceCollection; }
    bool IsEventLevel_Type2_ScorePuzzle() const { return EventType == EventTypeID::Type2_ScorePuzzle; }
    bool IsALevel() const { return !IsAHomeArea; }
    bool IsPassLevel() const { return !IsAHomeArea && !IsEventLevel(); }
    bool IsLevelStart1() const;
    bool EverCompleted() const { return TimesWon > 0; }
    int TimesPlayed() const { return TimesWon + TimesLost; }
    bool IsUnLock() const;
    bool HasWinCondition() const { return !LevelCompletion_PrefabName.empty(); }
    bool HasTomeTip() const { return !TomeTipID.empty(); }
    bool HasRodevorTower() const { return !RodevorTowerID.empty(); }
    bool HasEnemyScenario() const { return static_cast<bool>(EnemyScenario); }
    bool HasTimedChests() const { return !TimedChests_BasicSize.empty() && !TimedChests_BigSize.empty(); }
    bool HasFreeRewards() const { return static_cast<bool>(FreeRewardEgg); }
    bool HasPickAndChooseRewards() const { return FreeReward_Chance1 && FreeRewardEgg; }
    bool ShowEventBgPrefab() const { return !eventBgPrefabName.empty(); }
    bool HideWallAndTufts() const { return ShowEventBgPrefab(); }
    // The object that a completed goal drops; empty for none.
    const std::string& GoalRewardPrefab() const { return m_goalRewardPrefab; }
    // The levels that completing this one unlocks.
    std::vector<std::string> UnlockIDs() const { return m_levelUnlockIDs; }
    Definition GetRandomEggRewardDef() const;
    void PlayLevelCompleteSound() const;
    // How dead the level's place on a map is drawn.
    int GetMapLocationDeadLevel() const;

    // --- Names, in the player's language ---

    std::string LevelBanner() const;
    std::string NameOnMapOverride() const;
    std::string NameOnMap() const;
    const std::string& M_LocKey_OnMap() const;
    const std::string& LevelChainNumberString() const { return LevelChainNumber; }

    // --- Goals. Homes and event levels have three chains and show the next goal of each. ---

    void TryUpdateActiveGoalSetIfChainsExist();
    void PutNextChainGoalIntoStarSlot(const Goals& chain);
    void AddChainGoal(const Shared<Goal>& goal);
    void TryVerifyUniqueLocalID_AndAddToGoalIDMap(const Shared<Goal>& goal);
    bool HasUncompletedGoals(GoalChainID chainId) const;
    // A missing chain is empty.
    const Goals& GoalChainA() const { return ChainGoals[GoalChainID::A]; }
    const Goals& GoalChainB() const { return ChainGoals[GoalChainID::B]; }
    const Goals& GoalChainC() const { return ChainGoals[GoalChainID::C]; }
    bool HasGoalChainA() const { return !GoalChainA().empty(); }
    bool HasGoalChainB() const { return !GoalChainB().empty(); }
    bool HasGoalChainC() const { return !GoalChainC().empty(); }
    bool HasAnyGoalChains() const { return GoalChainTotalCount() > 0; }
    int GoalChainCountA() const { return static_cast<int>(GoalChainA().size()); }
    int GoalChainCountB() const { return static_cast<int>(GoalChainB().size()); }
    int GoalChainCountC() const { return static_cast<int>(GoalChainC().size()); }
    int GoalChainTotalCount() const { return GoalChainCountA() + GoalChainCountB() + GoalChainCountC(); }
    static int CountCompleteGoalsInList(const Goals& list);
    int GoalsCompleteInChainA() const { return CountCompleteGoalsInList(GoalChainA()); }
    int GoalsCompleteInChainB() const { return CountCompleteGoalsInList(GoalChainB()); }
    int GoalsCompleteInChainC() const { return CountCompleteGoalsInList(GoalChainC()); }
    int GoalsCompleteInAllChains() const;
    int GoalsCompleteInCurrentStarSet() const { return CountCompleteGoalsInList(ActiveStarGoals); }
    int GoalsCompleteTotal() const;
    int GetNumStarGoalsComplete() const { return GoalsCompleteTotal(); }
    int MaxStars() const;
    // The goals that the level saves.
    Goals AllStarGoals() const;

    // --- Challenges ---

    int ChallengeStars() const;
    int CombinedStarTotal() const { return MaxStarsAchieved + (IsChallenge ? ChallengeStars() : 0); }
    int DisplayStars() const;
    // The stars that the isle holds once the win being played out is recorded, as the map shows them after it: its
    // best, raised to the goals of its star set complete now when more are complete than that best.
    int MaxStarsOnceWon() const;
    int DisplayStarsOnceWon() const;
    // The attempt that is next to be won; null after the third win.
    Shared<ChallengeLevelData> GetChallengeV2Data() const;
    // The attempt that a visit plays: after the third win that is the third again.
    Shared<ChallengeLevelData> GetChallengeToPlay() const;
    bool IsValidChallengeIndex(int /*index*/) const { return !ChallengeData.empty(); }
    float GetChallengeTimeLimit(int index) const;
    Definition GetChallengeReward(int index) const;
    int GetChallengeRewardDupeCost(int index) const;

    // --- Progress rewards, which repeated wins earn in cycles of three ---

    bool HasProgressRewards() const { return !IsAHomeArea && !LevelProgressReward1.empty(); }
    int GetCurrentProgressRewardNumber() const { return NumProgressRewardsCollected % 3 + 1; }
    std::string GetProgressRewardPrefabName() const;
    std::string GetProgressRewardPrefab() const { return GetProgressRewardPrefabName(); }
    int GetTotalWinsNeededForThisProgressReward() const;
    int GetWinsNeededForNextReward() const {
        return GetTotalWinsNeededForThisProgressReward() - TimesWonSinceLastReward;
    }
    int GetProgressToProgressReward() const { return TimesWonSinceLastReward; }
    float GetProgressPercentToProgressReward() const;

    // --- The tallies in the save ---

    Shared<SaveData_LevelStats> GetSaveDataObject() const;
    void InitWithSaveFileData(const Shared<SaveData_LevelStats>& stats);
    void LoadSaveFileData();
    void TryLoadHomeStats();
    void NoSaveFile_SetDefaults();
    void ResetWinSaveDataToUnlock(int winTimes);

    // The player's tallies
    int MaxStarsAchieved = 0;
    int HighScore = 0;
    int TimesWon = 0;
    int TimesLost = 0;
    int TimesWonSinceLastReward = 0;
    int NumProgressRewardsCollected = 0;
    int TimesExitedWithoutEnd = 0;
    float BestTime = -1;               // seconds; there is none unless it is above 0
    bool IsDeleteCurrentLevel = false; // the level's save is dropped when it is next entered
    Shared<SaveData_HomeStats> HomeStats;
    std::string RewardPrefabNameEarned;

    // Goals
    UberDictionary<std::string, Shared<Goal>> AllGoalsIDMap{"ChainGoalIDMap"};
    Goals ActiveStarGoals;
    UberDictionary<GoalChainID, Goals> ChainGoals{"ChainGoals"};
    UberDictionary<FogGroupID, Shared<Goal>> FogGoals{"FogGoals"};

    // What the level is
    std::string LevelID;
    int MapVersion = -1;
    bool IsAHomeArea = false;
    bool IsChallenge = false;
    bool IsSecret = false;
    bool IsTest = false;
    bool Saves = false;
    bool StartsVisible = false;
    EventTypeID EventType = EventTypeID::NONE;
    std::string m_locKey_levelBanner;
    std::string m_locKey_nameOnMapOverride;
    std::string LevelCompletion_PrefabName;
    int LevelCompletion_PrefabAmount = 0;
    int EnergyCost = 0;
    Shared<EnemyScenarioDefinition> EnemyScenario;
    Shared<WindLoot> WindLootData;
    std::vector<std::string> ShopTags;
    std::string RodevorTowerID;
    std::string TomeTipID;
    bool ShowArrowOnTomeTip = false;
    std::string LevelStartTipID;
    int MusicTrackIndex = -1;
    int LevelCompleteSoundIndex = 3;

    // Its place in the level list
    int LevelIndex = -1;
    int LevelPageIndex = -1;
    int LevelPageBtnIndex = -1;
    std::vector<Ref<LevelData>> Children;
    std::vector<Ref<LevelData>> Parents;
    std::string trackEventLevelID;
    int levelIdxForTutor = 0;

    // Targets; times are seconds
    float TimeTarget_Good = 0;
    float TimeTarget_Great = 0;
    float TimeTarget_Epic = 0;
    int ScoreTarget_Good = 0;
    int ScoreTarget_Great = 0;
    int ScoreTarget_Epic = 0;
    Shared<ChallengeLevelData> ChallengeData_Version1;
    std::vector<Shared<ChallengeLevelData>> ChallengeData; // three for a challenge, else none
    float ChallengeTimeLimitSecondsPurchase = 60;

    // Loot and rewards
    std::string LevelLootPrefix;
    std::string LevelProgressReward1;
    std::vector<std::string> TimedChests_BasicSize;
    std::vector<std::string> TimedChests_BigSize;
    Definition FreeRewardEgg;
    Definition RareRewardEgg;
    Definition FreeReward_Chance1;
    Definition FreeReward_Chance2;
    Definition PremiumReward;
    float PremiumRewardChance = 0;
    Definition FreeCoin1;
    RangeI FreeCoin_CountRange;
    Definition EliteReward_Nest;
    Definition ExaltedReward_Nest;
    bool CreationLootDisabled = false;
    int MaxFreeLoot = 0;

    // The first view: x, y and zoom
    bool HasStartCameraVars = false;
    Vector3 StartCameraVars{0};
    float StartZoom4x3Override = 0;
    std::string eventBgPrefabName;
    Vector3 eventBgPrefabPos{0};
    Vector3 eventBgPrefabScale{0};

private:
    bool HasChains() const { return IsAHomeArea || IsEventLevel(); }
    std::string Localised(const std::string& key) const;
    void ReadBasics(const ExcelRow& row);
    void ReadTargets(const ExcelRow& row);
    void ReadChallenge(const ExcelRow& row);
    void ReadCamera(const ExcelRow& row);
    void ReadLoot(const ExcelRow& row);

    std::string LevelChainNumber;
    std::string m_goalRewardPrefab;
    std::vector<std::string> m_levelUnlockIDs;
};
