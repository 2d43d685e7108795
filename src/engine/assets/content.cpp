#include "engine/assets/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine::content {
namespace {

fs::path& RootStorage() {
    static fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return root;
}

} // namespace

const fs::path& Root() {
    return RootStorage();
}

void SetRoot(fs::path root) {
    RootStorage() = std::move(root);
}

fs::path Path(std::string_view path) {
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
    if (!Exists(path))
        return std::nullopt;
    std::ifstream file(Path(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
            paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine::content
