#pragma once

#include "engine/core/shared.h"
#include "engine/values/date_time.h"

#include <cstdint>

class QzBinaryReader;
class QzBinaryWriter;
class SaveData_TimeStamp;

// An instant in whole seconds since 1970, measured against the device's clock. A value before 1970 or after the
// year 9999 is stored as 0.
class TimeStamp {
public:
    static constexpr int k_SECONDS_IN_HOUR = 3600;
    static constexpr int k_SECONDS_IN_DAY = 86'400;
    static constexpr int k_SECONDS_IN_WEEK = 604'800;
    static constexpr int64_t DATE_MAX_VALUE = 253'402'300'800;
    static const engine::DateTime K_UNIX_EPOCH;
    static const TimeStamp TimeZero;

    // Now.
    TimeStamp() { SetToNow(); }
    // Mind the type: an int counts from now, a 64-bit number from 1970.
    explicit TimeStamp(int secondsFromNow) { ResetTo(secondsFromNow); }
    constexpr explicit TimeStamp(int64_t unixSeconds) : TimeStamp(static_cast<uint64_t>(unixSeconds)) {}
    constexpr explicit TimeStamp(uint64_t unixSeconds) : m_timestamp(unixSeconds > DATE_MAX_VALUE ? 0 : unixSeconds) {}
    explicit TimeStamp(engine::DateTime date);
    explicit TimeStamp(const engine::Shared<SaveData_TimeStamp>& record);
    // Reads the form that Write writes.
    explicit TimeStamp(QzBinaryReader& reader);
    static TimeStamp Current() { return {}; }

    uint64_t GetTime() const { return m_timestamp; }
    explicit operator uint64_t() const { return m_timestamp; }
    engine::DateTime ConvertUtcTime() const;

    void SetToNow() { ResetTo(0); }
    void ResetTo(int secondsFromNow);
    void AddSeconds(double seconds);

    bool IsToday() const;
    int DaysToNow() const;
    int SecondsToNow() const;
    static int GetElapsedSecondsSince(TimeStamp initial);
    bool HappenedWithin_Hours(float numHours) const;

    // The stamp as the next of a series of appointments.
    int Appointment_SecondsUntil() const;
    int SecondsLeft() const { return Appointment_SecondsUntil(); }
    bool Going() const { return SecondsLeft() > 0; }
    bool Done() const { return SecondsLeft() <= 0; }
    // How many appointments have come due, this one included.
    int Appointment_GetElapsedCycles(int cycleLengthSeconds, bool makeTimerCurrent);
    // Moves a stamp that has come due to the first appointment after now.
    void Appointment_MakeCurrent(int cycleLengthSeconds);

    engine::Shared<SaveData_TimeStamp> GetSaveDataObject() const;
    // The record's file form.
    void Write(QzBinaryWriter& writer) const;
    // The record's compact form.
    void Restore(QzBinaryReader& reader);

    bool operator==(const TimeStamp&) const = default;

private:
    uint64_t m_timestamp = 0;
};
