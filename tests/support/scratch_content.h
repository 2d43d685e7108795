#pragma once

#include "engine/assets/content.h"
#include "engine/system/application.h"

#include <fstream>
#include <map>

// Replaces the baked content by these files (path to text) for the rest of the process. Call it before anything has
// been loaded.
inline void UseScratchContent(const std::map<std::string, std::string>& files) {
    const std::filesystem::path root = engine::Application::DataFolder() / "content";
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    engine::content::SetRoot(root);
}
