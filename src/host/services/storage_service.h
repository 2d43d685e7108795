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

    // Commits the frame's writes, in the background. After a failure it tries again every so often.
    void EndFrame();
    // Commits at once, what is being written in the background first.
    void Commit();
    // Waits for what is being written in the background.
    void FinishWriting();
    // How many commits have begun and how many are stored: a write made before the first count was read is stored
    // once the second has passed it.
    std::uint64_t CommitsBegun() const { return m_store.CommitsBegun(); }
    std::uint64_t Commits() const { return m_store.CommitsStored(); }

private:
    void DefineMethods(Bridge& bridge);
    void Commit(void (KeyValueStore::*commit)());

    Desktop& m_desktop;
    std::filesystem::path m_file;
    FolderLock m_lock;
    KeyValueStore m_store;
    int m_framesUntilRetry = 0;
    bool m_isFailing = false;
    bool m_hasToldPlayer = false;
};

} // namespace host
