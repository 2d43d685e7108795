#pragma once

#include "host/bridge.h"
#include "host/desktop.h"
#include "host/storage/folder_lock.h"
#include "host/storage/key_value_store.h"

namespace host {

// Everything that this device keeps: the game's key-value store, the engine's preferences and the host's own notes.
// They share one database, so that what a frame writes is stored whole or not at all.
class StorageService {
public:
    static constexpr const char* FileName = "save.db";
    static constexpr int FramesBetweenRetries = 120;

    StorageService(Bridge& bridge, Desktop& desktop, const std::filesystem::path& dataFolder);
    ~StorageService();

    // The host's own values. Wiping the game's store leaves them alone.
    KeyValueStore::Section& Device() { return m_store["device"]; }
    // The sandbox store's orders, committed with the game's writes of the same frame.
    KeyValueStore::Section& Orders() { return m_store["store"]; }

    // Commits the frame's writes. After a failure it tries again every so often.
    void EndFrame();
    void Commit();
    // How many commits have succeeded: a write made before a count was read is stored once it has grown.
    std::uint64_t Commits() const { return m_commits; }

private:
    void DefineMethods(Bridge& bridge);

    Desktop& m_desktop;
    std::filesystem::path m_file;
    FolderLock m_lock;
    KeyValueStore m_store;
    std::uint64_t m_commits = 0;
    int m_framesUntilRetry = 0;
    bool m_isFailing = false;
    bool m_hasToldPlayer = false;
};

} // namespace host
