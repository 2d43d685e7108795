/*
 * Checks when the free daily chest is due, which chest comes next, when visits turn the light on,
 * and how the time of the last chest is stored. The fixture boots the game, replaces the chest
 * table with three known entries and resets the manager's statics. Tests move the time of the last
 * chest or the clock, then claim or load and compare. The shipped table is put back at the end.
 */
#include "camp/daily_chests/qz_daily_chests_manager.h"
#include "core/time/clocks.h"
#include "data/catalogues/daily_chest_definition.h"
#include "services/module/time_system.h"
#include "services/save/player_data_record.h"
#include "support/game_test.h"

using engine::DateTime, engine::TimeSpan;

namespace {

class DailyChests : public GameTest {
protected:
    using Manager = QzDailyChestsManager;

    DailyChests() {
        BootToLoaded();
        // Kept after booting and before the replacement, since the destructor has to restore the
        // table that the game loaded.
        m_shipped = DailyChestDefinition::Definitions;
        DailyChestDefinition::Definitions = {MakeShared<DailyChestDefinition>(1, "Chest_A"),
                                             MakeShared<DailyChestDefinition>(2, "Chest_B"),
                                             MakeShared<DailyChestDefinition>(3, "Chest_C")};
        Manager::_totalDailyFreeChestsReceived = 0;
        Manager::_numOfTimesPlayerEnteredCamp = 0;
        // As a new player's, whose device has no record of a chest, whatever an earlier test in this process took.
        Manager::SetTimeOfLastDailyChest(QzDate::UtcNow() - TimeSpan::FromDays(5));
    }
    // The shipped chests come back for the later tests in this process, which read the game's own table.
    ~DailyChests() override { DailyChestDefinition::Definitions = m_shipped; }
    // Moves the device's clock and the running game by the same span, so that neither falls behind
    // the other.
    static void Pass(TimeSpan span) {
        engine::DeviceClock::Advance(span);
        engine::World::Tick(span.TotalSeconds());
    }
    static int SavedChestCount() { return SaveData_PlayerData::GetSaveDataObject()->totalDailyChestsReceived; }

private:
    decltype(DailyChestDefinition::Definitions) m_shipped;
};

TEST_F(DailyChests, ANewPlayersChestIsDueAtOnceAndComesBackAfterMoreThan23Hours) {
    ASSERT_TRUE(TimeSystem::IsGetServerSuccess());
    EXPECT_TRUE(Manager::IsDailyChestUnlocked());
    EXPECT_EQ(Manager::TryClaimChest(), "Chest_A");
    EXPECT_FALSE(Manager::IsDailyChestUnlocked());
    // Despite its name the fraction grows with the time waited: 0 just after a claim, and above 1
    // once the chest is overdue.
    EXPECT_FLOAT_EQ(Manager::GetFractionOfTimeLeft(), 0);

    const DateTime taken = Manager::TimeOfLastDailyChest();
    Manager::SetTimeOfLastDailyChest(QzDate::UtcNow() - TimeSpan(23, 0, 0));
    EXPECT_FALSE(Manager::IsDailyChestUnlocked()); // exactly 23 hours is not yet
    EXPECT_EQ(Manager::TryClaimChest(), "");
    EXPECT_EQ(Manager::GetTotalChestsCollected(), 1);
    // One second past 23 hours is enough, as the limit itself is excluded.
    Pass(TimeSpan::FromTicks(TimeSpan::TicksPerSecond));
    EXPECT_TRUE(Manager::IsDailyChestUnlocked());
    // The time left is not held at zero; it turns negative once the chest is due.
    EXPECT_LT(Manager::GetTimeUntilDailyChestUnlocked(), TimeSpan::Zero());
    EXPECT_GT(Manager::GetFractionOfTimeLeft(), 1);
    EXPECT_NE(Manager::TimeOfLastDailyChest(), taken);
}

TEST_F(DailyChests, TheChestsComeRoundInTableOrderAndEachIsSavedAtOnce) {
    // Four chests taken before give index 1 in a table of three, counted from 0.
    Manager::_totalDailyFreeChestsReceived = 4;
    Manager::FastForwardToNextChest();
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Manager::TryClaimChest(), "Chest_B"); // 4 mod 3
    // No save is asked for here, so the claim itself must have written the count.
    EXPECT_EQ(SavedChestCount(), 5);

    // With no chest to choose from, a claim has to give up before it changes the time or the
    // count.
    DailyChestDefinition::Definitions.clear();
    Manager::FastForwardToNextChest();
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Manager::TryClaimChest(), "");
    EXPECT_TRUE(Manager::IsDailyChestUnlocked()); // nothing taken, nothing counted
    EXPECT_EQ(Manager::GetTotalChestsCollected(), 5);
}

TEST_F(DailyChests, OnlyVisitsWithAChestAreCountedAndTheLightNeedsTwo) {
    // A visit without a chest leaves the count at 0, so two more visits are needed before the
    // light shows.
    Manager::OnEnterCamp(false);
    Manager::OnEnterCamp(true);
    EXPECT_EQ(Manager::_numOfTimesPlayerEnteredCamp, 1);
    EXPECT_FALSE(Manager::IsShowLight());
    Manager::OnEnterCamp(true);
    EXPECT_TRUE(Manager::IsShowLight());
}

TEST_F(DailyChests, SavesKeepUnixSecondsAndOldOnesAFileTime) {
    const auto record = MakeShared<SaveData_PlayerData>();
    const DateTime noon(2026, 3, 4, 12, 0, 0, engine::DateTimeKind::Utc);
    struct Case {
        int format;
        int64_t stored;
        DateTime expected;
    };
    // Unix seconds count from 1970 and a file time counts ticks of 100 nanoseconds from 1601. Noon
    // here is 1772625600 in the first form and 134170992000000000 in the second.
    const int64_t noonUnix = (noon.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const int64_t noonFileTime = noon.Ticks() - DateTime(1601, 1, 1).Ticks();
    // Format 19 is read as Unix seconds and 18 as a file time. A negative number of seconds is
    // held at the epoch.
    for (const Case& c :
         {Case{19, noonUnix, noon}, Case{18, noonFileTime, noon}, Case{19, -5, DateTime::UnixEpoch()}}) {
        record->timeOfLastDailyChest = c.stored;
        record->totalDailyChestsReceived = 7;
        record->numOfTimesPlayerEnteredCamp = 3;
        Manager::OnLoad(record, c.format);
        EXPECT_EQ(Manager::TimeOfLastDailyChest().Ticks(), c.expected.Ticks()) << c.format << " " << c.stored;
        EXPECT_EQ(Manager::GetTotalChestsCollected(), 7);
        EXPECT_EQ(Manager::_numOfTimesPlayerEnteredCamp, 3);
    }

    Manager::SetTimeOfLastDailyChest(noon);
    Manager::OnSave(record);
    // Saving takes no format: it writes Unix seconds, whichever form was loaded before.
    EXPECT_EQ(record->timeOfLastDailyChest, noonUnix);

    // A file time that no date can hold makes the chest due, as for a new player.
    record->timeOfLastDailyChest = -1;
    Manager::OnLoad(record, 18);
    EXPECT_TRUE(Manager::IsDailyChestUnlocked());
}

} // namespace
