#pragma once

#include "platform/common/singleton.h"

// The player's match-3 lives.
class Match3EnergyManager : public SingletonClass<Match3EnergyManager> {
public:
    void Init();
    void ReloadAction();
    void RewardMatch3Energy(int count);
    void AddInfiniteTime(int seconds);

    void AddEnergy(int count, bool refreshUI = true);
    int EnergyCount() const;
    bool InInfiniteEnergy() const;
};
