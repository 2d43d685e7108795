/*
 * Checks two timed boosts, one for energy and one for the elves' work, against a device clock that
 * the tests set and move by hand. The fixture boots a loaded game at a known noon, then each test
 * grants time, leaps ahead and compares the end, the total or the time left. State outlives the
 * objects: a second instance made later in a test must read the same values back from the saves.
 * The last test feeds both boosts from a single cloud document.
 */
#include "economy/currencies.h"
#include "economy/elf_infinity_energy.h"
#include "economy/infinite_energy_system.h"
#include "economy/shops/firestore_kv.h"
#include "engine/scene/world.h"
#include "platform/time/timer_service.h"
#include "platform/time/timer_system.h"
#include "services/cloud/server_message.h"
#include "support/game_test.h"

using engine::DateTime, engine::DateTimeOffset, engine::DeviceClock, engine::TimeSpan;

namespace {

class InfiniteEnergy : public GameTest {
protected:
    InfiniteEnergy() {
        // The clock is set before the boot, so that the game starts at this noon and the cloud
        // test's ends at 12:30 and 13:00 still lie ahead.
        DeviceClock::Set(DateTimeOffset(2026, 3, 4, 12, 0, 0));
        BootToLoaded();
    }
    static DateTime Now() { return TimerSystem::ServerUtcNow().UtcDateTime(); }
    // Lets time pass at a stroke, for the device and the server.
    static void Leap(TimeSpan span) {
        // Both steps are needed: the first moves the device's clock, the second runs the world by
        // the same number of seconds.
        DeviceClock::Advance(span);
        engine::World::Tick(span.TotalSeconds());
    }
};

TEST_F(InfiniteEnergy, GrantsFillTheEnergyAndAddUp) {
    InfiniteEnergySystem energy;
    EXPECT_FALSE(energy.IsInInfiniteTime());
    Currencies::SetEnergy(1);
    const DateTime start = Now();
    // A grant of 0 seconds stands for the default of 30 minutes, not for nothing.
    energy.AddInfiniteEnergyOneTime(0);
    EXPECT_EQ(energy.EndDateTime(), start + TimeSpan::FromMinutes(30));
    EXPECT_EQ(Currencies::Energy(), Currencies::GetCurrencyCaps(CurrencyID::Energy));
    EXPECT_TRUE(energy.IsInInfiniteTime());

    // An hour outlasts the 30 minutes, so the next grant counts from now, not from the old end.
    // The second one extends the first: 600 + 600 = 1200 seconds.
    Leap(TimeSpan::FromHours(1));
    const DateTime later = Now();
    energy.AddInfiniteEnergyOneTime(600);
    energy.AddInfiniteEnergyOneTime(600);
    EXPECT_EQ(energy.EndDateTime(), later + TimeSpan::FromSeconds(1200));
    EXPECT_EQ(energy.GetRemainTime(), TimeSpan::FromSeconds(1200));

    InfiniteEnergySystem reloaded; // the end is kept as ticks
    EXPECT_EQ(reloaded.EndDateTime(), later + TimeSpan::FromSeconds(1200));
    Leap(TimeSpan::FromSeconds(1201));
    EXPECT_FALSE(reloaded.IsInInfiniteTime());
}

TEST_F(InfiniteEnergy, ElfRunsLengthenWhileTheyLastAndStartAfreshAfter) {
    // Away from home, which a game still booting is, and so is one that an earlier test left up once it is in a level.
    EnterLevel("Level_1_1");
    ElfInfinityEnergy elves;
    EXPECT_FALSE(elves.IsInInfinity());
    // Unlike the energy grant above, 0 adds nothing here.
    elves.AddInfinityTime(0);
    EXPECT_EQ(elves.GetInfinityTotalSecond(), 0);

    elves.AddInfinityTime(600);
    Leap(TimeSpan::FromSeconds(300));
    elves.AddInfinityTime(600);
    // The total sums the run's grants, 600 + 600, while the time left also loses the 300 seconds
    // gone by: 1200 - 300 = 900.
    EXPECT_EQ(elves.GetInfinityTotalSecond(), 1200);
    EXPECT_EQ(elves.GetInfinityTimeLeft(), TimeSpan::FromSeconds(900));
    EXPECT_TRUE(elves.IsInInfinity());

    Leap(TimeSpan::FromSeconds(901));
    EXPECT_FALSE(elves.IsInInfinity());
    // The run ended a second ago, so the total restarts at 60 instead of growing to 1260.
    elves.AddInfinityTime(60);
    EXPECT_EQ(elves.GetInfinityTotalSecond(), 60);
    EXPECT_EQ(elves.GetInfinityTimeLeft(), TimeSpan::FromSeconds(60));

    // Outside a home the end moves, no elf is refilled, and the error says why.
    const auto errors = TakeErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "cannot use infinity work capacity in level"), 3);

    // Not trusted while the server's time is unsettled.
    const auto timers = Qelm::TimerService::GetInstance();
    ASSERT_TRUE(timers);
    timers->isDirty = true;
    EXPECT_FALSE(elves.IsInInfinity());
    // The flag is put back because the service is shared, and the reloaded copy below must count
    // as running.
    timers->isDirty = false;

    ElfInfinityEnergy reloaded;
    EXPECT_EQ(reloaded.GetInfinityTotalSecond(), 60);
    EXPECT_TRUE(reloaded.IsInInfinity());
}

TEST_F(InfiniteEnergy, TheCloudCopyReadsBackBothBoosts) {
    ElfInfinityEnergy& elves = ElfInfinityEnergy::Instance();
    elves.LoadFromRemote();
    ServerMessage::SyncMessage(FirestoreKV_InfinityEnergy::Collection,
                               R"({"ElfInfinityDate":"2026-03-04 13:00:00Z","ElfInfinityDate_totalSec":"7200",)"
                               R"("IE_EndDate":"2026-03-04 12:30:00Z"})");
    EXPECT_EQ(elves.GetInfinityTotalSecond(), 7200);
    // Read from the server's clock rather than written as 12:00, since the boot may have used up
    // some time.
    const DateTime noon = TimerSystem::ServerUtcNow().UtcDateTime();
    EXPECT_EQ(elves.GetInfinityTimeLeft(), DateTime(2026, 3, 4, 13, 0, 0) - noon);
    EXPECT_EQ(InfiniteEnergySystem::Instance().GetRemainTime(), DateTime(2026, 3, 4, 12, 30, 0) - noon);
    EXPECT_EQ(ElfInfinityEnergy::SaveKey_ElfInfinityDate_TotalSec.Get(), 7200);

    // Unreadable values fall back: the epoch, nothing, and the earliest date.
    elves.LoadFromRemote();
    ServerMessage::SyncMessage(FirestoreKV_InfinityEnergy::Collection,
                               R"({"ElfInfinityDate":"soon","ElfInfinityDate_totalSec":"many","IE_EndDate":"later"})");
    EXPECT_EQ(elves.GetInfinityTotalSecond(), 0);
    EXPECT_FALSE(elves.IsInInfinity());
    EXPECT_EQ(InfiniteEnergySystem::Instance().EndDateTime(), DateTime::MinValue());
}

} // namespace
