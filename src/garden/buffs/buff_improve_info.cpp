/*
 * Reads the kinds of buff from a table and turns each granted buff into live data and back into
 * its save record. A new grant looks up its kind to learn whether its value is in hundredths; a
 * saved one is restored as it stands. The manager relies on the in-force test and the cap defined
 * here.
 */
#include "garden/buffs/buff_improve_info.h"

#include "data/definitions/table_row.h"
#include "garden/buffs/buff_records.h"

void BuffData::LoadBuffData() {
    // Emptied first, so a second load does not keep rows that the table no longer has.
    buffDataDict.Clear();
    for (const TableRow& row : TableRow::CopyAll("BuffList"))
        row.Read(&LoadExcelRowData);
}

void BuffData::LoadExcelRowData(const TableRow& row) {
    const auto data = MakeShared<BuffData>();
    data->id = ParseEnumList<BuffImproveID>(row.Required("id").String());
    // Only the number 1 marks a percentage.
    data->percentage = row.Required("percentage").Int32() == 1;
    data->key_name = row.Required("key-name").String();
    buffDataDict.Set(data->id, data);
}

Shared<BuffData> BuffData::GetBuffDataByID(BuffImproveID id) {
    if (buffDataDict.Count() == 0)
        LoadBuffData();
    return buffDataDict[id];
}

// The saved value was scaled when the buff was granted; dividing it again would turn 0.05 into
// 0.0005. The record must not be null.
BuffImproveInfo::BuffImproveInfo(const Shared<SaveData_BuffImprove>& record)
    : m_buffID(record->buffId),
      m_buffValue(record->buffValue),
      m_timeType(record->buffType),
      m_numberOfTimes(record->numberOfTimes),
      m_sourceName(record->sourceName) {
    // A zero in the record means no time was set, and the member keeps its own zero.
    if (record->startTime)
        m_startTime = TimeStamp(record->startTime);
    if (record->endTime)
        m_endTime = TimeStamp(record->endTime);
}

BuffImproveInfo::BuffImproveInfo(BuffImproveID id, int value, BuffTimeTypeID timeType, int secondsFromNow,
                                 int numberOfTimes, bool increase, std::string source)
    : m_buffID(id),
      m_buffValue(static_cast<float>(value)),
      m_timeType(timeType),
      m_startTime(TimeStamp::Current()),
      m_endTime(secondsFromNow),
      m_numberOfTimes(numberOfTimes),
      m_sourceName(std::move(source)),
      IsIncreate(increase) {
    // A configured 5 becomes 0.05. A buff whose id has no row keeps its value unscaled.
    if (const auto data = BuffData::GetBuffDataByID(id); data && data->percentage)
        m_buffValue /= 100;
}

bool BuffImproveInfo::CheckTimeTypeAndOver() const {
    switch (m_timeType) {
    case BuffTimeTypeID::NumberOfTimes: return m_numberOfTimes > 0;
    case BuffTimeTypeID::TimeEnd: return m_endTime.Going();
    // Forever has nothing to run out, and None is treated the same way.
    default: return true;
    }
}

float BuffImproveInfo::MaxValue() const {
    using enum BuffImproveID;
    // Compared with sums that are already scaled: for a percentage buff, 5 stands for 500 %.
    const bool isSpeed =
        m_buffID == Dragon_Build_Speed || m_buffID == Dragon_Move_Speed || m_buffID == Dragon_Collection_Speed;
    return isSpeed ? 5 : 10;
}

// A field added here must also be read back in the constructor that takes a record.
Shared<SaveData_BuffImprove> BuffImproveInfo::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_BuffImprove>();
    record->buffId = m_buffID;
    record->buffValue = m_buffValue;
    record->buffType = m_timeType;
    record->startTime = m_startTime.GetSaveDataObject();
    record->endTime = m_endTime.GetSaveDataObject();
    record->numberOfTimes = m_numberOfTimes;
    record->sourceName = m_sourceName;
    return record;
}

std::string BuffImproveInfo::ToString() const {
    return engine::Format("{0} {1} from {2}", EnumName(m_buffID), m_buffValue, m_sourceName);
}
