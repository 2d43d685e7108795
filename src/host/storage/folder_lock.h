#pragma once

#include <filesystem>

namespace host {

// Keeps a second game out of a data folder. The system lifts the lock when the process ends, however it ends.
class FolderLock {
public:
    // Creates a missing folder. Throws std::runtime_error, worded for the player, when the folder cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace host
