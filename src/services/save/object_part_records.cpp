/*
 * Translates the optional parts of a board object between memory and several outside forms: a
 * keyed tree, a binary stream, a binary file and a JSON message. One Describe method serves both
 * reading and writing, so the order of its calls is the layout of the binary forms. GetMessage and
 * Parse are separate and must agree on their keys. Version tests let older binary data be read,
 * with later fields left alone or reset.
 */
#include "services/save/object_part_records.h"

#include "services/save/drawn_object_record.h"
#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using ServerUtils::MessageItems, ServerUtils::MessageText, ServerUtils::ParseMessage;
using ServerUtils::SendBool, ServerUtils::SendInt, ServerUtils::SendString;

namespace {

// SaveData_Monster leaves this home out of its message and puts it back on parsing, so both sides
// must agree on the text.
constexpr const char* kHomeLevel = "Level_Home";

// Ids whose text is no number are dropped, each with `failure` and the text in the log.
void AddGuids(TreeFields& fields, const SyncKey& key, std::vector<std::uint64_t>& guids, std::string_view failure) {
    // The ids travel as text in both directions. On import the texts are replaced by those from
    // the tree, and "12", "x7", "30" become the ids 12 and 30 with one log entry. On export the
    // texts come from the ids themselves, so the list is rebuilt unchanged.
    std::vector<std::string> texts = ServerUtils::ToStringList(guids);
    fields.Add(key, texts);
    guids.clear();
    for (const std::string& text : texts) {
        if (const auto guid = engine::TryParseULong(text)) {
            guids.push_back(*guid);
        } else {
            Log::Error("{}{}", failure, text);
        }
    }
}

template <class T>
std::vector<T> ParseValues(const Json& array) {
    return Json(MessageItems(array)).As<std::vector<T>>();
}

} // namespace

// --- Construction ---

void SaveData_Constructible::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Constructible::Keys;
    fields.Add(Key::TargetPrefabName, m_targetPrefabName);
    fields.Add(Key::TimeLeft, m_timeLeft);
    fields.Add(Key::SpeedUpCost, m_speedUpCost);
}

void SaveData_Constructible::DescribeBinary(BinaryFields& fields) {
    // Data with a version below 1 has no fields to read, so the members keep what they had.
    if (fields.Version(Format) >= 1) {
        fields.Add(m_targetPrefabName, m_timeLeft, m_speedUpCost);
    }
}

Json SaveData_Constructible::GetMessage() {
    Json message = Json::Object();
    SendString(message, "target", m_targetPrefabName);
    // The timer is sent only when there is one.
    if (m_timeLeft) {
        message.Set("left", m_timeLeft->GetMessage());
    }
    SendInt(message, "speedup", m_speedUpCost);
    return message;
}

Shared<SaveData_Constructible> SaveData_Constructible::Parse(const std::string& jsonstr) {
    // Empty text gives null rather than an empty record, so a caller can tell a missing part from
    // one with default values. The other Parse methods here do the same.
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto record = MakeShared<SaveData_Constructible>();
    record->m_targetPrefabName = message.GetString("target");
    record->m_speedUpCost = message.GetInt("speedup");
    record->m_timeLeft = SaveData_Timer::Parse(MessageText(message["left"]));
    return record;
}

// --- Loot ---

void SaveData_LootBundle::DescribeTree(TreeFields& fields) {
    using Key = SyncData_LootBundle::Keys;
    fields.Add(Key::LootPrefabNames, m_lootPrefabNames);
    fields.Add(Key::LootInstances, m_instanceLoot);
}

void SaveData_LootBundle::DescribeStream(BinaryFields& fields) {
    fields.Version(Format);
    // The stream carries the names as codes, whereas the file form below writes the names
    // themselves. The two forms can't be read by each other.
    fields.AddCodes(m_lootPrefabNames, RecordLookups::ObjectCode, RecordLookups::ObjectName);
    // Whole saved objects came with version 2. For older data the list is reset, so nothing from
    // an earlier use of the record remains.
    fields.AddOrReset(2, m_instanceLoot);
    if (fields.IsReading()) {
        // Objects that come out of the stream without a name are dropped. This is done only on
        // reading, so writing never changes the record.
        std::erase_if(m_instanceLoot, [](const auto& object) { return object->m_prefabName.empty(); });
    }
}

void SaveData_LootBundle::DescribeFile(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.AddMarkedList(m_lootPrefabNames);
    }
    // This stands outside the version test because it makes its own: a version 1 file gives names
    // and an emptied object list.
    fields.AddOrReset(2, m_instanceLoot);
}

Json SaveData_LootBundle::GetMessage() {
    Json message = Json::Object({{"loots", m_lootPrefabNames}});
    // "ins" is created with the first object, so a bundle of names alone has no such key, while
    // "loots" is always there.
    for (const auto& object : m_instanceLoot) {
        message.GetOrAdd("ins").Add(object->GetMessage());
    }
    return message;
}

Shared<SaveData_LootBundle> SaveData_LootBundle::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto record = MakeShared<SaveData_LootBundle>();
    record->m_lootPrefabNames = ParseValues<std::string>(message["loots"]);
    record->m_instanceLoot = ServerUtils::ParseList<SaveData_DrawnObject>(message["ins"]);
    return record;
}

// --- Creature ---

void SaveData_Monster::SetHomeAndCurrentIDsToBaseCamp() {
    // With both ids equal and not empty, IsAtHome answers true from here on.
    m_homeLevelID = m_currentLevelID = kHomeLevel;
}

void SaveData_Monster::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Monster::Keys;
    fields.Add(Key::HomeLevelID, m_homeLevelID);
    fields.Add(Key::CurrentLevelID, m_currentLevelID);
    fields.AddRecordOrEmpty(Key::CarryObject, m_exists_carryObject, m_carryObject);
    fields.Add(Key::WorkCapacityLeft, m_workCapacityLeft);
    fields.Add(Key::Name, m_name);
}

void SaveData_Monster::DescribeStream(BinaryFields& fields) {
    // The stream counts its versions apart from Format, which belongs to the file form. Versions 2
    // and from 4 on hold the two level ids; version 3 doesn't, so its data goes straight to the
    // capacity and name. A plain "at least 2" would misread it. The carried object has no place in
    // this form.
    if (const int version = fields.Version(4); version == 2 || version >= 4) {
        fields.Add(m_homeLevelID, m_currentLevelID);
    }
    fields.Add(m_workCapacityLeft, m_name);
}

void SaveData_Monster::DescribeFile(BinaryFields& fields) {
    if (fields.Version(Format) < 1) {
        return;
    }
    fields.Add(m_homeLevelID, m_currentLevelID);
    fields.AddOptional(m_exists_carryObject, m_carryObject);
    fields.Add(m_workCapacityLeft);
    // The name is the last field and came with version 2, so a version 1 file ends after the
    // capacity.
    fields.AddSince(2, m_name);
}

Json SaveData_Monster::GetMessage() {
    Json message = Json::Object();
    SendString(message, "level_id", m_currentLevelID);
    // The usual home is left out to keep the message short, and Parse takes a missing key as that
    // home. An empty home differs from it and is sent as an empty text, so a creature that belongs
    // to no home still has none after parsing.
    if (m_homeLevelID != kHomeLevel) {
        message.Set("home_id", m_homeLevelID);
    }
    SendInt(message, "capacity", m_workCapacityLeft);
    SendString(message, "name", m_name);
    return message;
}

Shared<SaveData_Monster> SaveData_Monster::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto record = MakeShared<SaveData_Monster>();
    record->m_currentLevelID = message.GetString("level_id");
    record->m_homeLevelID = message.Has("home_id") ? message.GetString("home_id") : kHomeLevel;
    record->m_name = message.GetString("name");
    record->m_workCapacityLeft = message.GetInt("capacity");
    return record;
}

// --- Creature home ---

void SaveData_MonsterHome::DescribeTree(TreeFields& fields) {
    using Key = SyncData_MonsterHome::Keys;
    // Ids that aren't numbers are dropped one by one, so a single bad entry doesn't cost the home
    // its other sleepers or relaxers.
    AddGuids(fields, Key::SleeperGuids, m_sleeperGuids, "Failed to import sleeper guid: ");
    AddGuids(fields, Key::RelaxerGuids, m_relaxerGuids, "Failed to import relaxer guid: ");
    fields.AddOptional(Key::SleepTimeAppointment, m_existsSleepAppt, m_sleepTimeAppointment);
}

void SaveData_MonsterHome::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_sleeperGuids, m_relaxerGuids);
        fields.AddOptional(m_existsSleepAppt, m_sleepTimeAppointment);
    }
}

Json SaveData_MonsterHome::GetMessage() {
    Json message = Json::Object();
    // The ids go out as text. JSON readers that hold numbers as doubles are exact only up to 2^53,
    // which a 64-bit id can exceed.
    message.Set("sleeps", ServerUtils::ToStringList(m_sleeperGuids));
    message.Set("relaxer", ServerUtils::ToStringList(m_relaxerGuids));
    // Both the flag and the stamp are needed. The key's presence is the flag in the message, and
    // Parse sets m_existsSleepAppt from it.
    if (m_existsSleepAppt && m_sleepTimeAppointment) {
        message.Set("appointment", std::to_string(m_sleepTimeAppointment->m_timestamp));
    }
    return message;
}

Shared<SaveData_MonsterHome> SaveData_MonsterHome::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto record = MakeShared<SaveData_MonsterHome>();
    record->m_sleeperGuids = ParseValues<std::uint64_t>(message["sleeps"]);
    record->m_relaxerGuids = ParseValues<std::uint64_t>(message["relaxer"]);
    record->m_existsSleepAppt = message.Has("appointment");
    if (record->m_existsSleepAppt) {
        record->m_sleepTimeAppointment = MakeShared<SaveData_TimeStamp>(message.Get<std::uint64_t>("appointment"));
    }
    return record;
}

// --- Label ---

void SaveData_ObjectLabelComponent::DescribeTree(TreeFields& fields) {
    // This key is defined here and not among the shared keys, so it must differ from the number of
    // LabelText.
    constexpr int kIsTermKey = 1;
    fields.Add(SyncData_ObjectLabelComponent::Keys::LabelText, m_labelText);
    fields.Add(kIsTermKey, isLockey);
}

void SaveData_ObjectLabelComponent::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_labelText);
        // Version 1 had no flag, so a label from such data is read as plain text, not as a term.
        fields.AddOrReset(2, isLockey);
    }
}

Json SaveData_ObjectLabelComponent::GetMessage() {
    Json message = Json::Object();
    SendString(message, "text", m_labelText);
    return message;
}

// --- Enemy spawner ---

void SaveData_EnemyNexus::DescribeTree(TreeFields& fields) {
    using Key = SyncData_EnemyNexus::Keys;
    fields.Add(Key::EnemyPrefabName, m_enemyPrefabName);
    fields.Add(Key::IsSpawned, m_spawned);
}

void SaveData_EnemyNexus::DescribeBinary(BinaryFields& fields) {
    // This record's version byte counts as unsigned.
    const int version = fields.Version(Format);
    // A version byte of 200 read as signed is -56. The stream test still takes it as having
    // fields, while the file test doesn't. For 0, both skip them.
    if (fields.IsFile() ? version > 0 : version != 0) {
        fields.Add(m_enemyPrefabName, m_spawned);
    }
}

Json SaveData_EnemyNexus::GetMessage() {
    Json message = Json::Object();
    SendString(message, "enemy", m_enemyPrefabName);
    SendBool(message, "spawned", m_spawned);
    return message;
}
