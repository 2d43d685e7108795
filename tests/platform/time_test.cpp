/*
 * Two clocks and the timers are tested against small HTTP servers inside the process. A test puts
 * the servers' addresses into `PlatformSettings`, starts the clock and lets frames run until the
 * time has arrived, while the device's own clock is set by hand. `TimerSystem` asks the
 * `timeEndpoints` and `TimerService` the `timeServiceEndpoints`. Callbacks made with `Note` leave
 * their text for `Heard`, whose order the tests compare.
 */
#include "platform/config/platform_settings.h"
#include "platform/time/server_clock.h"
#include "platform/time/timer_service.h"
#include "platform/time/timer_system.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The endpoints that a test sets are the settings of the whole process, where the next test would ask its servers,
// gone by then, for the time.
class ServerTimeTest : public PlatformTest {
protected:
    ~ServerTimeTest() override {
        Qelm::PlatformSettings::Current().timeEndpoints = m_endpoints;
        Qelm::PlatformSettings::Current().timeServiceEndpoints = m_serviceEndpoints;
    }

private:
    // Both lists are copied while the fixture is built, before the test body can replace them, and
    // the destructor writes them back.
    std::vector<std::string> m_endpoints = Qelm::PlatformSettings::Current().timeEndpoints;
    std::vector<std::string> m_serviceEndpoints = Qelm::PlatformSettings::Current().timeServiceEndpoints;
};

LoopbackServer::Handler Always(int status, std::string body) {
    // Captured by value, because the handler is called long after this function has returned.
    return [=](const std::string&) { return LoopbackServer::Reply(status, body); };
}

TEST_F(ServerTimeTest, TheHostsTimeIsCarriedOnWhateverTheDeviceClockDoes) {
    // Three seconds before midnight, so that the day turns within the run below.
    DeviceClock::Set(DateTimeOffset(2026, 3, 1, 23, 59, 57));
    TimerSystem::InitSystem();
    TimerSystem::RefreshOnNextDay.Subscribe(this, Note("new day"));
    TimerSystem::TryExcuteWithServerUtc(Note("first"));
    TimerSystem::TryExcuteWithServerUtc(Note("second"));
    Tick();
    // Waiting callers are served last come, first served.
    EXPECT_THAT(Heard(), ElementsAre("second", "first"));

    // Setting the device back five days must neither turn the day nor hold it up. After 2.5
    // seconds it is still 23:59:59; the further 5 seconds pass midnight, and 23:59:57 plus 7.5
    // seconds gives the 00:00:04 checked at the end.
    DeviceClock::Advance(TimeSpan::FromDays(-5));
    RunFor(2.5);
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(5);
    EXPECT_THAT(Heard(), ElementsAre("new day"));
    EXPECT_EQ(TimerSystem::ServerUtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2026-03-02 00:00:04");
}

// The server's time that comes with another date than the device's turns the day, unless the start's own ask for it
// brought it, which reads the date afresh; and a clock forgotten, as at a new start, reads the day afresh too.
TEST_F(ServerTimeTest, TheServersTimeTurnsTheDayUnlessTheStartAskedForItOrItIsForgotten) {
    // The value is in milliseconds and falls in November 2023, another date than the device's 1
    // March 2026.
    LoopbackServer server(Always(200, R"({"result":"ok","value":"1700000000000"})"));
    Qelm::PlatformSettings::Current().timeEndpoints = {server.Url()};
    DeviceClock::Set(DateTimeOffset(2026, 3, 1, 12, 0, 0));
    ASSERT_TRUE(TimerSystem::Instance());
    TimerSystem::RefreshOnNextDay.Subscribe(this, Note("new day"));
    // Here a caller's request, not `InitSystem`, brings the server's time, so the change of date
    // is announced after the caller has been served.
    TimerSystem::TryExcuteWithServerUtc(Note("known"));
    ASSERT_TRUE(TestHost::RunUntil(TimerSystem::IsGetServerUtcSuccess));
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre("known", "new day"));

    Qelm::Timer::ServerClock::Instance().Forget();
    RunFor(2);
    EXPECT_THAT(Heard(), IsEmpty());
    // The same jump in date, but this time fetched by the start itself: the date is read afresh
    // and nothing is announced.
    TimerSystem::InitSystem();
    ASSERT_TRUE(TestHost::RunUntil(TimerSystem::IsGetServerUtcSuccess));
    RunFor(2);
    EXPECT_THAT(Heard(), IsEmpty());

    Qelm::Timer::ServerClock::Instance().Forget();
    RunFor(2);
    EXPECT_THAT(Heard(), IsEmpty());
    // With the server's time forgotten the device's clock decides the date again, so moving it on
    // by a day turns the day.
    DeviceClock::Advance(TimeSpan::FromDays(1));
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre("new day"));
}

TEST_F(ServerTimeTest, AFailingEndpointGivesWayToTheOther) {
    LoopbackServer broken(Always(500, ""));
    LoopbackServer sound(Always(200, R"({"result":"ok","value":"1700000000000"})"));
    // The failing endpoint stands first, so the second can be reached only by giving up on the
    // first.
    Qelm::PlatformSettings::Current().timeEndpoints = {broken.Url("/time"), sound.Url("/time")};
    TimerSystem::InitSystem();
    ASSERT_TRUE(TestHost::RunUntil(TimerSystem::IsGetServerUtcSuccess));

    EXPECT_EQ(TimerSystem::ServerUtcNow().ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_THAT(broken.Requests(), SizeIs(1));
    // The `t` parameter and the header keep caches on the way from answering with an old time.
    EXPECT_THAT(sound.Requests(),
                ElementsAre(testing::AllOf(HasSubstr("GET /time?t="), HasSubstr("Pragma: no-cache"))));
}

TEST_F(ServerTimeTest, CallersHearOfFailureAtTheFifthBadReply) {
    // Each reply arrives with status 200 and is bad in its own way: the result in capitals, a time
    // of 0, a text that is no JSON, no value at all, and a value far too large for a date.
    const Texts replies = {R"({"result":"OK","value":5})", R"({"result":"ok","value":0})", "<html>",
                           R"({"result":"ok"})", R"({"result":"ok","value":9000000000000000000})"};
    LoopbackServer server([&, next = std::size_t{0}](const std::string&) mutable {
        // The index wraps around, so a sixth request would still be answered and would show up in
        // the count below.
        return LoopbackServer::Reply(200, replies[next++ % replies.size()]);
    });
    Qelm::PlatformSettings::Current().timeEndpoints = {server.Url()};
    bool failed = false;
    TimerSystem::TryExcuteWithServerUtc(Note("known"), [&] { failed = true; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return failed; }));

    EXPECT_THAT(server.Requests(), SizeIs(5));
    // Five tries have four waits between them, of 1, 1, 2 and 3 seconds, so failure cannot be told
    // before 7 seconds.
    EXPECT_GE(Time::RealNow(), 1 + 1 + 2 + 3);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ServerTimeTest, TimersFinishOnceUnlessRemoved) {
    TimerSystem::AddTimer(0, Note("at once"));
    // An exception in one timer is logged and must not stop the others.
    TimerSystem::AddTimer(0.5f, [] { throw std::runtime_error("broken"); });
    // A timer can also be given a point in time. This one adds another from inside its own
    // callback, which must not upset the pass over the timers.
    TimerSystem::AddTimer(TimerSystem::ServerUtcNow().AddSeconds(1),
                          [this] { TimerSystem::AddTimer(0, Note("chained")); });
    const auto removedLater = TimerSystem::AddTimer(1, Note("removed later"));
    EXPECT_TRUE(TimerSystem::RemoveTimer(TimerSystem::AddTimer(1, Note("removed at once"))));
    // Even a timer of 0 seconds does not finish in the first frame after it was added, but in the
    // second.
    Tick();
    EXPECT_THAT(Heard(), IsEmpty());
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("at once"));

    EXPECT_TRUE(TimerSystem::RemoveTimer(removedLater));
    TimerSystem::OnUpdatePerSecond.Subscribe(this, Note("second"));
    RunFor(2.5);
    // Two whole seconds fit into 2.5. The order is left open because the chained timer falls close
    // to a second's tick.
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("second", "chained", "second"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ServerTimeTest, TheTimeServiceRetriesAndKeepsTheDifference) {
    // Status 200 without the expected fields counts as a failure too. It is logged once, and the
    // next endpoint is tried.
    LoopbackServer broken(Always(200, "{}"));
    LoopbackServer sound(Always(200, R"({"result":0,"value":1700000000000})"));
    Qelm::PlatformSettings::Current().timeServiceEndpoints = {broken.Url(), sound.Url()};
    Qelm::TimerService::OnGetServerTime.Subscribe(this, Note("dirty"));
    const auto service = Qelm::TimerService::GetInstance();
    service->MarkRemoteTimeDirty();
    ASSERT_TRUE(TestHost::RunUntil([&] { return !service->IsRemoteTimeDirty(); }));

    // `Note` adds the event's argument to its text, so both turns of the dirty mark are seen,
    // first set, then cleared.
    EXPECT_THAT(Heard(), ElementsAre("dirty true", "dirty false"));
    // The service's time follows the server's 1,700,000,000 seconds, not the device's date.
    EXPECT_EQ(DateTimeOffset(service->UtcNow()).ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

} // namespace
