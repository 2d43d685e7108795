/*
 * Holds an exclusive flock on the folder's own descriptor from construction to destruction.
 */
#include "host/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // Locking the folder itself needs no right to write in it.
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        // A failure to create the folder is the earlier cause, so it is reported ahead of open's
        // errno.
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw std::runtime_error(fmt::format("The data folder {} cannot be opened: {}.", folder.string(), reason));
    }
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor must be closed
        // here.
        close(m_descriptor);
        throw std::runtime_error(fmt::format("Fernhollow is already running on the data folder {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(m_descriptor);
}

} // namespace host
