#pragma once

#include "core/containers/event_broadcaster.h"
#include "engine/prelude.h"

#include <variant>

namespace Harrowick::Module::Services::Database {

// A stored value. Keys are searched and listed in the order of these types.
using DataValue = std::variant<int, std::int64_t, float, std::string, bool>;
inline constexpr std::size_t kDataTypeCount = std::variant_size_v<DataValue>;

class IRDataStore {
public:
    virtual ~IRDataStore() = default;

    // The value under the key, whatever its type.
    virtual std::optional<DataValue> GetItem(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
};

// With `flush` a value reaches the device's storage at once.
class IWDataStore {
public:
    virtual ~IWDataStore() = default;

    virtual void SetItem(const std::string& key, const DataValue& value, bool flush = false) = 0;
    void SetFloat(const std::string& key, float value, bool flush = false) { SetItem(key, value, flush); }
    void SetLong(const std::string& key, std::int64_t value, bool flush = false) { SetItem(key, value, flush); }
    void SetInt(const std::string& key, int value, bool flush = false) { SetItem(key, value, flush); }
    void SetString(const std::string& key, const std::string& value, bool flush = false) { SetItem(key, value, flush); }
    void SetBool(const std::string& key, bool value, bool flush = false) { SetItem(key, value, flush); }

    virtual void Remove(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual void PersistData() = 0;
};

// A typed key-value store that announces each value it is given under the value's key.
class IDataStore : public IRDataStore, public IWDataStore, public IListenable<std::string> {
public:
    EventBroadcaster<std::string>& Broadcaster() final { return _broadcaster; }

protected:
    void Announce(const std::string& key, const DataValue& value) {
        std::visit([&](const auto& plain) { FireListeners(key, plain); }, value);
    }

private:
    EventBroadcaster<std::string> _broadcaster;
};

// A lasting store behind the persistency service.
class IDataStoreAdapter : public IDataStore {};

} // namespace Harrowick::Module::Services::Database
