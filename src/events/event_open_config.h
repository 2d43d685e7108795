#pragma once

#include "events/open_event.h"

#include <optional>
#include <vector>

namespace engine {
class Json;
}

// A weekly rule (rule 1), or a week-of-the-month rule (rule 2) when `rule2_assign_week` is 1 or more. Days of rule 1
// count weekdays from Monday = 1 to Sunday = 7, and 8 and more reach into the next week; days of rule 2 count from
// the Monday that opens the assigned week, which is day 1.
struct EventOpenWeekConfig {
    int week_WarmUp = 0; // 0: the start day
    int week_Start = 0;
    int week_End = 0;
    int week_ShowResult = 0;                          // 0: the end day
    int rule1_week_Cycle = 0;                         // weeks between runs; 0: the anchor's week only
    std::optional<std::vector<int>> skip_assign_week; // weeks of the month whose warm-up is skipped
    int rule2_assign_week = 0;
    bool rule2_cycle = false; // rule 2: every month, or the anchor's month only
    // Rule 1: a day of the first week, and the time of day of every moment. Rule 2: a day of the first month, and the
    // offset of every moment.
    engine::DateTimeOffset time_Anchor;

    static EventOpenWeekConfig FromJson(const engine::Json& json);
};

// A rule of fixed dates, optionally repeating every so many days.
struct EventOpenDateConfig {
    engine::DateTimeOffset date_WarmUp; // missing: the start
    engine::DateTimeOffset date_Start;
    engine::DateTimeOffset date_End;
    engine::DateTimeOffset date_ShowResult; // missing: the end
    int date_Cycle = 0;                     // days; 0: one run only
    engine::DateTimeOffset time_Anchor;     // kept, though the rule does not use it

    static EventOpenDateConfig FromJson(const engine::Json& json);
};

// One schedule entry of an event type: its event ids, taken in turn run by run, and its rules. A "week" list, even an
// empty one, wins over a "date" list.
class EventOpenConfig {
public:
    // The four moments of a run, with how many times its rule repeated before it.
    struct Run {
        engine::DateTimeOffset warmUp, start, end, showResult;
        int cycleIndex = 0;
    };

    // Throws engine::JsonError for a config that is not an object.
    static EventOpenConfig FromJson(const engine::Json& json);
    // A missing warm-up takes the start, a missing show-result the end.
    void Normalise();

    // Works out the state and the current and next runs against the server's time.
    void RefreshEventState();
    void RefreshEventState(engine::DateTimeOffset now);

    static EventOpenDateConfig WeekDateToTimeConfig(const EventOpenWeekConfig& weekConfig);

    // The run that holds `now` (warm-up < now < end) of a repeating date rule, leaving out runs whose warm-up falls
    // in a skipped week of the month. Every search gives up after 10,000 repetitions.
    static std::optional<Run> TryCalculateActivityDate(engine::DateTimeOffset now, const Run& first, int cycleDays,
                                                       const std::vector<int>* skipWeeks);
    // The first run whose warm-up is still to come.
    static std::optional<Run> TryCalculateNextActivityDate(engine::DateTimeOffset now, const Run& first, int cycleDays);
    // The same for a week-of-the-month rule; the days are counted as in EventOpenWeekConfig.
    struct Rule2 {
        engine::DateTimeOffset anchor;
        int warmUpDay = 0, startDay = 0, endDay = 0, showResultDay = 0;
        int assignWeek = 0;
        bool cycle = false;
    };
    static std::optional<Run> TryCalculateActivityDate_Rule2(engine::DateTimeOffset now, const Rule2& rule);
    static std::optional<Run> TryCalculateNextActivityDate_Rule2(engine::DateTimeOffset now, const Rule2& rule);

    std::optional<std::vector<std::string>> eventIDs;
    std::optional<std::vector<EventOpenWeekConfig>> weekConfig;
    std::optional<std::vector<EventOpenDateConfig>> dateConfig;

    // Worked out, never read or written.
    EventOpenDateStatus OpenState = EventOpenDateStatus::Closed;
    Shared<OpenEventDate> CurrentOpenEvent;
    Shared<OpenEventDate> NextOpenEvent;

private:
    void Consider(const std::optional<Run>& current, const std::optional<Run>& next);
    Shared<OpenEventDate> MakeRun(const Run& run) const;
};
