#pragma once

#include "services/module/data_store.h"
#include "services/module/service.h"

namespace Harrowick::Module::Services::Database {

// The services' own small database, apart from the key-value store that holds the saved game. A key may hold one value
// of each type; a typed getter sees only its own.
class IPersistencyService : public IService, public IDataStore {};

// Answers from memory, which is filled once at boot, and writes every change through to its adapters.
class PersistencyService : public AbstractService, public IPersistencyService {
public:
    explicit PersistencyService(std::vector<Shared<IDataStoreAdapter>> storeAdapters)
        : adapters(std::move(storeAdapters)) {}

    void Awake() override { SyncDatabases(); }
    void Start() override;
    void Destroy() override { SyncDatabases(); }

    std::optional<DataValue> GetItem(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return GetItem(key).has_value(); }
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    bool GetBool(const std::string& key, bool defaultValue = false) const override;

    void SetItem(const std::string& key, const DataValue& value, bool flush = false) override;
    void Remove(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetKeys() const override;
    void PersistData() override;

    // Memory to the adapters, then the adapters to memory.
    void SyncDatabases();

private:
    using Bucket = engine::OrderedMap<std::string, DataValue>;

    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;
    void LocalToForeignSync();
    void ForeignToLocalSync();
    void OnPauseChanged(bool paused);

    std::array<Bucket, kDataTypeCount> localCache;
    std::vector<Shared<IDataStoreAdapter>> adapters;
};

} // namespace Harrowick::Module::Services::Database

using Harrowick::Module::Services::Database::IPersistencyService;
