/*
 * Checks the timers, stamps and clocks that measure against the device clock. The fixture moves
 * that clock forward by hand, so minutes pass without waiting and the expected values can be
 * exact.
 */
#include "core/formats/qz_binary.h"
#include "core/time/clocks.h"
#include "core/time/time_stamp.h"
#include "core/time/timer.h"
#include "services/save/value_records.h"
#include "support/engine_test.h"

namespace {

class TimeValues : public EngineTest {
protected:
    static void Pass(double seconds) { engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(seconds)); }
};

TEST_F(TimeValues, CountdownText) {
    // 3725 seconds are 1h 2m 5s. With fewer sections the part cut off rounds the last one up, to
    // 1h 3m or 2h.
    const std::tuple<float, bool, int, const char*> cases[] = {
        {3725, false, 3, "1h 2m 5s"}, {3725, false, 2, "1h 3m"}, {3725, false, 1, "2h"}, {-125, true, 2, "02m 05s"},
        {60, false, 1, "2m"},         {5, true, 1, "05s"},       {0, false, 3, ""},      {45, false, 4, ""},
    };
    for (const auto& [seconds, zeros, sections, text] : cases)
        EXPECT_EQ(Timer::GetDisplayString(seconds, zeros, sections), text);
}

TEST_F(TimeValues, ARestoredTimerLosesTheTimeAwayAndKeepsItsRange) {
    Timer timer(RangeF(500, 600));
    timer.Set(100);
    const auto record = timer.GetSaveDataObject();
    Pass(30);
    EXPECT_EQ(Timer(record, false).TimeLeft(), 100);
    EXPECT_EQ(Timer(record, true).TimeLeft(), 70);
    Pass(170);
    Timer restored(record, true);
    // By now 200 seconds have passed for a timer that had 100 left, and it comes back with 1, not
    // with zero or less.
    EXPECT_EQ(restored.TimeLeft(), 1);
    // The new time is drawn from 500 to 600, a range this timer can know only from the record.
    restored.Reset();
    EXPECT_GE(restored.TimeLeft(), 500);
}

TEST_F(TimeValues, AppointmentsCatchUp) {
    TimeStamp stamp(100);
    EXPECT_EQ(stamp.Appointment_GetElapsedCycles(100, true), 0);
    EXPECT_FALSE(stamp.HappenedWithin_Hours(1));
    Pass(350);
    EXPECT_EQ(stamp.Appointment_GetElapsedCycles(100, true), 3);
    // Asking for the cycles has also moved the stamp: 100 plus three cycles is 400, which is 50
    // ahead of 350.
    EXPECT_EQ(stamp.SecondsLeft(), 50);
    Pass(250);
    stamp.Appointment_MakeCurrent(100);
    // The time is 600, exactly two cycles past 400, and the stamp goes on to 700 instead of
    // stopping at the present.
    EXPECT_EQ(stamp.SecondsLeft(), 100);
}

TEST_F(TimeValues, StampsOutsideTheCalendarBecomeZero) {
    // The type matters: an int64_t is the stamp's raw value, while the plain 100 in the test above
    // means seconds from now.
    EXPECT_EQ(TimeStamp(int64_t{-5}), TimeStamp::TimeZero);
    EXPECT_EQ(TimeStamp(TimeStamp::DATE_MAX_VALUE + 1), TimeStamp::TimeZero);
    EXPECT_EQ(TimeStamp(TimeStamp::DATE_MAX_VALUE).ConvertUtcTime(), engine::DateTime::MinValue());
}

TEST_F(TimeValues, AStampsFileForm) {
    QzBinaryWriter writer;
    TimeStamp(int64_t{0x0102}).Write(writer);
    EXPECT_EQ(engine::ToHex(writer.Data()), "010000000201000000000000");
    QzBinaryReader reader(writer.Data());
    EXPECT_EQ(TimeStamp(reader).GetTime(), 0x0102u);
}

TEST_F(TimeValues, AClockWindowMovesOnByWholeCycles) {
    QzClock clock(10);
    Pass(25);
    EXPECT_EQ(clock.GetCyclesElapsed(), 2);
    // Only whole cycles are dropped, so the 5 seconds already spent in the third one still count.
    clock.ResetCycleSensitive();
    EXPECT_EQ(clock.GetElapsed(), 5);
    EXPECT_EQ(clock.GetRemaining(), 5);
}

} // namespace
