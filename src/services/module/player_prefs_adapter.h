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

    void AddKey(const std::string& key, Type type);
    void ReadKeys();
    void WriteKeys() const;

    std::string m_prefix;
    std::array<engine::OrderedSet<std::string>, kDataTypeCount> m_keys;
    engine::OrderedMap<std::string, Type> m_typeOfKey;
};

} // namespace Harrowick::Module::Services::Database
