/*
 * Turns a JSON schedule entry into rules and works out from them which run of an event holds a
 * given moment and which one comes next. The parsing functions fill the rules, Normalise replaces
 * missing moments, and RefreshEventState searches each rule of the chosen list, in that order,
 * since the refresh takes the fields as they stand. Weekly rules are first turned into dates and
 * share the date search, while week-of-the-month rules are walked month by month. Consider merges
 * the results of the rules into the current and next events, and the state follows from the
 * current one.
 */
#include "events/event_open_config.h"

#include "core/time/repeating_window.h"
#include "events/event_open_system.h"
#include "platform/common/json_converters.h"
#include "platform/time/timer_system.h"

using engine::DateTimeOffset;
using engine::Json;
using engine::JsonError;

namespace {

// Bounds both searches, so that a rule far in the past ends without a run instead of looping on.
// It also keeps repetition counts small enough for the int cycle index.
constexpr int kMaxRounds = 10'000;

DateTimeOffset ReadDate(const Json& json, std::string_view key) {
    return Qelm::Common::JsonConverter::DateTimeOffsetString2JsonConverter::ReadJson(json[key]);
}

// A null value leaves the field at its default; a value of the wrong kind throws, so a mistyped
// setting does not pass for a missing one.
template <class T>
void ReadOptional(const Json& json, std::string_view key, T& field) {
    const Json& value = json[key];
    if (!value.IsNull() && !value.Into(field))
        throw JsonError(fmt::format("\"{}\" has the wrong kind of value", key));
}

// Reads a list of rules, skipping entries that are null.
template <class Rule>
std::optional<std::vector<Rule>> ReadRules(const Json& json, std::string_view key) {
    // A null list gives nullopt and an empty list an empty vector. The two must stay apart,
    // because RefreshEventState chooses between week and date rules by whether the week list is
    // present.
    const Json& list = json[key];
    if (list.IsNull())
        return std::nullopt;
    if (!list.IsArray())
        throw JsonError(fmt::format("\"{}\" is not a list", key));
    std::vector<Rule> rules;
    for (const Json& item : list.Items()) {
        if (!item.IsNull())
            rules.push_back(Rule::FromJson(item));
    }
    return rules;
}

void RequireObject(const Json& json) {
    if (!json.IsObject())
        throw JsonError("A schedule entry is not an object");
}

// Monday 1 to Sunday 7.
int IsoWeekday(DateTimeOffset date) {
    // DayOfWeek counts from Sunday = 0, so Sunday is moved to 7 to close the week, and Monday to
    // Saturday keep 1 to 6.
    const int day = static_cast<int>(date.DayOfWeek());
    return day == 0 ? 7 : day;
}

// Shifts all four moments by the same number of cycles, which keeps their distances. With a cycle
// of 7 days and 3 repetitions, a run with index 0 lands 21 days later with index 3.
EventOpenConfig::Run Moved(const EventOpenConfig::Run& run, engine::TimeSpan cycle, int64_t repetitions) {
    const auto move = [&](DateTimeOffset moment) { return RepeatingWindow::Repeated(moment, cycle, repetitions); };
    return {move(run.warmUp), move(run.start), move(run.end), move(run.showResult),
            run.cycleIndex + static_cast<int>(repetitions)};
}

// A run needs some length, so start must be before end, but the warm-up may equal the start, as it
// does once Normalise has filled it in. The show-result moment is not checked.
bool InOrder(const EventOpenConfig::Run& run) {
    return run.start < run.end && run.warmUp <= run.start;
}

// The run of a week-of-the-month rule in the month of `anchor`; none when that month lacks the week.
std::optional<EventOpenConfig::Run> Rule2RunIn(DateTimeOffset anchor, const EventOpenConfig::Rule2& rule,
                                               int cycleIndex) {
    const auto [monday, nextMonday] = EventOpenSystem::GetWeekRangeOfMonth(anchor, rule.assignWeek);
    // MinValue as the Monday is the sign that the month has no such week; it must be caught before
    // days are added to it.
    if (monday == DateTimeOffset::MinValue())
        return std::nullopt;
    // Day 1 is the Monday itself, hence the minus one: day 3 is Monday plus 2, the Wednesday, and
    // day 8 is the Monday after.
    const auto day = [&](int number) { return monday.AddDays(number - 1); };
    return EventOpenConfig::Run{day(rule.warmUpDay), day(rule.startDay), day(rule.endDay), day(rule.showResultDay),
                                cycleIndex};
}

// Tells the shared searches which run to return: the one that holds the moment, or the first whose
// warm-up lies ahead.
enum class Wanted { Current, Next };

// The runs of a date rule are searched as if walked one by one, giving up after `kMaxRounds` of them: the walk skips
// at once to the first run that could be wanted.
std::optional<EventOpenConfig::Run> SearchDates(DateTimeOffset now, EventOpenConfig::Run run, int cycleDays,
                                                const std::vector<int>* skipWeeks, Wanted wanted) {
    if (!InOrder(run))
        return std::nullopt;
    // The index counts from the rule's first run, whatever the caller passed in, because Moved
    // adds the repetitions to it.
    run.cycleIndex = 0;
    // A negative cycle is treated like 0, as a rule that does not repeat.
    const engine::TimeSpan cycle = engine::TimeSpan::FromDays(std::max(cycleDays, 0));
    using Reach = RepeatingWindow::Reach;
    if (wanted == Wanted::Next) {
        // With a warm-up on day 1, a cycle of 7 and now on day 16, the warm-ups fall on days 1, 8,
        // 15 and 22, so the run after 3 repetitions is taken.
        const auto ahead = RepeatingWindow::RepetitionsToReach(run.warmUp, cycle, now, Reach::After);
        if (!ahead || *ahead >= kMaxRounds)
            return std::nullopt;
        return Moved(run, cycle, *ahead);
    }
    // The first run that has not ended; those before it have ended and began before now.
    const auto open = RepeatingWindow::RepetitionsToReach(run.end, cycle, now, Reach::After);
    if (!open)
        return std::nullopt;
    // With a warm-up on day 1, an end on day 3, a cycle of 7 and now on day 16, the ends fall on
    // days 3, 10 and 17. The loop starts at round 2, whose warm-up on day 15 has passed, and
    // returns that run unless its week is skipped.
    for (int64_t round = *open; round < kMaxRounds; ++round) {
        const EventOpenConfig::Run candidate = Moved(run, cycle, round);
        // Later rounds warm up later still, so once a warm-up is not yet past, no further round
        // can hold the moment.
        if (now <= candidate.warmUp)
            return std::nullopt;
        // The week is judged by the candidate's own warm-up, not by its start. A skipped run still
        // uses up its index, so the event ids move on past it.
        const bool skipped =
            skipWeeks && engine::Contains(*skipWeeks, EventOpenSystem::GetWeekOfMonth(candidate.warmUp));
        if (!skipped)
            return candidate;
        // Without a cycle each further round would give this same skipped run again.
        if (cycleDays <= 0)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<EventOpenConfig::Run> SearchRule2(DateTimeOffset now, const EventOpenConfig::Rule2& rule, Wanted wanted) {
    // The same order test as InOrder, made on day numbers before a month is looked up: the warm-up
    // day may equal the start day, but the end day must come later.
    if (rule.startDay < rule.warmUpDay || rule.startDay >= rule.endDay)
        return std::nullopt;
    DateTimeOffset anchor = rule.anchor;
    std::optional<EventOpenConfig::Run> run = Rule2RunIn(anchor, rule, 0);
    // Months differ in length, so there is no fixed cycle to jump by, and the walk takes one month
    // per round from the anchor.
    for (int round = 0; run && round < kMaxRounds; ++round) {
        if (wanted == Wanted::Current) {
            // Months are walked forwards, so if this month's warm-up is still ahead, the later
            // ones are too.
            if (now <= run->warmUp)
                return std::nullopt;
            if (now < run->end)
                return run;
        } else if (now < run->warmUp) {
            return run;
        }
        if (!rule.cycle)
            return std::nullopt;
        // The next month is built from the moved anchor and gets the next index, so the event ids
        // advance by one each month.
        anchor = anchor.AddMonths(1);
        run = Rule2RunIn(anchor, rule, run->cycleIndex + 1);
    }
    return std::nullopt;
}

} // namespace

EventOpenWeekConfig EventOpenWeekConfig::FromJson(const Json& json) {
    RequireObject(json);
    EventOpenWeekConfig rule;
    ReadOptional(json, "warmup", rule.week_WarmUp);
    ReadOptional(json, "start", rule.week_Start);
    ReadOptional(json, "end", rule.week_End);
    ReadOptional(json, "result", rule.week_ShowResult);
    ReadOptional(json, "cycle_week", rule.rule1_week_Cycle);
    // The list is created while the arguments are evaluated, before ReadOptional could notice a
    // null. Without this check a missing key would leave an empty list instead of an absent one.
    if (!json["skip_assign_week"].IsNull())
        ReadOptional(json, "skip_assign_week", rule.skip_assign_week.emplace());
    ReadOptional(json, "rule2_assign_week", rule.rule2_assign_week);
    ReadOptional(json, "rule2_cycle", rule.rule2_cycle);
    rule.time_Anchor = ReadDate(json, "anchor_date");
    return rule;
}

EventOpenDateConfig EventOpenDateConfig::FromJson(const Json& json) {
    RequireObject(json);
    EventOpenDateConfig rule;
    rule.date_WarmUp = ReadDate(json, "warmup");
    rule.date_Start = ReadDate(json, "start");
    rule.date_End = ReadDate(json, "end");
    rule.date_ShowResult = ReadDate(json, "result");
    ReadOptional(json, "cycle_day", rule.date_Cycle);
    rule.time_Anchor = ReadDate(json, "anchor_date");
    return rule;
}

EventOpenConfig EventOpenConfig::FromJson(const Json& json) {
    RequireObject(json);
    EventOpenConfig config;
    // Checked first for the same reason as the skip list: the call itself would create the id
    // list.
    if (!json["events"].IsNull())
        ReadOptional(json, "events", config.eventIDs.emplace());
    config.weekConfig = ReadRules<EventOpenWeekConfig>(json, "week");
    config.dateConfig = ReadRules<EventOpenDateConfig>(json, "date");
    return config;
}

// Must run after parsing and before the refresh: a warm-up day left at 0 would count as the day
// before Monday in WeekDateToTimeConfig. Running it again changes nothing, as the filled fields
// are no longer empty.
void EventOpenConfig::Normalise() {
    if (weekConfig) {
        for (EventOpenWeekConfig& rule : *weekConfig) {
            if (rule.week_WarmUp == 0)
                rule.week_WarmUp = rule.week_Start;
            if (rule.week_ShowResult == 0)
                rule.week_ShowResult = rule.week_End;
        }
    }
    if (dateConfig) {
        for (EventOpenDateConfig& rule : *dateConfig) {
            if (rule.date_WarmUp == DateTimeOffset::MinValue())
                rule.date_WarmUp = rule.date_Start;
            if (rule.date_ShowResult == DateTimeOffset::MinValue())
                rule.date_ShowResult = rule.date_End;
        }
    }
}

void EventOpenConfig::RefreshEventState() {
    RefreshEventState(TimerSystem::ServerUtcNow());
}

void EventOpenConfig::RefreshEventState(DateTimeOffset now) {
    // Clears the earlier results first, so that each early return below leaves a closed entry
    // without events.
    OpenState = EventOpenDateStatus::Closed;
    CurrentOpenEvent = nullptr;
    NextOpenEvent = nullptr;
    // Besides ending early, this guards MakeRun, which takes the index modulo the number of ids
    // and would divide by zero on an empty list.
    if (!eventIDs || eventIDs->empty())
        return;

    if (weekConfig) {
        for (const EventOpenWeekConfig& rule : *weekConfig) {
            // The try sits inside the loop, so one rule out of range does not stop the others.
            // Both searches finish before Consider is entered, so a throw from either leaves the
            // results of earlier rules untouched.
            try {
                if (rule.rule2_assign_week >= 1) {
                    const Rule2 rule2{rule.time_Anchor,     rule.week_WarmUp,       rule.week_Start, rule.week_End,
                                      rule.week_ShowResult, rule.rule2_assign_week, rule.rule2_cycle};
                    Consider(TryCalculateActivityDate_Rule2(now, rule2),
                             TryCalculateNextActivityDate_Rule2(now, rule2));
                } else {
                    const EventOpenDateConfig dates = WeekDateToTimeConfig(rule);
                    const Run first{dates.date_WarmUp, dates.date_Start, dates.date_End, dates.date_ShowResult};
                    const std::vector<int>* skip = rule.skip_assign_week ? &*rule.skip_assign_week : nullptr;
                    Consider(TryCalculateActivityDate(now, first, dates.date_Cycle, skip),
                             TryCalculateNextActivityDate(now, first, dates.date_Cycle));
                }
            } catch (const std::out_of_range&) {
                // A rule whose moments leave the calendar has no run.
            }
        }
    } else if (dateConfig) {
        for (const EventOpenDateConfig& rule : *dateConfig) {
            try {
                const Run first{rule.date_WarmUp, rule.date_Start, rule.date_End, rule.date_ShowResult};
                Consider(TryCalculateActivityDate(now, first, rule.date_Cycle, nullptr),
                         TryCalculateNextActivityDate(now, first, rule.date_Cycle));
            } catch (const std::out_of_range&) {
            }
        }
    }

    if (!CurrentOpenEvent)
        return;
    const OpenEventDate& run = *CurrentOpenEvent;
    // Each phase includes its first moment and excludes its last. When warm-up equals start, the
    // first phase is empty and the run goes straight to playing.
    if (run.time_WarmUp <= now && now < run.time_Start)
        OpenState = EventOpenDateStatus::WarmUp;
    else if (run.time_Start <= now && now < run.time_End)
        OpenState = EventOpenDateStatus::Playing;
    else if (run.time_End <= now && now < run.time_ShowResult)
        OpenState = EventOpenDateStatus::ShowResult;
}

// Keeps the run with the earliest warm-up among the rules, separately for current and next. On
// equal warm-ups the rule listed first stays, because the comparison is strict.
void EventOpenConfig::Consider(const std::optional<Run>& current, const std::optional<Run>& next) {
    if (current && (!CurrentOpenEvent || CurrentOpenEvent->time_WarmUp > current->warmUp))
        CurrentOpenEvent = MakeRun(*current);
    if (next && (!NextOpenEvent || NextOpenEvent->time_WarmUp > next->warmUp))
        NextOpenEvent = MakeRun(*next);
}

Shared<OpenEventDate> EventOpenConfig::MakeRun(const Run& run) const {
    const std::vector<std::string>& ids = eventIDs.value();
    // The ids are taken in turn: with 3 ids, index 4 gives 4 % 3 = 1, the second id.
    return MakeShared<OpenEventDate>(OpenEventDate{ids.at(static_cast<std::size_t>(run.cycleIndex) % ids.size()),
                                                   run.warmUp, run.start, run.end, run.showResult});
}

EventOpenDateConfig EventOpenConfig::WeekDateToTimeConfig(const EventOpenWeekConfig& weekConfig) {
    const int warmUp = weekConfig.week_WarmUp;
    int start = weekConfig.week_Start, end = weekConfig.week_End, showResult = weekConfig.week_ShowResult;
    // Day numbers that wrap past Sunday are moved into the next week, and at most one branch
    // applies. Warm-up 6, start 1, end 3, result 3 becomes 6, 8, 10, 10; warm-up 5, start 5, end
    // 1, result 2 becomes 5, 5, 8, 9.
    if (start < warmUp) {
        start += 7, end += 7, showResult += 7;
    } else if (end <= start) {
        end += 7, showResult += 7;
    } else if (showResult < end) {
        showResult += 7;
    }
    const DateTimeOffset anchor = weekConfig.time_Anchor;
    const int anchorDay = IsoWeekday(anchor);
    EventOpenDateConfig dates;
    // Subtracting the anchor's weekday counts from the anchor's own week: for a Wednesday anchor
    // (3), day 1 is two days earlier, the Monday. A moment may therefore fall before the anchor.
    dates.date_WarmUp = anchor.AddDays(warmUp - anchorDay);
    dates.date_Start = anchor.AddDays(start - anchorDay);
    dates.date_End = anchor.AddDays(end - anchorDay);
    dates.date_ShowResult = anchor.AddDays(showResult - anchorDay);
    // The date search counts in days, so a cycle of 2 weeks becomes 14, and 0 still means no
    // repetition.
    dates.date_Cycle = weekConfig.rule1_week_Cycle * 7;
    dates.time_Anchor = anchor;
    return dates;
}

std::optional<EventOpenConfig::Run> EventOpenConfig::TryCalculateActivityDate(DateTimeOffset now, const Run& first,
                                                                              int cycleDays,
                                                                              const std::vector<int>* skipWeeks) {
    return SearchDates(now, first, cycleDays, skipWeeks, Wanted::Current);
}

std::optional<EventOpenConfig::Run> EventOpenConfig::TryCalculateNextActivityDate(DateTimeOffset now, const Run& first,
                                                                                  int cycleDays) {
    return SearchDates(now, first, cycleDays, nullptr, Wanted::Next);
}

std::optional<EventOpenConfig::Run> EventOpenConfig::TryCalculateActivityDate_Rule2(DateTimeOffset now,
                                                                                    const Rule2& rule) {
    return SearchRule2(now, rule, Wanted::Current);
}

std::optional<EventOpenConfig::Run> EventOpenConfig::TryCalculateNextActivityDate_Rule2(DateTimeOffset now,
                                                                                        const Rule2& rule) {
    return SearchRule2(now, rule, Wanted::Next);
}
