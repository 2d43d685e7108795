// To and from the save records of ranges, timers and time stamps.

#include "core/formats/qz_binary.h"
#include "core/time/clocks.h"
#include "core/time/time_stamp.h"
#include "core/time/timer.h"
#include "services/save/value_records.h"

#include <algorithm>

namespace {

// Both saving and loading a timer read the clock here, so the difference of two readings is the
// time between them.
int64_t ServerMilliseconds() {
    return engine::DateTimeOffset(QzDate::UtcNow()).ToUnixTimeMilliseconds();
}

} // namespace

RangeF::RangeF(const Shared<SaveData_RangeF>& record) : Min(record->m_min), Max(record->m_max) {}

Shared<SaveData_RangeF> RangeF::GetSaveDataObject() const {
    const auto record = engine::MakeShared<SaveData_RangeF>();
    record->m_min = Min;
    record->m_max = Max;
    return record;
}

Shared<SaveData_Timer> Timer::GetSaveDataObject() const {
    const auto record = engine::MakeShared<SaveData_Timer>();
    record->m_timeLeft = m_timeLeft;
    record->m_originalTime = m_originalTime;
    // The flag says whether a range exists; the nested record is filled only when it does.
    record->m_exists_timeRange = m_timeRange.has_value();
    if (m_timeRange)
        record->m_timeRange = m_timeRange->GetSaveDataObject();
    record->unixTimeWhenSave = ServerMilliseconds();
    return record;
}

void Timer::InitFromSaveData(const Shared<SaveData_Timer>& record) {
    m_timeLeft = record->m_timeLeft;
    m_originalTime = record->m_originalTime;
    // Needs both the flag and the nested record. Otherwise the timer keeps the range it already
    // had.
    if (record->m_exists_timeRange && record->m_timeRange)
        m_timeRange = RangeF(record->m_timeRange);
}

void Timer::InitFromSaveData_ContainesOfflineTime(const Shared<SaveData_Timer>& record) {
    InitFromSaveData(record);
    // Below 1 the record holds no usable save time, and the subtraction would count the whole span
    // since 1970 as time away.
    if (record->unixTimeWhenSave < 1)
        return;
    // The cast comes before the division to keep fractions: 90,500 ms is 90.5 s. A negative
    // difference, from a clock set back, is ignored by TakeOffTimeAway.
    TakeOffTimeAway(static_cast<double>(ServerMilliseconds() - record->unixTimeWhenSave) / 1000);
}

TimeStamp::TimeStamp(const Shared<SaveData_TimeStamp>& record) : TimeStamp(record->m_timestamp) {}

TimeStamp::TimeStamp(QzBinaryReader& reader) {
    SaveData_TimeStamp record;
    record.Read(reader);
    *this = TimeStamp(record.m_timestamp);
}

Shared<SaveData_TimeStamp> TimeStamp::GetSaveDataObject() const {
    return engine::MakeShared<SaveData_TimeStamp>(m_timestamp);
}

void TimeStamp::Write(QzBinaryWriter& writer) const {
    GetSaveDataObject()->Write(writer);
}

void TimeStamp::Restore(QzBinaryReader& reader) {
    // ReadStream takes the compact form, which is not what Write produces; that one is read by the
    // reader constructor.
    SaveData_TimeStamp record;
    record.ReadStream(reader);
    *this = TimeStamp(record.m_timestamp);
}
