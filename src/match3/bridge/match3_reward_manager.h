#pragma once

#include "core/containers/range.h"
#include "match3/model/types.h"
#include "platform/common/singleton.h"
#include "ui/rewards/reward_pack_item.h"

#include <array>
#include <optional>

enum class Match3LevelDifficulty { Normal, Hard, VeryHard };

// A free reward of a won level, drawn by weight.
struct Match3FreeReward {
    RewardPackItem Reward;
    int Weight = 0;
};

// A rare reward, offered for gems.
struct Match3RareReward {
    int Gems = 0;
    RewardPackItem Reward;
    int Weight = 0;
};

// The reward row of one level. Its lists are built for `level` each time the row is asked for.
struct Match3Reward {
    int level = 0;
    Match3LevelDifficulty difficulty = Match3LevelDifficulty::Normal;
    std::string bg; // The address of a background of its own, if it has one.

    std::vector<Match3FreeReward> FreeObjReward;
    RangeI FreeObjRangeI;
    std::vector<Match3FreeReward> SPFreeReward;
    RangeI SPFreeRangeI;
    RangeI rewardCoinsRangeI;
    std::vector<Match3FreeReward> FreeEggReward;
    RangeI FreeEggRangeI;
    std::vector<Match3RareReward> RareReward;
    RangeI RareRangeI;

    // One chest per victory-chest tier, of the normal and of the big size; none when the row names no chests.
    std::optional<std::array<std::string, 3>> TimedChests_BasicSize;
    std::optional<std::array<std::string, 3>> TimedChests_BigSize;
};

// What match-3 levels pay out.
class Match3RewardManager : public SingletonClass<Match3RewardManager> {
public:
    void ReadConfig();
    // Drops the coins that did not fit into the wallet.
    void GiveExcessCoin();
    Shared<Match3Reward> GetRewardByIndex(int level);
    // The booster that a hard level adds to its rewards; None for a normal one.
    match3::PropsType GetDifficultyExtraReward(int level);

    int excessCoinNum = 0; // coins of the last win that the wallet refused
};
