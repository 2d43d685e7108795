#pragma once

#include "engine/assets/content.h"
#include "engine/system/application.h"

#include <fstream>
#include <map>

// Replaces the baked content by these files (path to text) until the test ends. Call it before anything has been
// loaded. Each is a folder of its own, so that what the engine knows of a folder's files, such as the index of its
// texts, is never that of another test's scratch content.
inline void UseScratchContent(const std::map<std::string, std::string>& files) {
    static int made = 0;
    const std::filesystem::path root = engine::Application::DataFolder() / ("content" + std::to_string(++made));
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    engine::content::SetRoot(root);
}
