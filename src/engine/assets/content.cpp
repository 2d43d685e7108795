/*
 * Maps content paths onto files below one root folder, and reads or lists them there. Naming
 * another root also raises a count, by which caches such as OfEachRoot notice that what they built
 * belongs to the old one.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace engine::content {
namespace {

fs::path& RootStorage() {
    static fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return root;
}

std::atomic<std::uint64_t>& Named() {
    static std::atomic<std::uint64_t> named = 0;
    return named;
}

} // namespace

const fs::path& Root() {
    return RootStorage();
}

void SetRoot(fs::path root) {
    RootStorage() = std::move(root);
    // Raised after the root is stored: a thread that reads the new count also sees the new root.
    Named().fetch_add(1, std::memory_order_release);
}

std::uint64_t RootsNamed() {
    return Named().load(std::memory_order_acquire);
}

fs::path Path(std::string_view path) {
    // Normalised first, so "maps/../a.xml" passes as "a.xml" while "maps/../../a.xml" becomes
    // "../a.xml" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        return {};
    return Root() / relative;
}

bool Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(Path(path), error);
}

std::optional<std::string> ReadText(std::string_view path) {
    // Also turns away folders, which a stream can open on Linux; an empty path names the root
    // folder and so gives nothing.
    if (!Exists(path))
        return std::nullopt;
    std::ifstream file(Path(path), std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // Read at its size in one go, where a stream of a string would grow and copy it as it came.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty list instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
            paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    }
    // The file system lists entries in no set order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine::content
