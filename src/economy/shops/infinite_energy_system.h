#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// A time in which levels cost no energy.
class InfiniteEnergySystem : public SingletonClass<InfiniteEnergySystem> {
public:
    bool IsInInfiniteTime() const;
    // Half an hour for less than a second.
    void AddInfiniteEnergyOneTime(int second);
};
