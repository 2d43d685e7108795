#pragma once

#include "core/time/timer.h"
#include "engine/assets/assets.h"
#include "engine/prelude.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

// The splash screen: a bar and changing tips while the game loads, after which it opens the first level.
class GameLoader : public Component {
public:
    static constexpr auto kSceneName = "Scene__GameLoader";
    static constexpr auto kSceneAddress = "scenes/Scene__GameLoader";
    static constexpr auto kSplashAddress = "scenes/splash";
    static constexpr auto kSplashPicture = "Loading_screen_Back";
    static constexpr auto kFirstTip = "Garden/Loading";
    static constexpr float m_aspectCutoffFor16x9 = 1.6777778f;

    // Empty once its scene has gone.
    static Ref<GameLoader> Instance() { return s_instance; }
    static bool UseAspect16x9();
    static bool UseAspect4x3() { return !UseAspect16x9(); }
    // The splash outlasts its scene, to hide the building of the first level. This fades it away for good.
    static void DismissSplash();
    static bool IsSplashUp() { return static_cast<bool>(LoadingCanvas); }
    // A copy of the splash as this first shows it, for the frames before the game loader's scene is built, which
    // brings a splash of its own.
    static void ShowSplashAhead();

    void Describe(Fields& fields) override;
    void SetLoadProgressTo(float progress);
    void SetLoadingText(const std::string& text);
    // From now on no tip replaces the text.
    void SetLoadingTextOverride(const std::string& text);
    // Only in a debug build.
    void TryShowDebugLoadText(const std::string& descriptor);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    Routine LoadLevelOrWorld();

    static constexpr int kLoadingTexts = 25;
    // The terms of the tips, "LoadText/Load_0" onwards.
    static const std::array<std::string, kLoadingTexts> s_loadingTexts;

    static inline Ref<GameLoader> s_instance;
    static inline Ref<SceneObject> LoadingCanvas;
    static inline engine::AssetHandle loadingLogoBgHandle;

    Ref<engine::Text> m_label_loadProgress;
    Ref<engine::Text> m_debugLoadText;
    Ref<engine::Slider> m_loadProgressBar;
    Ref<SceneObject> m_progressBarContainer;
    Ref<engine::Text> m_loadingText;
    Timer m_loadingTextTimer{3.0f};
    std::optional<std::string> m_loadingTextOverride;
    bool m_loadTriggered = false;
};
