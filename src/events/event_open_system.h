#pragma once

#include "engine/values/ordered_map.h"
#include "events/event_open_config.h"
#include "platform/common/delegate.h"
#include "platform/common/singleton.h"

namespace Qelm::Timer {
class Timer_DeadTime;
}

// The schedule of live events. It reads the table of event windows once at start-up, works out for every type of
// event the run open now and the next one, and works them out again by timers when a run's results are no longer
// shown or the next run is announced. An event that must hear of that listens for its type.
class EventOpenSystem : public SingletonClass<EventOpenSystem> {
public:
    using Listener = Qelm::Delegate<>;

    // Reads the schedule (the remote value, else the one that ships) and works it out.
    void InitEvent();
    // Works out every type's runs anew and arms the timers again.
    void RefreshOpenEvent();
    // Also true for a type that has neither a current nor a next run; false before the first refresh.
    bool TryGetOpenEvent(std::string_view eventType, OpenEvent& openEvent) const;

    bool AddRefreshListener(std::string_view eventType, Listener listener);
    // False for a type that nobody listens to, and true for one that has listeners, whether or not this was one.
    bool RemoveRefreshListener(std::string_view eventType, const Listener& listener);

    // 0 before the month's first Monday, 1 in the week that it opens, and so on; in the date's own offset.
    static int GetWeekOfMonth(engine::DateTimeOffset date);
    // The Monday at 00:00 that opens that week of the month and the Monday after; two minimum dates when the month
    // has no such week.
    static std::pair<engine::DateTimeOffset, engine::DateTimeOffset>
    GetWeekRangeOfMonth(engine::DateTimeOffset anyDayInMonth, int weekNumber);

    // Parses the text of a schedule into event types and their configs; throws for a text of another shape.
    static engine::OrderedMap<std::string, std::vector<EventOpenConfig>> ParseSchedule(std::string_view text);
    // Sets the schedule itself, as InitEvent does after reading; nullopt clears it.
    void LoadSchedule(std::optional<engine::OrderedMap<std::string, std::vector<EventOpenConfig>>> schedule);

private:
    static std::string ReadScheduleText();
    void OnRefreshTimer(const std::string& eventType);

    std::optional<engine::OrderedMap<std::string, std::vector<EventOpenConfig>>> configs;
    std::optional<engine::OrderedMap<std::string, OpenEvent>> currentEvent;
    engine::OrderedMap<std::string, Shared<Qelm::Timer::Timer_DeadTime>> timerDict_Refresh;
    engine::OrderedMap<std::string, std::vector<Listener>> openEventRefreshedEvent;
};
