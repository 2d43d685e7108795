#pragma once

#include "core/containers/range.h"
#include "engine/prelude.h"
#include "match3/model/types.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/rewards/reward_pack_item.h"

enum class Match3LevelDifficulty { Normal, Hard, VeryHard };

// A garden object offered for nothing, drawn by weight.
struct Match3FreeReward {
    RewardPackItem Reward;
    int Weight = 0;
};

// A garden object offered for gems.
struct Match3RareReward {
    int Gems = 0;
    RewardPackItem Reward;
    int Weight = 0;
};

// What a won level pays into the garden. The difficulty, background and chests come from the table
// "Match3LevelReward"; the lists are built by level band each time the row is asked for.
struct Match3Reward {
    int level = 0;      // The level for which the lists were last built.
    bool built = false; // Whether they have been built at all.
    Match3LevelDifficulty difficulty = Match3LevelDifficulty::Normal;
    std::string bg; // The address of a background of its own, if it has one.

    std::vector<Match3FreeReward> FreeObjReward;
    RangeI FreeObjRangeI; // How many of them are offered.
    std::vector<Match3FreeReward> SPFreeReward;
    RangeI SPFreeRangeI;
    RangeI rewardCoinsRangeI;
    std::vector<Match3FreeReward> FreeEggReward;
    RangeI FreeEggRangeI;
    std::vector<Match3RareReward> RareReward;
    RangeI RareRangeI;

    // The timed chest of each tier of the victory chests, normal and big; empty when the level gives none.
    std::vector<std::string> TimedChests_BasicSize;
    std::vector<std::string> TimedChests_BigSize;
};

// Holds the reward row of every match-3 level, draws the extra booster of hard levels, and keeps the win's coins that
// did not fit into the wallet until the garden can take them.
class Match3RewardManager : public SingletonClass<Match3RewardManager> {
public:
    using PropsType = match3::PropsType;

    static constexpr auto kTableName = "Match3LevelReward";

    // Reads the table; a bad row ends the reading, and the rows before it stay.
    void ReadConfig();
    // The row of the level, or of the highest level for those beyond the table; its lists built for `level`. Null
    // without a table.
    Shared<Match3Reward> GetRewardByIndex(int level);

    // The extra booster of a hard or very hard level. A level keeps its draw until another is asked for.
    PropsType GetDifficultyExtraReward(int level);
    void LoadDifficultyExtraReward();
    void SaveDifficultyExtraReward() const;

    // Coins of the last win that the wallet refused; dropped into the garden when a garden level loads.
    int excessCoinNum = 0;
    void GiveExcessCoin();

    // The lists of each band, as text: entries separated by ":", fields by ",".
    static std::string_view GetFreeObjReward(int level);
    static std::string_view GetFreeObjRewardNum(int level);
    static std::string_view GetFreeEggReward(int level);
    static std::string_view GetFreeEggRewardNum() { return "0,1"; }
    static std::string_view GetMatch3RareReward(int level);
    static std::string_view GetRareRewardNum() { return "1,1"; }

    // Each builds one part of the row for its `level`.
    static void CreateFreeObjReward(Match3Reward& reward);
    static void CreateSpecialFreeReward(Match3Reward& reward);
    static void CreateRewardCoins(Match3Reward& reward);
    static void CreateFreeEggReward(Match3Reward& reward);
    static void CreateRareReward(Match3Reward& reward);

    const engine::OrderedMap<int, Shared<Match3Reward>>& LevelRewardDic() const { return m_levelRewardDic; }

private:
    engine::OrderedMap<int, Shared<Match3Reward>> m_levelRewardDic;
    bool hasLoadDifficultyExtraReward = false;
    int difficultyExtraReward_Level = 0;
    PropsType difficultyExtraReward = PropsType::None;
};

// A small panel that can reveal a surprise reward and leave the match-3 scene for the loading scene.
class Match3ScrollReward : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    void ShowSurpriseReward();
    void ExitReward();

private:
    Ref<SceneObject> SurpriseReward;
};
