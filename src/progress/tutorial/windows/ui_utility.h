#pragma once

#include "engine/prelude.h"

#include <filesystem>

namespace engine {
class Picture;
}

namespace QelmCore {

// Small helpers of the core library's windows.
struct UI_Utility {
    static constexpr Vector2 CenterPivot{0.5f, 0.5f};
    // Pictures from outside the game's content are not loaded: these give none.
    static Shared<engine::Picture> LoadTextureFromExternalResource(const std::string& path);
    static Shared<engine::Picture> LoadSpriteFromExternalResource(const std::string& path);
};

// Folders and files, for the authoring tools.
struct IOExtentions {
    static std::filesystem::path CreateDirIfNotExists(const std::filesystem::path& dir);
    static void DeleteDirIfExists(const std::filesystem::path& dir);
    // Present or not before, the folder is there and empty after.
    static void EmptyDirIfExists(const std::filesystem::path& dir);
    // Whether the file was there.
    static bool DeleteFileIfExists(const std::filesystem::path& file);
    static std::filesystem::path CombinePath(const std::filesystem::path& a, const std::filesystem::path& b) {
        return a / b;
    }
};

// Switches of the core library.
struct GlobleConfig {
    static constexpr const char* show_Game_ProtoTypeAction_Init_Log_Key = "SHOW_GAME_PROTOTYPEACTION_INIT_LOG";
    static constexpr bool DEFAULT_SHOW_GAME_PROTOTYPEACTION_INIT_LOG = false;
    static inline bool show_Game_ProtoTypeAction_Init_Log = false;
    static bool IsShowGameProtoTypeActionInitLog() { return false; }
};

// A picture that an author lays under a window to match it by eye; it hides itself in the game.
class UI_ReferenceImage : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ReferenceImagePath() const { return m_ImagePath; }
    void ReferenceImagePath(const std::string& path) { LoadReferenceImage(path); }
    void LoadReferenceImage(const std::string& path);
    void Init() {}

protected:
    void OnStarted() override { Object()->SetActive(false); }

private:
    std::string m_ImagePath;
    Vector3 m_LastPos{-1, -1, 0};
    Vector2 m_LastSize{0, 0};
};

} // namespace QelmCore
