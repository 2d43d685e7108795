/*
 * Sets the season's bounds from the UTC calendar and measures the time left.
 */
#include "events/battle_pass/competition_season.h"

#include "core/time/clocks.h"
#include "engine/values/numbers.h"

using engine::DateTime, engine::DateTimeKind;

DateTime CompetitionSeason::NextMonthStart(DateTime utc) {
    // December rolls into the next year: 15 December 2030 gives 1 January 2031.
    if (utc.Month() == 12)
        return DateTime(utc.Year() + 1, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    return DateTime(utc.Year(), utc.Month() + 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

void CompetitionSeason::SetSeasonTimeInMonthly() {
    // Read once, so both bounds belong to the same month.
    const DateTime now = QzDate::UtcNow();
    SeasonStartTime = TimeStamp(DateTime(now.Year(), now.Month(), 1, 0, 0, 0, DateTimeKind::Utc));
    SeasonEndTime = TimeStamp(NextMonthStart(now));
}

int CompetitionSeason::SecondsLeft() const {
    // Negative after the end; the fraction is dropped.
    return engine::TruncateToInt((SeasonEndTime.ConvertUtcTime() - QzDate::UtcNow()).TotalSeconds());
}
