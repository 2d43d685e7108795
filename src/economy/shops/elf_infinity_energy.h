#pragma once

#include "platform/common/singleton.h"

// A time in which the creatures never tire.
class ElfInfinityEnergy : public SingletonClass<ElfInfinityEnergy> {
public:
    bool IsInInfinity() const;
    void AddInfinityTime(int seconds);
};
