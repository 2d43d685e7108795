#include "host/services/storage_service.h"

#include "engine/log.h"
#include "engine/system/preferences.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

using engine::Log;
using engine::PreferenceValue;

namespace host {
namespace {

class StoredPreferences : public engine::PreferenceStore {
public:
    explicit StoredPreferences(KeyValueStore& store) : m_store(store), m_values(store[SectionName]) {}

    std::optional<PreferenceValue> Find(const std::string& key) override {
        const KeyValueStore::Value* value = m_values.Find(key);
        if (const auto* integer = std::get_if<std::int64_t>(value))
            return static_cast<int>(*integer);
        if (const auto* real = std::get_if<double>(value))
            return static_cast<float>(*real);
        if (const auto* text = std::get_if<std::string>(value))
            return *text;
        return std::nullopt;
    }

    void Set(const std::string& key, const PreferenceValue& value) override {
        std::visit([&](const auto& content) { m_values.Set(key, content); }, value);
    }

    void Delete(const std::string& key) override { m_values.Remove(key); }
    void DeleteAll() override { m_values.Clear(); }

    // At once unless the frames before are still being written: a frame never waits for the disk, and the
    // preferences then reach it with the frame's own writes.
    void Save() override {
        try {
            (void)m_store.CommitSectionUnlessWriting(SectionName);
        } catch (const DatabaseError&) {
            // The commit at the end of the frame tries again and reports it.
        }
    }

private:
    static constexpr const char* SectionName = "preferences";

    KeyValueStore& m_store;
    KeyValueStore::Section& m_values;
};

KeyValueStore OpenStore(const std::filesystem::path& file) {
    try {
        return KeyValueStore(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The saved game {} cannot be read: {}.", file.string(), error.what()));
    }
}

// Integers of both sizes and bools are all stored as 64-bit integers. A text is taken from the call as it is.
template <typename T, typename Stored>
void DefineAccessors(Bridge& bridge, KeyValueStore::Section& values, const std::string& type) {
    bridge.Define("mmSet" + type + "Value",
                  [&values](const std::string& key, T value) { values.Set(key, Stored(std::move(value))); });
    bridge.Define("mmGet" + type + "Value", [&values](const std::string& key, const T& fallback) {
        return static_cast<T>(values.Get<Stored>(key, fallback));
    });
}

} // namespace

StorageService::StorageService(Bridge& bridge, Desktop& desktop, const std::filesystem::path& dataFolder)
    : m_desktop(desktop), m_file(dataFolder / FileName), m_lock(dataFolder), m_store(OpenStore(m_file)) {
    if (const auto& damaged = m_store.DamagedFile()) {
        const std::string text = fmt::format("The saved game is damaged, so a new one begins.\n"
                                             "The damaged file is kept as {}.\n"
                                             "A cloud backup can be restored from the settings.",
                                             damaged->string());
        Log::Error("The saved game is damaged and was moved to {}", damaged->string());
        m_desktop.ShowNotice("Fernhollow", text);
    }
    engine::Preferences::SetStore(std::make_unique<StoredPreferences>(m_store));
    DefineMethods(bridge);
}

StorageService::~StorageService() {
    Commit();
    engine::Preferences::SetStore(nullptr);
}

// The frame's writes are written while the next frames run. A frame's end that finds them still being written leaves
// its own for a later one, whose commit takes them too: they reach the file whole, a little later.
void StorageService::EndFrame() {
    if (m_framesUntilRetry != 0 && --m_framesUntilRetry != 0)
        return;
    if (m_framesWaitForTheDisk) {
        Commit(&KeyValueStore::CommitInTheBackground);
        return;
    }
    bool begun = true;
    Commit([&](KeyValueStore& store) { begun = store.CommitUnlessWriting(); });
    m_hasUnwrittenFrames = !begun;
}

void StorageService::DefineMethods(Bridge& bridge) {
    KeyValueStore::Section& values = m_store["game"];

    // No later call names a collection, so all of them are views of the same keys.
    bridge.Define("mmkvWithId", [](const std::string&) {});
    bridge.Define("mmContainsKey", [&values](const std::string& key) { return values.Find(key) != nullptr; });
    bridge.Define("mmRemoveKey", [&values](const std::string& key) { values.Remove(key); });
    bridge.Define("mmClearAll", [&values] { values.Clear(); });

    DefineAccessors<std::string, std::string>(bridge, values, "String");
    DefineAccessors<std::int32_t, std::int64_t>(bridge, values, "Int");
    DefineAccessors<std::int64_t, std::int64_t>(bridge, values, "Long");
    DefineAccessors<bool, std::int64_t>(bridge, values, "Bool");
}

void StorageService::Commit() {
    Commit(&KeyValueStore::Commit);
    m_hasUnwrittenFrames = false;
}

void StorageService::FinishWriting() {
    Commit(&KeyValueStore::FinishBackgroundCommit);
    if (std::exchange(m_hasUnwrittenFrames, false)) {
        Commit([](KeyValueStore& store) {
            store.CommitInTheBackground();
            store.FinishBackgroundCommit();
        });
    }
}

void StorageService::Commit(void (KeyValueStore::*commit)()) {
    Commit([commit](KeyValueStore& store) { (store.*commit)(); });
}

void StorageService::Commit(const std::function<void(KeyValueStore&)>& commit) {
    const std::uint64_t stored = m_store.CommitsStored();
    try {
        commit(m_store);
        if (m_store.CommitsStored() > stored && std::exchange(m_isFailing, false))
            Log::Info("{} can be written again", m_file.string());
    } catch (const std::exception& error) {
        m_framesUntilRetry = FramesBetweenRetries;
        if (!std::exchange(m_isFailing, true))
            Log::Error("{} cannot be written: {}", m_file.string(), error.what());
        if (std::exchange(m_hasToldPlayer, true))
            return;
        m_desktop.ShowNotice("Fernhollow", fmt::format("Your progress cannot be saved to {} ({}).\n"
                                                       "The last save is safe, and the game will keep trying.",
                                                       m_file.string(), error.what()));
    }
}

} // namespace host
