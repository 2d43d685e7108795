/*
 * Checks how opening rules written as JSON become the current and the next run of an event, and
 * how the schedule service refreshes and reports them. Plain tests work on written moments,
 * largely through RunsAt, and need no clock. The EventScheduleService tests drive the one shared
 * schedule against a device clock and timers, with windows built around the server's now and
 * listeners that leave notes. The last test calls the run search directly to pin its limit and its
 * handling of skipped weeks.
 */
#include "engine/values/json.h"
#include "events/event_open_system.h"
#include "platform/time/timer_system.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

using Runs = std::pair<std::string, std::string>;
const Runs kNoRun("-", "-");

Runs OnlyNext(std::string next) {
    return {"-", std::move(next)};
}

// The text leaves out seconds and the offset, so moments that differ in these alone look equal; a
// test that cares about the offset must check it apart.
std::string Text(DateTimeOffset date) {
    return date.ToString("yyyy-MM-dd ddd HH:mm");
}

EventOpenConfig ConfigOf(std::string_view json) {
    // Parsing and normalising go together, so the expectations describe a config whose gaps are
    // filled and whose null entries are gone.
    EventOpenConfig config = EventOpenConfig::FromJson(Json::Parse(json));
    config.Normalise();
    return config;
}

// The current and the next run of one config at `now`, as "id start..end".
Runs RunsAt(EventOpenConfig& config, std::string_view now) {
    // The refresh writes both runs and OpenState into the config, which is why tests can read
    // OpenState right after this call. Some tests also step back in time on one config, so the
    // result has to depend on the moment given and not on the previous refresh.
    config.RefreshEventState(At(now));
    const auto describe = [](const Shared<OpenEventDate>& run) {
        return run ? fmt::format("{} {}..{}", run->eventID, Text(run->time_Start), Text(run->time_End)) : "-";
    };
    return {describe(config.CurrentOpenEvent), describe(config.NextOpenEvent)};
}

// Days count from Monday as 1, and the four moments are placed in order from the Monday of the
// anchor's week, here 2 March. A day smaller than the one before it moves to the following week;
// an equal one stays on the same day. In the first case warm-up 6 is Saturday the 7th, start 1 is
// smaller and becomes Monday the 9th, and 4 and 5 follow as the 12th and 13th.
TEST(EventSchedule, AWeeklyRuleBecomesDatesAroundItsAnchorsWeek) {
    struct Case {
        int warmUp, start, end, result;
        const char* expected;
    };
    // The anchor is Wednesday 4 March 2026 at 10:00.
    const Case cases[] = {
        {6, 1, 4, 5, "03-07 Sat, 03-09 Mon, 03-12 Thu, 03-13 Fri"},
        {5, 5, 1, 2, "03-06 Fri, 03-06 Fri, 03-09 Mon, 03-10 Tue"},
        {1, 2, 5, 3, "03-02 Mon, 03-03 Tue, 03-06 Fri, 03-11 Wed"},
    };
    for (const Case& each : cases) {
        EventOpenWeekConfig rule{each.warmUp, each.start, each.end, each.result, 1};
        rule.time_Anchor = At("2026-03-04T10:00:00+00:00");
        const EventOpenDateConfig dates = EventOpenConfig::WeekDateToTimeConfig(rule);
        // The anchor lends its time of day to the four dates, so the helper checks the hour before
        // cutting the text down to the day.
        const auto day = [](DateTimeOffset date) {
            EXPECT_EQ(date.ToString("HH:mm"), "10:00");
            return date.ToString("MM-dd ddd");
        };
        EXPECT_EQ(fmt::format("{}, {}, {}, {}", day(dates.date_WarmUp), day(dates.date_Start), day(dates.date_End),
                              day(dates.date_ShowResult)),
                  each.expected);
        // The rule repeats after one week and the date form counts its cycle in days, so 1 becomes
        // 7.
        EXPECT_EQ(dates.date_Cycle, 7);
    }
}

TEST(EventSchedule, WeeksOfTheMonthCountFromItsFirstMonday) {
    // September 2026 begins on a Tuesday and has four Mondays.
    EXPECT_EQ(EventOpenSystem::GetWeekOfMonth(At("2026-09-01T00:00:00Z")), 0);
    // Days before the first Monday are week 0, not the last week of August.
    EXPECT_EQ(EventOpenSystem::GetWeekOfMonth(At("2026-09-06T23:59:00Z")), 0);
    EXPECT_EQ(EventOpenSystem::GetWeekOfMonth(At("2026-09-07T00:00:00Z")), 1);
    EXPECT_EQ(EventOpenSystem::GetWeekOfMonth(At("2026-09-30T12:00:00Z")), 4);
    // Counted in the date's own offset: Monday 7 September already in Tokyo.
    EXPECT_EQ(EventOpenSystem::GetWeekOfMonth(At("2026-09-07T01:00:00+09:00")), 1);

    // A week runs from Monday to Monday and may pass the month's end: week 4 starts on 28
    // September and closes on 5 October.
    const auto [start, end] = EventOpenSystem::GetWeekRangeOfMonth(At("2026-09-15T08:00:00Z"), 4);
    EXPECT_EQ(Text(start), "2026-09-28 Mon 00:00");
    EXPECT_EQ(Text(end), "2026-10-05 Mon 00:00");
    // There is no exception for a week that the month lacks, nor for week 0: the answer is
    // DateTimeOffset::MinValue, which callers must test for.
    EXPECT_EQ(EventOpenSystem::GetWeekRangeOfMonth(At("2026-09-15T08:00:00Z"), 5).first, DateTimeOffset::MinValue());
    EXPECT_EQ(EventOpenSystem::GetWeekRangeOfMonth(At("2026-09-15T08:00:00Z"), 0).second, DateTimeOffset::MinValue());
}

// Current needs a moment after the warm-up and before the end, while next needs a warm-up still
// ahead. The warm-up itself satisfies neither comparison.
TEST(EventSchedule, ARunIsCurrentStrictlyBetweenItsWarmUpAndItsEnd) {
    EventOpenConfig config = ConfigOf(R"({"events": ["a"], "date": [{"warmup": "2026-03-01T00:00:00Z",
        "start": "2026-03-02T00:00:00Z", "end": "2026-03-05T00:00:00Z", "result": "2026-03-06T00:00:00Z"}]})");
    const Runs later = OnlyNext("a 2026-03-02 Mon 00:00..2026-03-05 Thu 00:00");
    const Runs now("a 2026-03-02 Mon 00:00..2026-03-05 Thu 00:00", "-");
    const Runs none = kNoRun;
    EXPECT_EQ(RunsAt(config, "2026-02-28T23:59:59Z"), later);
    EXPECT_EQ(RunsAt(config, "2026-03-01T00:00:00Z"), none); // neither current nor next at its warm-up
    EXPECT_EQ(RunsAt(config, "2026-03-01T00:00:01Z"), now);
    EXPECT_EQ(config.OpenState, EventOpenDateStatus::WarmUp);
    EXPECT_EQ(RunsAt(config, "2026-03-03T00:00:00Z"), now);
    EXPECT_EQ(config.OpenState, EventOpenDateStatus::Playing);
    EXPECT_EQ(RunsAt(config, "2026-03-05T00:00:00Z"), none); // a one-off rule is over at its end
    // The show-result of 6 March is still a day away, but the end alone closes the run.
    EXPECT_EQ(config.OpenState, EventOpenDateStatus::Closed);
}

TEST(EventSchedule, MissingMomentsTakeTheirNeighboursAndDisorderedOnesGiveNoRun) {
    EventOpenConfig dates = ConfigOf(R"({"events": ["a"], "date": [{"start": "2026-03-02T00:00:00Z",
        "end": "2026-03-05T00:00:00Z"}]})");
    ASSERT_EQ(dates.dateConfig->size(), 1u);
    // A missing warm-up takes the start and a missing show-result takes the end, so a rule with
    // two moments has no separate warm-up phase.
    EXPECT_EQ(dates.dateConfig->at(0).date_WarmUp, At("2026-03-02T00:00:00Z"));
    EXPECT_EQ(dates.dateConfig->at(0).date_ShowResult, At("2026-03-05T00:00:00Z"));

    EventOpenConfig weeks = ConfigOf(R"({"events": ["a"], "week": [{"start": 2, "end": 4}, null]})");
    ASSERT_EQ(weeks.weekConfig->size(), 1u);
    EXPECT_EQ(weeks.weekConfig->at(0).week_WarmUp, 2);
    EXPECT_EQ(weeks.weekConfig->at(0).week_ShowResult, 4);

    EventOpenConfig backwards = ConfigOf(R"({"events": ["a"], "date": [{"warmup": "2026-03-03T00:00:00Z",
        "start": "2026-03-02T00:00:00Z", "end": "2026-03-05T00:00:00Z"}]})");
    // On 1 March the whole run is still ahead and would be next if its order held; a warm-up after
    // the start rules it out.
    EXPECT_EQ(RunsAt(backwards, "2026-03-01T00:00:00Z"), kNoRun);
}

TEST(EventSchedule, RepeatingRunsTakeTheEventIdsInTurn) {
    EventOpenConfig config = ConfigOf(R"({"events": ["a", "b", "c"], "week": [{"start": 1, "end": 4,
        "cycle_week": 1, "anchor_date": "2026-03-02T09:00:00+00:00"}]})");
    // The id follows the run's number modulo the number of ids. Runs start a week apart, so 9
    // March is run 1 and gets b, while 23 March is run 3, and 3 modulo 3 leads back to a.
    EXPECT_EQ(RunsAt(config, "2026-03-03T00:00:00Z").first, "a 2026-03-02 Mon 09:00..2026-03-05 Thu 09:00");
    EXPECT_EQ(RunsAt(config, "2026-03-03T00:00:00Z").second, "b 2026-03-09 Mon 09:00..2026-03-12 Thu 09:00");
    EXPECT_EQ(RunsAt(config, "2026-03-10T00:00:00Z").first, "b 2026-03-09 Mon 09:00..2026-03-12 Thu 09:00");
    EXPECT_EQ(RunsAt(config, "2026-03-24T00:00:00Z").first, "a 2026-03-23 Mon 09:00..2026-03-26 Thu 09:00");
    // Between two runs only the next one is there.
    EXPECT_EQ(RunsAt(config, "2026-03-07T00:00:00Z"), OnlyNext("b 2026-03-09 Mon 09:00..2026-03-12 Thu 09:00"));
}

TEST(EventSchedule, ASkippedWeekHidesTheCurrentRunButNotTheNext) {
    // 2 March 2026 is the month's first Monday, so its run warms up in week 1.
    EventOpenConfig config = ConfigOf(R"({"events": ["a"], "week": [{"warmup": 1, "start": 2, "end": 4,
        "cycle_week": 1, "skip_assign_week": [1], "anchor_date": "2026-03-02T00:00:00Z"}]})");
    // Looking ahead does not consult the skip list; the list takes effect once the run would
    // become current.
    EXPECT_EQ(RunsAt(config, "2026-02-28T00:00:00Z").second, "a 2026-03-03 Tue 00:00..2026-03-05 Thu 00:00");
    EXPECT_EQ(RunsAt(config, "2026-03-04T00:00:00Z").first, "-");
    // The following run warms up on Monday 9 March, in week 2, so the list leaves it alone.
    EXPECT_EQ(RunsAt(config, "2026-03-11T00:00:00Z").first, "a 2026-03-10 Tue 00:00..2026-03-12 Thu 00:00");
}

// The date rule would hold 3 March, so an answer without a run shows that a week list which is
// present decides alone.
TEST(EventSchedule, AWeekListWinsOverADateListEvenWhenEmpty) {
    EventOpenConfig config = ConfigOf(R"({"events": ["a"], "week": [], "date": [{"start": "2026-03-02T00:00:00Z",
        "end": "2026-03-05T00:00:00Z"}]})");
    EXPECT_EQ(RunsAt(config, "2026-03-03T00:00:00Z"), kNoRun);
}

TEST(EventSchedule, AWeekOfTheMonthRuleStopsAtAMonthWithoutThatWeek) {
    // Week 4 from August 2026: August, September and October have a fourth week, and so on; week 5 exists in
    // August 2026 (five Mondays) but not in September.
    EventOpenConfig config = ConfigOf(R"({"events": ["a", "b"], "week": [{"warmup": 1, "start": 2, "end": 4,
        "result": 5, "rule2_assign_week": 5, "rule2_cycle": true, "anchor_date": "2026-08-10T00:00:00Z"}]})");
    // Week 5 of August starts on Monday the 31st, so its Tuesday and Thursday already lie in
    // September. The run still belongs to August, the anchor's month, and takes the first id.
    EXPECT_EQ(RunsAt(config, "2026-08-01T00:00:00Z").second, "a 2026-09-01 Tue 00:00..2026-09-03 Thu 00:00");
    EXPECT_EQ(RunsAt(config, "2026-09-02T00:00:00Z").first, "a 2026-09-01 Tue 00:00..2026-09-03 Thu 00:00");
    EXPECT_EQ(config.OpenState, EventOpenDateStatus::Playing);
    // September has no fifth week, so the search ends there.
    EXPECT_EQ(RunsAt(config, "2026-09-05T00:00:00Z"), kNoRun);

    EventOpenConfig monthly = ConfigOf(R"({"events": ["a", "b"], "week": [{"start": 1, "end": 3,
        "rule2_assign_week": 1, "rule2_cycle": true, "anchor_date": "2026-03-20T00:00:00+02:00"}]})");
    // The anchor fixes the month from which runs are counted, not a day in it: March is run 0 with
    // a, though its first week lies before the 20th, and April is run 1 with b.
    EXPECT_EQ(RunsAt(monthly, "2026-04-07T00:00:00Z").first, "b 2026-04-06 Mon 00:00..2026-04-08 Wed 00:00");
    EXPECT_EQ(monthly.CurrentOpenEvent->time_Start.Offset(), engine::TimeSpan(2, 0, 0));
}

TEST(EventSchedule, TheEarlierWarmUpWinsAndATieKeepsTheFirstListed) {
    EventOpenConfig config = ConfigOf(R"({"events": ["a"], "date": [
        {"warmup": "2026-03-02T00:00:00Z", "start": "2026-03-03T00:00:00Z", "end": "2026-03-09T00:00:00Z"},
        {"warmup": "2026-03-01T00:00:00Z", "start": "2026-03-04T00:00:00Z", "end": "2026-03-06T00:00:00Z"},
        {"warmup": "2026-03-01T00:00:00Z", "start": "2026-03-05T00:00:00Z", "end": "2026-03-06T00:00:00Z"}]})");
    // All three rules hold this moment. The first has already started but warmed up a day later
    // than the others, so it loses; the other two tie at 1 March, and the one listed earlier,
    // starting on the 4th, is kept.
    EXPECT_EQ(RunsAt(config, "2026-03-03T12:00:00Z").first, "a 2026-03-04 Wed 00:00..2026-03-06 Fri 00:00");
}

class EventScheduleService : public PlatformTest {
protected:
    // The device clock is set before the timer system starts, and a tick follows, because the
    // tests take their now from TimerSystem.
    EventScheduleService() {
        DeviceClock::Set(At("2026-03-04T12:00:00Z"));
        TimerSystem::InitSystem();
        Tick();
        // The schedule is the game's own, which an earlier test in this process may have read: each starts unread.
        Schedule().LoadSchedule(std::nullopt);
    }

    static EventOpenSystem& Schedule() { return EventOpenSystem::Instance(); }
    static OpenEvent Get(std::string_view type) {
        OpenEvent event;
        // EXPECT is used since a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Schedule().TryGetOpenEvent(type, event)) << type;
        return event;
    }
    void Heard(std::string note) { m_notes.push_back(std::move(note)); }

public:
    // These are public because a test body is a derived class, and C++ does not let it form a
    // pointer to a protected member through the base's name.
    void HeardShop() { Heard("shop"); }
    void HeardJigsaw() { Heard("jigsaw"); }

protected:
    std::vector<std::string> m_notes;
};

TEST_F(EventScheduleService, AnswersForEveryTypeWithConfigsAndNothingBeforeItsFirstRefresh) {
    OpenEvent event;
    EXPECT_FALSE(Schedule().TryGetOpenEvent("grape", event));

    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    // Offsets are in hours from now, and doubled braces are fmt's way to write a literal brace.
    // With no warm-up given, a window warms up at its start.
    const auto window = [&](double from, double to) {
        return fmt::format(R"({{"events": ["x"], "date": [{{"start": "{}", "end": "{}"}}]}})",
                           now.AddHours(from).ToIsoString(), now.AddHours(to).ToIsoString());
    };
    Schedule().LoadSchedule(EventOpenSystem::ParseSchedule(
        fmt::format(R"({{"grape": [{}, {}], "weekend": [{}], "jigsaw2": [], "merge5": [{}]}})", window(-1, 2),
                    window(-3, 5), window(4, 6), window(-5, -4))));
    // Both grape windows hold now. The second warmed up three hours ago rather than one, so
    // configs of one type compete by warm-up just as the dates of one config do.
    EXPECT_EQ(Get("grape").CurrentOpenEvent->time_End, now.AddHours(5));
    EXPECT_FALSE(Get("grape").NextOpenEvent);
    EXPECT_EQ(Get("weekend").NextOpenEvent->time_Start, now.AddHours(4));
    // A type whose runs are over still answers yes with neither run set, whereas an empty list
    // answers like a type that the schedule does not name. A caller must check the pointers even
    // after a yes.
    EXPECT_FALSE(Get("merge5").CurrentOpenEvent || Get("merge5").NextOpenEvent);
    EXPECT_FALSE(Schedule().TryGetOpenEvent("jigsaw2", event));
    EXPECT_FALSE(Schedule().TryGetOpenEvent("mushroom", event));
}

TEST_F(EventScheduleService, AScheduleThatCannotBeReadIsNoSchedule) {
    for (const char* text :
         {R"({"grape": [null]})", R"({"grape": {"events": []}})", "[1, 2]", R"({"grape": [{"events": 3}]})"}) {
        EXPECT_THROW(EventOpenSystem::ParseSchedule(text), engine::JsonError) << text;
    }
    // InitEvent keeps the parse error to itself and ends with no schedule. It does not turn to the
    // shipped one, which has a grape entry and would make the last check fail.
    device->SetRemoteConfig("open_events", R"({"grape": [null]})");
    Schedule().InitEvent();
    OpenEvent event;
    EXPECT_FALSE(Schedule().TryGetOpenEvent("grape", event));
}

TEST_F(EventScheduleService, TheShippedScheduleStandsInForAnEmptyRemoteValue) {
    Schedule().InitEvent();
    for (const char* type : {"event_shop2", "grape", "merge5", "mushroom", "jigsaw2", "weekend"}) {
        const OpenEvent event = Get(type);
        // Either run will do, but the check depends on the fixture's clock: a shipped rule with no
        // run left after 4 March 2026 would fail here.
        EXPECT_TRUE(event.CurrentOpenEvent || event.NextOpenEvent) << type;
    }
}

TEST_F(EventScheduleService, ATimerRefreshesEveryTypeAndTellsOnlyItsOwnListeners) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const auto window = [&](double from, double to) {
        return fmt::format(R"([{{"events": ["x"], "date": [{{"start": "{}", "end": "{}"}}]}}])",
                           now.AddSeconds(from).ToIsoString(), now.AddSeconds(to).ToIsoString());
    };
    Schedule().LoadSchedule(EventOpenSystem::ParseSchedule(
        fmt::format(R"({{"event_shop2": {}, "jigsaw2": {}}})", window(-10, 2), window(5, 600))));
    EXPECT_TRUE(Schedule().AddRefreshListener("event_shop2", {this, &EventScheduleService::HeardShop}));
    EXPECT_TRUE(Schedule().AddRefreshListener("jigsaw2", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_FALSE(Schedule().AddRefreshListener("", {this, &EventScheduleService::HeardJigsaw}));

    // The shop's start is already past, so the moment left to it is its end at 2 seconds, which is
    // also its show-result. The jigsaw's first moment comes at 5, so its listener hears nothing
    // yet.
    RunFor(3);
    EXPECT_THAT(m_notes, ElementsAre("shop"));
    EXPECT_FALSE(Get("event_shop2").CurrentOpenEvent);
    EXPECT_FALSE(Get("jigsaw2").CurrentOpenEvent);

    RunFor(3);
    EXPECT_THAT(m_notes, ElementsAre("shop", "jigsaw"));
    EXPECT_TRUE(Get("jigsaw2").CurrentOpenEvent);

    // A type that has listeners answers yes to a removal, whether or not the one removed was among them, and a type
    // that has none, or none left, answers no.
    EXPECT_TRUE(Schedule().RemoveRefreshListener("event_shop2", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_TRUE(Schedule().RemoveRefreshListener("jigsaw2", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_FALSE(Schedule().RemoveRefreshListener("flower_show", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_TRUE(Schedule().AddRefreshListener("flower_show", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_TRUE(Schedule().RemoveRefreshListener("flower_show", {this, &EventScheduleService::HeardJigsaw}));
    EXPECT_FALSE(Schedule().RemoveRefreshListener("flower_show", {this, &EventScheduleService::HeardJigsaw}));
    m_notes.clear();
    // This passes the jigsaw's end at 600 seconds. Its listener is gone, and the shop's listener,
    // still attached, has no further run to hear of.
    RunFor(600);
    EXPECT_THAT(m_notes, IsEmpty());
}

// Another type's refresh between a run's end and its show-result drops the run from the table; its listeners are
// still told at its show-result time.
TEST_F(EventScheduleService, ARunDroppedByAnotherTypesRefreshIsStillToldAtItsShowResult) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const auto at = [&](double seconds) { return now.AddSeconds(seconds).ToIsoString(); };
    Schedule().LoadSchedule(EventOpenSystem::ParseSchedule(fmt::format(
        R"({{"event_shop2": [{{"events": ["x"], "date": [{{"start": "{}", "end": "{}", "result": "{}"}}]}}],
            "jigsaw2": [{{"events": ["y"], "date": [{{"start": "{}", "end": "{}"}}]}}]}})",
        at(-10), at(2), at(10), at(5), at(600))));
    Schedule().AddRefreshListener("event_shop2", {this, &EventScheduleService::HeardShop});
    // Seven seconds take in the shop's end at 2 and the jigsaw's warm-up at 5, but not the
    // show-result at 10. The end by itself tells nobody when the show-result comes later.
    RunFor(7);
    EXPECT_THAT(m_notes, IsEmpty()) << "the jigsaw's warm-up refreshed the table";
    RunFor(5);
    EXPECT_THAT(m_notes, ElementsAre("shop"));
}

// A date rule's search gives up after its ten-thousandth run, though it no longer walks them one by one.
TEST(RepeatingWindows, ADateRuleStillGivesUpAfterTenThousandRuns) {
    const EventOpenConfig::Run first{At("2000-01-01T00:00:00Z"), At("2000-01-01T06:00:00Z"), At("2000-01-01T12:00:00Z"),
                                     At("2000-01-01T18:00:00Z")};
    // Gives the start of the numbered run, which lies six hours after its warm-up and six before
    // its end, so the moment is well inside that run.
    const auto inRun = [&](int run) { return first.start.AddDays(run); };

    const auto last = EventOpenConfig::TryCalculateActivityDate(inRun(9'999), first, 1, nullptr);
    ASSERT_TRUE(last);
    // Indexes count from zero, so 9,999 is the ten-thousandth run and 10,000 is the first one out
    // of reach.
    EXPECT_EQ(last->cycleIndex, 9'999);
    EXPECT_EQ(last->showResult, first.showResult.AddDays(9'999));
    EXPECT_FALSE(EventOpenConfig::TryCalculateActivityDate(inRun(10'000), first, 1, nullptr));

    EXPECT_EQ(EventOpenConfig::TryCalculateNextActivityDate(inRun(9'998), first, 1)->cycleIndex, 9'999);
    // From inside the last reachable run the next would be number 10,000, so the same limit holds
    // for looking ahead.
    EXPECT_FALSE(EventOpenConfig::TryCalculateNextActivityDate(inRun(9'999), first, 1));

    // Between two runs none is current; a run in a skipped week gives way to the next that holds now.
    EXPECT_FALSE(EventOpenConfig::TryCalculateActivityDate(first.end.AddHours(1), first, 1, nullptr));
    // These runs last longer than their cycle of two days, so they overlap. At 4 January 06:00
    // runs 0 and 1 both hold; run 0 warmed up on 1 January, in the skipped week 0, and run 1 on
    // Monday 3 January, in week 1, so run 1 is the answer.
    const EventOpenConfig::Run long_{first.warmUp, first.start, first.start.AddDays(9), first.showResult};
    const std::vector<int> firstWeek{0}; // 2000-01-01 lies before the month's first Monday
    const auto after = EventOpenConfig::TryCalculateActivityDate(first.start.AddDays(3), long_, 2, &firstWeek);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->cycleIndex, 1);
}

} // namespace
