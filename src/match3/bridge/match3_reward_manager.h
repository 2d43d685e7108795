#pragma once

#include "platform/common/singleton.h"

enum class Match3LevelDifficulty { Normal, Hard, VeryHard };

// The reward row of one level.
struct Match3Reward {
    Match3LevelDifficulty difficulty = Match3LevelDifficulty::Normal;
    std::string bg; // The address of a background of its own, if it has one.
};

// What match-3 levels pay out.
class Match3RewardManager : public SingletonClass<Match3RewardManager> {
public:
    void ReadConfig();
    // Drops the coins that did not fit into the wallet.
    void GiveExcessCoin();
    Shared<Match3Reward> GetRewardByIndex(int level);
};
