#pragma once

#include "platform/common/singleton.h"

// What match-3 levels pay out.
class Match3RewardManager : public SingletonClass<Match3RewardManager> {
public:
    void ReadConfig();
    // Drops the coins that did not fit into the wallet.
    void GiveExcessCoin();
};
