#include "services/cloud/cloud_backup.h"

#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "platform/storage/save_utils.h"

#include <set>

namespace {

using RawType = CloudBackup::RawType;

constexpr const char* kRawKeysMember = "__raw_keys";
constexpr const char* kFieldsMember = "__fields";
// The keys of the isles' records that the backup carries beside the fixed list; a reader that does not know the member
// passes over it and over the records it names.
constexpr const char* kIsleRecordsMember = "__isle_records";

// Not carried by a backup: it is the device's own, of the restore that it saw.
const StoredFlag kRestoreUnsettled{"CloudBackup_RestoreUnsettled"};

// Null for an empty text and an int of 0, which are left out.
Json StoredValue(const std::string& key, RawType type) {
    switch (type) {
    case RawType::String: {
        std::string text = SaveUtils::GetString(key);
        return text.empty() ? Json() : Json(std::move(text));
    }
    case RawType::Int: {
        const int number = SaveUtils::GetInt(key);
        return number == 0 ? Json() : Json(number);
    }
    case RawType::Bool: return SaveUtils::GetBool(key);
    case RawType::Float: return SaveUtils::GetFloat(key);
    case RawType::Long: return SaveUtils::GetLong(key);
    }
    return {};
}

struct StoreUnder {
    void operator()(const std::string& value) const { SaveUtils::SetString(key, value); }
    void operator()(int value) const { SaveUtils::SetInt(key, value); }
    void operator()(bool value) const { SaveUtils::SetBool(key, value); }
    void operator()(float value) const { SaveUtils::SetFloat(key, value); }
    void operator()(std::int64_t value) const { SaveUtils::SetLong(key, value); }

    const std::string& key;
};

void Require(bool condition, const std::string& fault) {
    if (!condition) {
        throw std::invalid_argument(fault);
    }
}

// The save and statistics records of the isles of the level table, which hold their stars and the levels they unlocked.
std::vector<std::string> IsleRecordKeys() {
    const std::vector<std::string> records = CloudBackup::SaveKeys();
    std::vector<std::string> keys;
    for (const auto& [id, row] : LevelDataManager::LevelData_) {
        if (!row || !row->IsPassLevel()) {
            continue;
        }
        for (std::string key : {id, QzSaveLoad::GetLevelStatsFileName(id)}) {
            if (!CloudBackup::RawKeyTypes().Find(key) && std::ranges::find(records, key) == records.end()) {
                keys.push_back(std::move(key));
            }
        }
    }
    return keys;
}

} // namespace

const engine::OrderedMap<std::string, RawType>& CloudBackup::RawKeyTypes() {
    static const engine::OrderedMap<std::string, RawType> types = [] {
        engine::OrderedMap<std::string, RawType> keys;
        for (const StoredKeyBase::Declaration& key : StoredKeyBase::BackedUpKeys()) {
            keys.Set(key.name, key.type);
        }
        return keys;
    }();
    return types;
}

std::string CloudBackup::BuildText() {
    Json backup = Json::Object();
    std::vector<std::string> written;
    for (const auto& [key, type] : RawKeyTypes()) {
        if (Json value = StoredValue(key, type); !value.IsNull()) {
            backup.Set(key, std::move(value));
            written.push_back(key);
        }
    }
    backup.Set(kRawKeysMember, written);
    backup.Set(kFieldsMember, SaveKeys());
    std::vector<std::string> isleRecords;
    for (const std::string& key : IsleRecordKeys()) {
        if (std::string text = SaveUtils::GetString(key); !text.empty()) {
            backup.Set(key, std::move(text));
            isleRecords.push_back(key);
        }
    }
    if (!isleRecords.empty()) {
        backup.Set(kIsleRecordsMember, isleRecords);
    }
    return QzSaveLoad::BuildSaveData(backup, SaveKeys());
}

CloudBackup::Parts CloudBackup::TakeApart(const std::string& text) {
    Parts parts{Json::Parse(text), {}};
    const Json& backup = parts.document;
    Require(!QzSyncObject(backup.GetString(QzSaveLoad::kPlayerData)).IsEmpty(), "it holds no player");
    for (const auto& [key, type] : QzSaveLoad::DataTypes()) {
        const Json& member = backup[key];
        Require(member.IsNull() || member.IsString(), "the record '" + key + "' is not a text");
        parts.records.push_back(QzSaveLoad::ReadTree(key, member.AsString()));
    }
    return parts;
}

CloudBackup::CloudBackup(const Parts& parts) {
    MakeRecords(parts);
    ReadRawKeys(parts.document);
    ReadIsleRecords(parts.document);
}

// A backup of a game that did not carry them has none, and an isle record that is not a stored record is left out, its
// isle starting afresh as it would without it.
void CloudBackup::ReadIsleRecords(const Json& backup) {
    const std::vector<std::string> known = IsleRecordKeys();
    const std::set<std::string> isleKeys(known.begin(), known.end());
    for (const Json& entry : backup[kIsleRecordsMember].Items()) {
        const std::string key = entry.IsString() ? entry.AsString() : std::string();
        const Json& member = backup[key];
        const bool stored = member.IsString() && Json::TryParse(member.AsString()).value_or(Json()).IsObject();
        if (isleKeys.contains(key) && stored) {
            m_isleRecords.Set(key, member.AsString());
        } else {
            Log::Warning("The backup's isle record '{}' is left out", key);
        }
    }
}

void CloudBackup::MakeRecords(const Parts& parts) {
    size_t index = 0;
    for (const auto& [key, type] : QzSaveLoad::DataTypes()) {
        Require(index < parts.records.size(), "the record '" + key + "' was not read");
        m_records.Set(key, QzSaveLoad::MakeRecord(type, parts.records[index++]));
    }
}

void CloudBackup::ReadRawKeys(const Json& backup) {
    const Json& keys = backup[kRawKeysMember];
    Require(keys.IsArray() || !backup.Has(kRawKeysMember), "its keys are not a list");
    for (const Json& entry : keys.Items()) {
        Require(entry.IsString(), "one of its keys is not a text");
        const std::string key = entry.AsString();
        const RawType* type = RawKeyTypes().Find(key);
        if (!type) {
            continue;
        }
        Require(*type != RawType::String || backup.Has(key), "it lacks the text of '" + key + "'");
        if (auto value = ReadRawValue(*type, backup[key])) {
            m_rawValues.Set(key, std::move(*value));
        }
    }
}

// Nothing for a member of another type than its key has.
std::optional<CloudBackup::RawValue> CloudBackup::ReadRawValue(RawType type, const Json& member) {
    switch (type) {
    case RawType::String: return member.IsString() ? member.AsString() : member.Dump(2);
    case RawType::Int: return member.IsInteger() ? member.TryInt() : std::nullopt;
    case RawType::Bool: return member.IsBool() ? member.TryBool() : std::nullopt;
    case RawType::Long: return member.IsInteger() ? member.TryLong() : std::nullopt;
    case RawType::Float: return member.GetKind() == Json::Kind::Real ? std::optional(member.AsFloat()) : std::nullopt;
    }
    return std::nullopt;
}

// The store commits a frame's writes together, so no half-restored game ever reaches the disk.
void CloudBackup::ReplaceStore(const std::function<void(bool)>& callback) const {
    SaveUtils::DeleteAll();
    for (const auto& [key, value] : m_rawValues) {
        std::visit(StoreUnder{key}, value);
    }
    for (const auto& [key, text] : m_isleRecords) {
        SaveUtils::SetString(key, text);
    }
    kRestoreUnsettled.Set(true);
    QzSaveLoad::SaveAllSyncObjects(m_records, callback);
}

bool CloudBackup::IsRestoreUnsettled() {
    return kRestoreUnsettled.Get();
}

void CloudBackup::SettleRestore() {
    if (kRestoreUnsettled.Exists())
        kRestoreUnsettled.Delete();
}
