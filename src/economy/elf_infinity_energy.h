#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

// A time in which the creatures never tire. Grants while it runs lengthen the run and its total together.
class ElfInfinityEnergy : public SingletonClass<ElfInfinityEnergy> {
public:
    static const StoredLong SaveKey_ElfInfinityDateTime;
    static const StoredInt SaveKey_ElfInfinityDate_TotalSec;

    void Init();
    void Load();
    void Save();
    // Reads the cloud's copy back, of both boosts.
    void LoadFromRemote();

    bool IsInInfinity() const;
    void AddInfinityTime(int seconds);
    engine::TimeSpan GetInfinityTimeLeft() const;
    int GetInfinityTotalSecond() const;
    // Refills and wakes every elf, at home only.
    void ResetAllMonsterCapacity();

private:
    void EnsureLoaded() const;

    mutable engine::DateTime infinityEndDateTime = engine::DateTime::UnixEpoch();
    mutable int totalInfinitySecond = 0;
    mutable bool isInit = false;
};
