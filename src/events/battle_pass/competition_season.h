#pragma once

#include "core/time/time_stamp.h"
#include "platform/common/singleton.h"

// When the monthly season begins and ends.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason();

    TimeStamp SeasonEndTime;
};
