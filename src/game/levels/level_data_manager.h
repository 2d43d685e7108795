#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <array>
#include <string>
#include <vector>

class LevelData;
class TablesAhead;

// One page of the level list.
struct LevelPageData {
    int PageCapacity = 0;
    int PageSize = 0;
    int PageOffset = 0;
    std::string PrefabPath;
    std::vector<Vector3> BtnLocalPosition;
};

// The level table, with the star tallies over all its rows.
class LevelDataManager {
public:
    static constexpr std::array k_DataResourceFileName{"Levels", "Levels_Event"};
    static constexpr int k_minPickAndChooseRewardsAllowed = 2;
    static constexpr int k_maxPickAndChooseRewardsAllowed = 10;

    static void LoadLevelData();
    // From `ahead` where its tables are made into rows ahead.
    static void LoadSheet(TablesAhead* ahead = nullptr);
    // Replaces every row. The goal loader must run again afterwards.
    static void ReloadFromSave(TablesAhead* ahead = nullptr);
    // Null for an unknown id.
    static Shared<LevelData> Get(std::string_view levelID) { return LevelData_[levelID]; }

    // Nothing of the level statistics needs mending at load or reload.
    static void HandleFirestoreLevelStatListLostData() {}
    static void ReTallyNumStarsEarned();
    static void ReLoadFromSaveTallyNumStarsEarned();
    static int TotalStarsEarned() { return TotalLevelStarsEarned + TotalHomeStarsEarned; }
    static int TotalStarsPossible() { return TotalLevelStarsPossible + TotalHomeStarsPossible; }

    static int GetNumLevelsWon();
    static bool AnIsleWon();
    static int GetTotalDragonPowerInAllCamps();
    static std::string GetIdOfBestHome();
    static int GetBestHomeDiscount();
    static bool UnlockedRewardsYet() { return true; }
    static int GetNumPickAndChooseRewardsAllowed();
    static int ComingSoonIndex() { return MaxLevelIndex + 1; }
    static int AddComingSoonMaxPageIndex() { return MaxLevelPageIndex + 1; }

    static inline UberDictionary<std::string, Shared<LevelData>> LevelData_{"LevelData"};
    static inline int TotalLevelStarsEarned = 0;
    static inline int TotalHomeStarsEarned = 0;
    // Counted up by the goal loader.
    static inline int TotalLevelStarsPossible = 0;
    static inline int TotalHomeStarsPossible = 0;

    // For a numbered level list. Each index has the id of its normal level and, optionally, that of its challenge.
    static inline engine::OrderedMap<int, std::vector<std::string>> LevelIndexInfoDict;
    static inline engine::OrderedMap<int, LevelPageData> LevelPageDataDict;
    static inline int MaxLevelIndex = -1;
    static inline int MaxLevelPageIndex = -1;
};
