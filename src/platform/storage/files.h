#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Qelm {

// Nothing unless `path` is a regular file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a file beside `path` and renames it, so that `path` is never half written. Creates missing folders.
// Throws on failure, leaving the old file as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string_view temporarySuffix);

} // namespace Qelm
