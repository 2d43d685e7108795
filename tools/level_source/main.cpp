// bake_levels <content/match3> <output folder>
// Writes the level list and one seed file for each levels/<id>.level, and copies configs/*.json beside them.

#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "level_source.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, which Compile then rejects for having no
// board.
std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path);
    // std::endl flushes, so a write that fails when the buffer is emptied is noticed here as well.
    if (!(file << text << std::endl)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void Bake(const fs::path& source, const fs::path& output) {
    // Everything in the output folder is deleted first, so no seeds of removed levels remain. A
    // failure further on leaves the folder incomplete.
    fs::remove_all(output);
    fs::create_directories(output);
    fs::copy(source / "configs", output);

    // Directory order is unspecified, and the map puts the levels in order of id.
    std::map<int, std::string> levels;
    for (const fs::path& file : fs::directory_iterator(source / "levels")) {
        if (file.extension() != ".level") {
            continue;
        }
        try {
            const int id = std::stoi(file.stem().string());
            const level_source::CompiledLevel compiled = level_source::Compile(id, ReadFile(file));
            // "7.level" and "07.level" both give 7. The second is refused before it can overwrite
            // the seed file of the first.
            if (!levels.emplace(id, compiled.level).second) {
                throw std::runtime_error("another file has the same number");
            }
            WriteFile(output / fmt::format("seeds_{}.json", id), compiled.seeds);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    WriteFile(output / "levels.json",
              fmt::format("{{\"levels\":[\n{}\n]}}", fmt::join(std::views::values(levels), ",\n")));
}

} // namespace

// Returns 2 for a wrong call and 1 for a failed bake, so scripts can tell them apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake_levels <source folder> <output folder>\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
