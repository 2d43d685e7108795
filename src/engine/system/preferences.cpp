/*
 * Forwards each setting read or written to one replaceable store, which starts as a map in memory.
 * Reads pass through a typed helper that checks what the store holds, while writes hand over the
 * value with its own type. No lock guards the store.
 */
#include "engine/system/preferences.h"

#include <map>

namespace engine {
namespace {

class MemoryStore final : public PreferenceStore {
public:
    std::optional<PreferenceValue> Find(const std::string& key) override {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, const PreferenceValue& value) override { m_values[key] = value; }
    void Delete(const std::string& key) override { m_values.erase(key); }
    void DeleteAll() override { m_values.clear(); }
    void Save() override {}

private:
    std::map<std::string, PreferenceValue> m_values;
};

std::unique_ptr<PreferenceStore>& Store() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryStore>();
    return store;
}

// `T` comes from the fallback, so the getter's own type decides what counts as a match. Nothing is
// converted: a key set to the int 3 and read by `GetFloat` gives the fallback, not 3.0, although
// `HasKey` is true for it.
template <class T>
T Read(const std::string& key, const T& fallback) {
    const auto value = Store()->Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

} // namespace

void Preferences::SetStore(std::unique_ptr<PreferenceStore> store) {
    // The old store is destroyed here without a call to `Save`, and its values are not carried
    // over.
    Store() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

bool Preferences::HasKey(const std::string& key) {
    return Store()->Find(key).has_value();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Read(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Read(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Read(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Store()->Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store()->Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store()->Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    Store()->Delete(key);
}

void Preferences::DeleteAll() {
    Store()->DeleteAll();
}

void Preferences::Save() {
    Store()->Save();
}

} // namespace engine
