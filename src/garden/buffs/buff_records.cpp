/*
 * Describes each saved buff in two forms, a keyed tree and a versioned binary file. Enums go into
 * the tree as names but into the file as values.
 */
#include "garden/buffs/buff_records.h"

#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

namespace {

template <class Enum>
void AddByName(TreeFields& fields, const SyncKey& key, Enum& value) {
    // The name starts from the current value and is parsed again after Add, so a name that Add
    // replaces ends up in the value. One that no enum entry matches throws.
    std::string name = EnumName(value);
    fields.Add(key, name);
    const auto parsed = ParseEnum<Enum>(name);
    if (!parsed) {
        throw std::invalid_argument("A saved buff has the unknown name '" + name + "'");
    }
    value = *parsed;
}

} // namespace

void SaveData_BuffImprove::DescribeTree(TreeFields& fields) {
    using Key = SyncData_BuffImprove::Keys;
    AddByName(fields, Key::BuffId, buffId);
    fields.Add(Key::BuffValue, buffValue);
    AddByName(fields, Key::BuffType, buffType);
    fields.Add(Key::StartTime, startTime);
    fields.Add(Key::EndTime, endTime);
    fields.Add(Key::NumberOfTimes, numberOfTimes);
    fields.Add(Key::SourceName, sourceName);
}

void SaveData_BuffImprove::DescribeFile(BinaryFields& fields) {
    const int version = fields.Version(Format);
    fields.AddSince(20, buffId, buffValue, buffType, startTime, endTime, numberOfTimes);
    // Files of version 20 hold no source name, so those buffs get a fixed one.
    if (version >= 21) {
        fields.Add(sourceName);
    } else {
        sourceName = "battlePass";
    }
}

void SaveData_BuffImproveManager::DescribeTree(TreeFields& fields) {
    fields.AddInOrder(SyncData_BuffImproveManager::Keys::BuffList, m_buffList);
}

void SaveData_BuffImproveManager::DescribeFile(BinaryFields& fields) {
    fields.Version(Format);
    fields.AddSince(21, m_buffList);
}
