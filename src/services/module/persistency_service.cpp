/*
 * Serves typed reads from memory, with one bucket for each alternative of DataValue, and passes
 * writes on to the adapters. The index of a value's alternative picks its bucket in both
 * directions, which is what keeps the types apart. Syncing pushes memory out first and then loads
 * what the adapters hold, while a pause of the application makes the adapters save.
 */
#include "services/module/persistency_service.h"

#include "services/module/scene_attachment.h"

namespace Harrowick::Module::Services::Database {

void PersistencyService::Start() {
    // There may be no attachment when the application is quitting; the service then runs without
    // pause notices.
    if (const auto attachment = SceneAttach::SceneAttachment::GetInstance()) {
        attachment->PauseChanged.Subscribe(this, &PersistencyService::OnPauseChanged);
    }
}

// An application in the background may be ended without another word.
void PersistencyService::OnPauseChanged(bool paused) {
    if (paused) {
        PersistData();
    }
}

// Buckets are searched in the order of the types, so for a key held both as an int and as a string
// the int is returned.
std::optional<DataValue> PersistencyService::GetItem(const std::string& key) const {
    for (const Bucket& bucket : localCache) {
        if (const DataValue* value = bucket.Find(key)) {
            return *value;
        }
    }
    return std::nullopt;
}

template <class T>
T PersistencyService::Get(const std::string& key, const T& defaultValue) const {
    // The default also selects the bucket: an int default of 5 has index 0, so only ints are
    // searched, and a float under the same key is not seen. std::get would throw on another type,
    // so a bucket must hold only values of its own index, as SetItem ensures.
    const DataValue fallback = defaultValue;
    return std::get<T>(localCache[fallback.index()].Get(key, fallback));
}

float PersistencyService::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::int64_t PersistencyService::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Get(key, defaultValue);
}

int PersistencyService::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

std::string PersistencyService::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

bool PersistencyService::GetBool(const std::string& key, bool defaultValue) const {
    return Get(key, defaultValue);
}

void PersistencyService::SetItem(const std::string& key, const DataValue& value, bool flush) {
    localCache[value.index()].Set(key, value);
    for (const auto& adapter : adapters) {
        adapter->SetItem(key, value, flush);
    }
    // Announced last, when memory and the adapters have already been given the new value.
    Announce(key, value);
}

void PersistencyService::Remove(const std::string& key) {
    if (const auto value = GetItem(key)) {
        localCache[value->index()].Remove(key);
    }
    for (const auto& adapter : adapters) {
        adapter->Remove(key);
    }
}

void PersistencyService::DeleteAll() {
    localCache = {};
    for (const auto& adapter : adapters) {
        adapter->DeleteAll();
    }
}

// A key that holds values of two types appears twice.
std::vector<std::string> PersistencyService::GetKeys() const {
    std::vector<std::string> keys;
    for (const Bucket& bucket : localCache) {
        engine::AddRange(keys, bucket.Keys());
    }
    return keys;
}

void PersistencyService::PersistData() {
    for (const auto& adapter : adapters) {
        adapter->PersistData();
    }
}

// The order lets memory win: a stored value loaded first would overwrite a newer one in memory. At
// boot memory is still empty, so the first pass sets no values and the second fills it.
void PersistencyService::SyncDatabases() {
    LocalToForeignSync();
    ForeignToLocalSync();
}

void PersistencyService::LocalToForeignSync() {
    for (const auto& adapter : adapters) {
        for (const Bucket& bucket : localCache) {
            for (const auto& [key, value] : bucket) {
                adapter->SetItem(key, value);
            }
        }
        adapter->PersistData();
    }
}

void PersistencyService::ForeignToLocalSync() {
    for (const auto& adapter : adapters) {
        // The adapter returns a list of its own, so SetItem may change the adapter's keys during
        // the loop.
        for (const std::string& key : adapter->GetKeys()) {
            if (const auto value = adapter->GetItem(key)) {
                // Loading through SetItem also writes the value to every adapter and announces it.
                SetItem(key, *value);
            }
        }
    }
}

} // namespace Harrowick::Module::Services::Database
