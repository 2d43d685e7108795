#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The baked content folder as plain files. Paths are relative to it, with forward slashes: "maps/Home.xml".
namespace engine::content {

// The folder "content" beside the running binary, unless SetRoot named another.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// Empty for a path that would lead out of the content folder.
std::filesystem::path Path(std::string_view path);
bool Exists(std::string_view path);

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadText(std::string_view path);

// The files in and below `folder` whose names end in `suffix`, sorted, as paths that ReadText takes.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

} // namespace engine::content
