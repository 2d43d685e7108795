#pragma once

#include "engine/values/date_time.h"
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
    // 5, or 8 with the paid gold pass.
    int MaxEnergyCount() const;
    bool InInfiniteEnergy() const;

    bool InCountDown() const;
    bool IsCanEnterMatch3() const;
    void LoseEnergy();
    engine::DateTimeOffset InfiniteEnergy_EndTime() const;
    engine::DateTimeOffset StartCountDownTime;
    engine::DateTimeOffset NextFillTime;
};
