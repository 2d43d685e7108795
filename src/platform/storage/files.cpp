/*
 * Reads whole files into memory and replaces files by way of a temporary one, reporting a failed
 * read as nullopt and a failed write as an exception.
 */
#include "platform/storage/files.h"

#include <fstream>

namespace fs = std::filesystem;

namespace Qelm {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::string bytes;
    if (const auto size = fs::file_size(path, error); !error)
        bytes.resize(size);
    // An empty file reads zero bytes and gives an empty string, not nullopt.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string_view temporarySuffix) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = fs::path(path) += temporarySuffix;
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename
    // replaces the old file.
    stream.close();

    std::error_code error;
    if (stream)
        fs::rename(temporary, path, error);
    if (!stream || error) {
        fs::remove(temporary, error);
        throw std::runtime_error(path.string() + " cannot be written");
    }
}

} // namespace Qelm
