#pragma once

#include "services/module/data_store.h"

namespace Harrowick::Module::Services::Database {

// Keeps values in the engine's preferences. Those cannot be listed, so it also keeps a list of its keys for each type.
class PlayerPrefsAdapter : public IDataStoreAdapter {
public:
    // The prefix goes before every key in the preferences.
    explicit PlayerPrefsAdapter(std::string prefix = {});

    std::optional<DataValue> GetItem(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    bool GetBool(const std::string& key, bool defaultValue = false) const override;

    void SetItem(const std::string& key, const DataValue& value, bool flush = false) override;
    void Remove(const std::string& key) override;
    // Empties all preferences, not only this adapter's.
    void DeleteAll() override;
    std::vector<std::string> GetKeys() const override;
    void PersistData() override;

private:
    // The alternatives of DataValue.
    enum Type : std::size_t { Int, Long, Float, String, Bool };

    // The preferences that list the keys of each type. No value is stored as a long, so the last is never written.
    static constexpr const char* KEY_FLOAT_KEYS = "database_float_Keys";
    static constexpr const char* KEY_INT_KEYS = "database_int_Keys";
    static constexpr const char* KEY_STRING_KEYS = "database_string_Keys";
    static constexpr const char* KEY_BOOL_KEYS = "database_bool_Keys";
    static constexpr const char* KEY_LONG_KEYS = "database_long_Keys";
    // In the order in which they are read: a key that several lists name takes the type of the first.
    static constexpr std::array<std::pair<Type, const char*>, kDataTypeCount> KEYSTORAGE_KEYS{{
        {Float, KEY_FLOAT_KEYS},
        {Int, KEY_INT_KEYS},
        {String, KEY_STRING_KEYS},
        {Bool, KEY_BOOL_KEYS},
        {Long, KEY_LONG_KEYS},
    }};

    void AddKey(const std::string& key, Type type);
    void ReadKeys();
    void WriteKeys() const;

    std::string _prefix;
    std::array<engine::OrderedSet<std::string>, kDataTypeCount> keys; // by Type
    engine::OrderedMap<std::string, Type> _typeLookupTable;
};

} // namespace Harrowick::Module::Services::Database
