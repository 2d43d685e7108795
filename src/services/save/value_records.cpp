/*
 * Describes small value records, namely ranges, timers, time stamps and rewards, for the sync tree
 * and for binary data. Each binary method carries its version first and then only the fields that
 * this version has. The timer has a third form, a JSON message, which GetMessage builds and Parse
 * turns back into a record.
 */
#include "services/save/value_records.h"

#include "services/sync/binary_fields.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using engine::ToText, engine::TryParseLong;

void SaveData_RangeF::DescribeTree(TreeFields& fields) {
    using Key = SyncData_RangeF::Keys;
    fields.Add(Key::Min, m_min);
    fields.Add(Key::Max, m_max);
}

void SaveData_RangeF::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_min, m_max);
    }
}

void SaveData_Timer::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Timer::Keys;
    fields.Add(Key::TimeLeft, m_timeLeft);
    fields.Add(Key::OriginalTime, m_originalTime);
    fields.Add(Key::TimeRange, m_timeRange);
    if (fields.IsImporting()) {
        // The tree has no flag of its own for the range; the presence of the key stands for it.
        m_exists_timeRange = fields.Carries(Key::TimeRange);
        // Text that does not parse keeps the present value instead of setting it to 0.
        unixTimeWhenSave = TryParseLong(fields.Tree().GetString(Key::unixTimeWhenSave)).value_or(unixTimeWhenSave);
    } else if (unixTimeWhenSave > 0) {
        fields.Put(Key::unixTimeWhenSave, unixTimeWhenSave);
    }
}

// The handler encloses the whole body, so a read that breaks off keeps the members filled so far
// and returns normally, while a failed write is thrown on to the caller.
void SaveData_Timer::DescribeBinary(BinaryFields& fields) try {
    const int version = fields.Version(2);
    if (version < 1) {
        return;
    }
    fields.Add(m_timeLeft, m_originalTime);
    fields.AddOptional(m_exists_timeRange, m_timeRange);
    // Version 1 data ends before this. The time is carried as decimal text, not as a 64-bit
    // number, and both directions must agree on that.
    if (version >= 2) {
        std::string savedAt = std::to_string(unixTimeWhenSave);
        fields.Add(savedAt);
        unixTimeWhenSave = TryParseLong(savedAt).value_or(unixTimeWhenSave);
    }
} catch (const std::exception&) {
    fields.RethrowIfWriting();
}

Json SaveData_Timer::GetMessage() {
    Json message = Json::Object({{"left", ToText(m_timeLeft, "f2")}, {"original", ToText(m_originalTime, "f2")}});
    // The flag alone is not enough, since the range is dereferenced below.
    if (m_exists_timeRange && m_timeRange) {
        message.Set("time_min", ToText(m_timeRange->m_min, "f2"));
        message.Set("time_max", ToText(m_timeRange->m_max, "f2"));
    }
    if (unixTimeWhenSave > 0) {
        message.Set("unixTimeWhenSave", std::to_string(unixTimeWhenSave));
    }
    return message;
}

Shared<SaveData_Timer> SaveData_Timer::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ServerUtils::ParseMessage(jsonstr);
    auto timer = MakeShared<SaveData_Timer>();
    timer->m_timeLeft = message.GetFloat("left");
    timer->m_originalTime = message.GetFloat("original");
    // time_min alone decides whether there is a range, so GetMessage has to write both bounds or
    // neither.
    timer->m_exists_timeRange = message.Has("time_min");
    if (timer->m_exists_timeRange) {
        timer->m_timeRange = MakeShared<SaveData_RangeF>();
        timer->m_timeRange->m_min = message.GetFloat("time_min");
        timer->m_timeRange->m_max = message.GetFloat("time_max");
    }
    timer->unixTimeWhenSave = message.GetLong("unixTimeWhenSave");
    return timer;
}

void SaveData_TimeStamp::DescribeTree(TreeFields& fields) {
    fields.Add(SyncData_TimeStamp::Keys::Timestamp, m_timestamp);
}

void SaveData_TimeStamp::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_timestamp);
    }
}

void SaveData_RewardItem::DescribeTree(TreeFields& fields) {
    using Key = SyncData_RewardItem::Keys;
    fields.Add(Key::PrefabName, m_prefabName);
    fields.Add(Key::Num, m_num);
    fields.Add(Key::Source, m_source);
}

void SaveData_RewardItem::DescribeFile(BinaryFields& fields) {
    // The result is not needed here, but the call must come first: AddSince compares with the
    // version it stores. Version 31 data gives the name and number and leaves m_source alone;
    // anything older gives nothing.
    fields.Version(Format);
    fields.AddSince(31, m_prefabName, m_num);
    fields.AddSince(32, m_source);
}
