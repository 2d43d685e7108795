#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"

// A time in which the creatures never tire.
class ElfInfinityEnergy : public SingletonClass<ElfInfinityEnergy> {
public:
    bool IsInInfinity() const;
    void AddInfinityTime(int seconds);

    engine::TimeSpan GetInfinityTimeLeft() const;
    int GetInfinityTotalSecond() const;
};
