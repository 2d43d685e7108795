#pragma once

#include "core/time/time_stamp.h"
#include "platform/common/singleton.h"

// The monthly season: from the first instant of this month, UTC, to that of the next, by the server's clock. It
// follows the clock only when it is updated, at each load of the game data.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason() { SetSeasonTimeInMonthly(); }
    void SetSeasonTimeInMonthly();

    // Whole seconds to the season's end by the server's clock, which the season follows whatever the device says.
    int SecondsLeft() const;
    // Whether the month has run out while the game ran on: the season changes only at the next load.
    bool HasEnded() const { return SecondsLeft() <= 0; }
    // The first instant of the month after that of `utc`.
    static engine::DateTime NextMonthStart(engine::DateTime utc);

    TimeStamp SeasonStartTime = TimeStamp::TimeZero;
    TimeStamp SeasonEndTime = TimeStamp::TimeZero;
};
