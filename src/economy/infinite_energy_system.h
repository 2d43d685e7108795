#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

// A time in which levels cost no energy. Each grant fills the energy too, and grants in a row add up.
class InfiniteEnergySystem : public SingletonClass<InfiniteEnergySystem> {
public:
    static const StoredLong SaveKey_InfinteEnergy_EndDate;
    static constexpr auto MMKey_InfinteEnergy_EndDate = "IE_EndDate";
    static constexpr int perInfiniteMinutes = 30;

    void Init();
    void Load();
    void Save();
    bool IsInInfiniteTime() const;
    engine::TimeSpan GetRemainTime() const;
    // Half an hour for less than a second.
    void AddInfiniteEnergyOneTime(int second);
    void LoadFromRemote(engine::DateTime endDate);

    engine::DateTime EndDateTime() const;

private:
    void EnsureLoaded() const;

    mutable engine::DateTime endDateTime;
    mutable bool isInit = false;
};
