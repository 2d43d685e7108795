/*
 * Covers the services beneath the game: the locator that wakes and starts them, the event
 * dispatcher, the typed database over Preferences, named timers stored in that database, and
 * deadlines kept by TimeSystem. Callbacks write to one shared list, which lets a test compare
 * order and number of calls at once. A restart of the game is imitated by building the service
 * again over the same stored data. Time is moved through DeviceClock when the game counts as
 * closed and through RunFor() when frames have to pass.
 */
#include "engine/system/preferences.h"
#include "game/game.h"
#include "services/module/player_prefs_adapter.h"
#include "services/module/qz_app.h"
#include "services/module/qz_services.h"
#include "services/module/service_locator.h"
#include "services/module/time_system.h"
#include "support/engine_test.h"

using namespace Harrowick::Module::Services::Database;
using engine::DateTimeOffset, engine::Preferences, engine::TimeSpan;
using testing::ElementsAre, testing::IsEmpty;

namespace {

// Shared by the whole process and emptied by the fixture's constructor, because probes and static
// listeners have no test object to write to.
std::vector<std::string> s_calls;

// Each letter makes a type of its own, with its own typeid, so that the locator can hold several
// probes side by side.
template <char Name>
class Probe : public AbstractService, public IService {
public:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Destroy() override { Note("destroy"); }

    static void Listen(const std::string&, const EventDispatcher::Payload&) { s_calls.push_back({Name}); }

private:
    // Records the status as it is during the step: "a awake AWAKING" shows that the locator
    // changes the status before it calls the service.
    void Note(std::string_view step) const {
        s_calls.push_back(fmt::format("{} {} {}", Name, step, EnumName(Status())));
    }
};

class ModuleServices : public EngineTest {
protected:
    ModuleServices() { s_calls.clear(); }

    // The database as the next start of the game would find it.
    static Shared<PersistencyService> OpenDatabase() {
        const auto database =
            MakeShared<PersistencyService>(std::vector<Shared<IDataStoreAdapter>>{MakeShared<PlayerPrefsAdapter>()});
        database->Awake();
        return database;
    }

    // Starting the service loads the timers in the database, and AddTimer() does not replace one
    // with the same ID. So seconds counts only when no "offer" is stored yet; otherwise the old
    // timer runs on.
    static Shared<ITimerService> BootWithTimer(double seconds) {
        QzApp::Init({});
        const auto timers = MakeShared<Harrowick::Garden::TimerService>();
        timers->Start();
        timers->AddTimer(MakeShared<TimerData>("offer", engine::DateTime(), seconds, false), true);
        return timers;
    }
};

} // namespace

TEST_F(ModuleServices, EachServiceStartsBeforeTheNextWakesAndBootsOnce) {
    ServiceLocator locator;
    const std::vector<ServiceLocator::Registration> batch{{typeid(Probe<'a'>), MakeShared<Probe<'a'>>()},
                                                          {typeid(Probe<'b'>), MakeShared<Probe<'b'>>()}};
    EXPECT_TRUE(locator.LoadServices(batch));
    // Loading the same batch again returns false and calls no probe, which is why the list below
    // still has just four entries.
    EXPECT_FALSE(locator.LoadServices(batch, [] { return false; }));
    EXPECT_THAT(s_calls, ElementsAre("a awake AWAKING", "a start STARTING", "b awake AWAKING", "b start STARTING"));
    EXPECT_TRUE(locator.IsServiceStarted(typeid(Probe<'b'>)));

    // A service that was never registered gives null and logs an error naming its type.
    // TakeErrors() collects that error.
    EXPECT_FALSE(locator.GetService<ITimerService>());
    EXPECT_THAT(TakeErrors(), ElementsAre("i_serviceType name:Harrowick::Garden::ITimerService"));
    locator.Destroy();
    EXPECT_EQ(locator.GetServiceStatus(typeid(Probe<'a'>)), EnumServiceStatus::DESTROYED);
}

TEST_F(ModuleServices, TheLatestListenerHearsFirst) {
    const std::string first = EventDispatcher::AddEventListener("e", &Probe<'a'>::Listen, false);
    // The true makes this listener hear one event only. The first dispatch reaches b, then a; the
    // second reaches a alone. Removing a by its id therefore leaves no listener.
    EventDispatcher::AddEventListener("e", &Probe<'b'>::Listen, true);
    EventDispatcher::DispatchEvent("e");
    EventDispatcher::DispatchEvent("e");
    EXPECT_THAT(s_calls, ElementsAre("b", "a", "a"));
    EventDispatcher::RemoveEventListener("e", first);
    EXPECT_EQ(EventDispatcher::EventListenerCountByType("e"), 0);
}

TEST_F(ModuleServices, ValuesKeepTheirTypeAcrossARestartEvenUnflushed) {
    // The false in each call skips the flush, yet the values and the key lists must already be in
    // Preferences for the reopened database.
    const auto database = OpenDatabase();
    database->SetBool("flag", true, false);
    database->SetString("name", "fern", false);
    database->SetFloat("share", 0.5f, false);
    // Too large for 32 bits. Longs are kept among the strings, so "when" shows up in the string
    // key list, joined to "name" by two bars.
    database->SetLong("when", 5'000'000'000, false);
    database->SetInt("count", 3, false);
    database->SetInt("gone", 1, false);
    database->Remove("gone");
    EXPECT_EQ(Preferences::GetString("database_string_Keys"), "name||when");

    const auto reopened = OpenDatabase();
    // Keys come grouped by type: int, long, float, string, bool. The removed "gone" is no longer
    // listed.
    EXPECT_THAT(reopened->GetKeys(), ElementsAre("count", "when", "share", "name", "flag"));
    EXPECT_EQ(reopened->GetLong("when"), 5'000'000'000);
    EXPECT_EQ(reopened->GetFloat("share"), 0.5f);
    EXPECT_TRUE(reopened->GetBool("flag"));
    // A key belongs to the type it was written with; asked for as an int, the bool gives the
    // default.
    EXPECT_EQ(reopened->GetInt("flag", -1), -1);
}

TEST_F(ModuleServices, TheDatabaseIsSavedOnPauseAndOnQuit) {
    if (Game::Instance())
        GTEST_SKIP()
            << "an earlier test in this process left a game up, which would hear of the quit too and never make "
               "its singletons again for the tests that follow";
    QzApp::Init({});
    QzServices::GetDB()->SetInt("count", 3, false);
    // The list is deleted behind the database's back, so its return can only come from a save. It
    // is deleted again before the quit, to test that save separately.
    Preferences::DeleteKey("database_int_Keys");
    engine::World::NotifyPause(true);
    EXPECT_TRUE(Preferences::HasKey("database_int_Keys"));
    Preferences::DeleteKey("database_int_Keys");
    engine::World::NotifyQuit();
    EXPECT_TRUE(Preferences::HasKey("database_int_Keys"));
}

TEST_F(ModuleServices, NamedTimersRunOnWhileTheGameIsClosed) {
    engine::DeviceClock::Set(DateTimeOffset(2026, 3, 7, 9, 0, 0));
    // Five hours behind UTC, yet the stored time below ends in Z and still reads 09:00: timers are
    // saved in UTC.
    engine::DeviceClock::SetTimeZone(TimeSpan(-5, 0, 0));
    // The database of this process may still hold the timers of an earlier test.
    QzApp::Init({});
    // Removed before the timer service starts, since it reads this entry on starting.
    QzServices::GetDB()->Remove("qv__timermanager");
    BootWithTimer(3'600);
    EXPECT_EQ(
        QzServices::GetDB()->GetString("qv__timermanager"),
        R"([{"ID":"offer","ActivationTime":"2026-03-07T09:00:00Z","RemainingTime":0.0,"Duration":3600.0,"Status":1,"RemoteSyncFlag":false}])");

    engine::DeviceClock::Advance(TimeSpan::FromSeconds(600.5));
    const auto timers = BootWithTimer(1);
    // The stored hour counts, not the 1 second passed above: 3,600 - 600.5 = 2,999.5, cut to whole
    // seconds.
    EXPECT_EQ(timers->GetTimer("offer")->RemainingTime, 2'999);
    engine::DeviceClock::Advance(TimeSpan::FromHours(1));
    // By now 4,200.5 seconds have passed. No frame has run, so the status is worked out when the
    // timer is asked for.
    EXPECT_EQ(timers->GetTimer("offer")->Status, EnumTimerStatus::EXPIRED);
    timers->StopTimer("offer");
    EXPECT_EQ(QzServices::GetDB()->GetString("qv__timermanager", "missing"), "");
}

// The timer counts down once a second whatever the number of listeners; if each listener drove it,
// the time left would fall twice as fast. From 2.5 seconds it reports 1.5, 0.5 and then 0, not a
// negative rest. Expiry is told to the first listener and takes all of them off.
TEST_F(ModuleServices, ASecondListenerDoesNotHurryTheTimer) {
    const auto timers = BootWithTimer(2.5);
    for (const char name : {'a', 'b'}) {
        ASSERT_TRUE(
            timers->AddListener("offer", [name](const std::string&, double, double left, EnumTimerStatus status) {
                s_calls.push_back(fmt::format("{} {} {}", name, left, EnumName(status)));
            }));
    }
    RunFor(5);
    EXPECT_THAT(s_calls,
                ElementsAre("a 1.5 STARTED", "b 1.5 STARTED", "a 0.5 STARTED", "b 0.5 STARTED", "a 0 EXPIRED"));
    EXPECT_FALSE(timers->HasListener("offer"));
}

TEST_F(ModuleServices, DeadlinesFinishOnceUnlessRemoved) {
    // Accepts any arguments, so the same maker serves the update callback and the finishing one.
    const auto note = [](std::string name) { return [name](auto...) { s_calls.push_back(name); }; };
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const auto victim = MakeShared<std::string>();
    // Removed before a frame runs, so neither callback of this timer may ever be heard.
    EXPECT_TRUE(TimeSystem::RemoveTimer(TimeSystem::AddTimer(now, note("waiting"), note("waiting"))));
    // Due at once, and its finishing callback removes the victim, which is due in the same frame.
    // The victim must then stay silent. Its ID exists only after this call, hence the shared
    // string filled in below.
    TimeSystem::AddTimer(now, note("update"),
                         [victim] { s_calls.push_back(TimeSystem::RemoveTimer(*victim) ? "removed" : "missed"); });
    *victim = TimeSystem::AddTimer(now, note("victim"), note("victim"))->TimerID;
    TimeSystem::AddTimer(now.AddSeconds(2), {}, note("later"));
    RunFor(1);
    // The exchange empties the list, so that each stretch of time is compared on its own.
    EXPECT_THAT(std::exchange(s_calls, {}), ElementsAre("update", "removed"));
    RunFor(2);
    EXPECT_THAT(std::exchange(s_calls, {}), ElementsAre("later"));

    // Three of the five seconds have already passed, so the deadline is two seconds away; the last
    // RunFor() goes well beyond it.
    TimeSystem::AddTimer(now.AddSeconds(5), {}, note("cleared"));
    RunFor(0.1);
    TimeSystem::ClearAllTimer();
    RunFor(5);
    EXPECT_THAT(s_calls, IsEmpty());
}
