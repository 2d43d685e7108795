#pragma once

#include "host/bridge.h"
#include "host/desktop.h"
#include "host/storage/folder_lock.h"
#include "host/storage/key_value_store.h"

#include <functional>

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

    // Commits the frame's writes, in the background. While the frames before are still being written, they wait for
    // the first frame's end after, and are written with its own, unless frames wait for the disk. After a failure it
    // tries again every so often.
    void EndFrame();
    // Commits at once, what is being written in the background first.
    void Commit();
    // Waits until the frames that have ended are in the file.
    void FinishWriting();
    // Whether each frame's end waits for the frames before it to be in the file. The game's do not, so that a slow
    // disk holds no frame up; a test's or a play script's may, so that the file is a frame behind at most, whatever
    // the disk, and the run plays the same each time.
    void SetFramesWaitForTheDisk(bool wait) { m_framesWaitForTheDisk = wait; }
    // How many commits have begun and how many are stored: a write made before the first count was read is stored
    // once the second has passed it.
    std::uint64_t CommitsBegun() const { return m_store.CommitsBegun(); }
    std::uint64_t Commits() const { return m_store.CommitsStored(); }

private:
    void DefineMethods(Bridge& bridge);
    void Commit(void (KeyValueStore::*commit)());
    // Runs a commit of the store's, and reports its failure.
    void Commit(const std::function<void(KeyValueStore&)>& commit);

    Desktop& m_desktop;
    std::filesystem::path m_file;
    FolderLock m_lock;
    KeyValueStore m_store;
    int m_framesUntilRetry = 0;
    bool m_isFailing = false;
    bool m_hasToldPlayer = false;
    bool m_framesWaitForTheDisk = false;
    bool m_hasUnwrittenFrames = false; // frames that ended while the one before was being written
};

} // namespace host
