/*
 * Wraps std::filesystem for tools that work on folders and files; the overloads without an error
 * code are used, so a real failure comes out as an exception. The two picture loaders give null
 * for every path, and the image component keeps only the path it is given.
 */
#include "progress/tutorial/windows/ui_utility.h"

namespace QelmCore {

Shared<engine::Picture> UI_Utility::LoadTextureFromExternalResource(const std::string&) {
    return nullptr;
}

Shared<engine::Picture> UI_Utility::LoadSpriteFromExternalResource(const std::string&) {
    return nullptr;
}

std::filesystem::path IOExtentions::CreateDirIfNotExists(const std::filesystem::path& dir) {
    // Makes missing parents too, and accepts a folder that is already there.
    std::filesystem::create_directories(dir);
    return dir;
}

void IOExtentions::DeleteDirIfExists(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
}

void IOExtentions::EmptyDirIfExists(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

bool IOExtentions::DeleteFileIfExists(const std::filesystem::path& file) {
    return std::filesystem::remove(file);
}

REGISTER_COMPONENT(UI_ReferenceImage);

void UI_ReferenceImage::Describe(Fields& fields) {
    fields.Add("m_ImagePath", m_ImagePath);
}

void UI_ReferenceImage::LoadReferenceImage(const std::string& path) {
    if (path != m_ImagePath)
        m_ImagePath = path;
}

} // namespace QelmCore
