/*
 * Stores typed values in the engine's preferences and remembers, in lists and a lookup table,
 * which type each key was written with. SetItem records the key before it writes the value, and
 * GetItem uses the recorded type to choose how to read it back. The lists are themselves
 * preferences: the constructor loads them, and they are written again when a key is added and on
 * each PersistData.
 */
#include "services/module/player_prefs_adapter.h"

#include "engine/system/preferences.h"

using engine::Preferences;

namespace Harrowick::Module::Services::Database {
namespace {

// Stands between the keys of a stored list: the keys a and b become "a||b".
constexpr std::string_view DELIMETER = "||";

// Preferences have no 64-bit numbers; one is stored as text followed by the name of its type and of its library.
constexpr std::string_view TYPE_DELIMETER = "#T#";
constexpr std::string_view kLongSuffix = "#T#int64#T#std";

// Text without the type mark is a plain string. "42#T#int64#T#std" ends with the 14 characters of
// the suffix, so "42" is left and parsed as a long. Text with the mark but another ending yields
// nothing.
std::optional<DataValue> FromStoredText(const std::string& text) {
    if (!engine::Contains(text, TYPE_DELIMETER)) {
        return text;
    }
    if (!text.ends_with(kLongSuffix)) {
        return std::nullopt;
    }
    return engine::TryParseLong(text.substr(0, text.size() - kLongSuffix.size()));
}

} // namespace

// The prefix must be set before the keys are read, as each preference name is built from it.
PlayerPrefsAdapter::PlayerPrefsAdapter(std::string prefix) : _prefix(std::move(prefix)) {
    ReadKeys();
}

std::optional<DataValue> PlayerPrefsAdapter::GetItem(const std::string& key) const {
    if (!HasKey(key)) {
        return std::nullopt;
    }
    // A key that exists but was never listed is read as a string. The default case also covers
    // longs, which are stored as text and told apart by their suffix.
    switch (_typeLookupTable.Get(key, String)) {
    case Int: return GetInt(key);
    case Float: return GetFloat(key);
    case Bool: return GetBool(key);
    default: return FromStoredText(GetString(key));
    }
}

bool PlayerPrefsAdapter::HasKey(const std::string& key) const {
    return Preferences::HasKey(_prefix + key);
}

float PlayerPrefsAdapter::GetFloat(const std::string& key, float defaultValue) const {
    return Preferences::GetFloat(_prefix + key, defaultValue);
}

std::int64_t PlayerPrefsAdapter::GetLong(const std::string& key, std::int64_t defaultValue) const {
    // Goes through GetItem because the stored form is text; a value of another type gives the
    // default.
    const auto value = GetItem(key);
    return value && value->index() == Long ? std::get<Long>(*value) : defaultValue;
}

int PlayerPrefsAdapter::GetInt(const std::string& key, int defaultValue) const {
    return Preferences::GetInt(_prefix + key, defaultValue);
}

std::string PlayerPrefsAdapter::GetString(const std::string& key, const std::string& defaultValue) const {
    return Preferences::GetString(_prefix + key, defaultValue);
}

bool PlayerPrefsAdapter::GetBool(const std::string& key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsAdapter::SetItem(const std::string& key, const DataValue& value, bool flush) {
    // The cast holds only while Type lists its names in the order of DataValue's alternatives.
    const auto type = static_cast<Type>(value.index());
    const std::string storeKey = _prefix + key;
    // A long is listed as a string, since that is how the preferences hold it.
    AddKey(key, type == Long ? String : type);
    switch (type) {
    case Int: Preferences::SetInt(storeKey, std::get<Int>(value)); break;
    case Long: Preferences::SetString(storeKey, std::to_string(std::get<Long>(value)).append(kLongSuffix)); break;
    case Float: Preferences::SetFloat(storeKey, std::get<Float>(value)); break;
    case String: Preferences::SetString(storeKey, std::get<String>(value)); break;
    case Bool: Preferences::SetInt(storeKey, std::get<Bool>(value) ? 1 : 0); break;
    }
    Announce(key, value);
    if (flush) {
        PersistData();
    }
}

// A value that no stored list names would be lost at the next start, so the lists never lag behind.
void PlayerPrefsAdapter::AddKey(const std::string& key, Type type) {
    _typeLookupTable.Set(key, type);
    // The lists are written only when the key is new to its type, so setting a known key again
    // does not rewrite them.
    if (keys[type].Add(key)) {
        WriteKeys();
    }
}

// The stored lists are not rewritten here. Until the next write they may still name the key, but
// ReadKeys drops names without a value. The lookup table keeps its entry too, which does no harm
// as GetItem asks HasKey first.
void PlayerPrefsAdapter::Remove(const std::string& key) {
    for (auto& ofType : keys) {
        ofType.Remove(key);
    }
    Preferences::DeleteKey(_prefix + key);
}

void PlayerPrefsAdapter::DeleteAll() {
    // The lists in memory must go as well, or the next WriteKeys would store names of deleted
    // values.
    keys = {};
    _typeLookupTable.Clear();
    Preferences::DeleteAll();
}

std::vector<std::string> PlayerPrefsAdapter::GetKeys() const {
    std::vector<std::string> all;
    for (const auto& ofType : keys) {
        engine::AddRange(all, ofType);
    }
    return all;
}

void PlayerPrefsAdapter::PersistData() {
    // The lists go first so that the save includes them, along with any removals since they were
    // last written.
    WriteKeys();
    Preferences::Save();
}

void PlayerPrefsAdapter::ReadKeys() {
    for (const auto& [type, listName] : KEYSTORAGE_KEYS) {
        for (const std::string& key :
             engine::Split(GetString(listName), DELIMETER, engine::SplitOptions::RemoveEmpty)) {
            // TryAdd leaves an earlier entry in place, which gives the first list that names a key
            // its say over the type. A missing list reads as empty text and yields no keys.
            if (HasKey(key) && keys[type].Add(key)) {
                _typeLookupTable.TryAdd(key, type);
            }
        }
    }
}

void PlayerPrefsAdapter::WriteKeys() const {
    for (const auto& [type, listName] : KEYSTORAGE_KEYS) {
        const std::string listKey = _prefix + listName;
        if (keys[type].IsEmpty()) {
            // Deleting the preference keeps an old list from bringing back its names when no key
            // of the type is left.
            Preferences::DeleteKey(listKey);
        } else {
            Preferences::SetString(listKey, engine::Join(DELIMETER, keys[type]));
        }
    }
}

} // namespace Harrowick::Module::Services::Database
