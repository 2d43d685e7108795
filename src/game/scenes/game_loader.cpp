/*
 * Carries the splash from start-up to the first level. OnCreated sets the first tip and an empty
 * bar and keeps the canvas across scenes, then Update changes the tip on a timer until the game is
 * loaded and starts LoadLevelOrWorld. That routine resumes the level of the last run if
 * CheckLevelToResume allows it, and asks for home otherwise. The canvas and the logo's handle are
 * static, so DismissSplash can still reach them once this component has gone with its scene.
 */
#include "game/scenes/game_loader.h"

#include "core/globals/globals.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/values/numbers.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/extras/save_load.h"
#include "settings/text/script_localization.h"

REGISTER_COMPONENT(GameLoader);

namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

constexpr float kSplashFadeSeconds = 0.35f;

Task<> FadeAway(Ref<SceneObject> canvas) {
    const auto group = canvas->GetComponent<engine::CanvasGroup>();
    // Taps pass through from the first frame of the fade, not only once the canvas has gone.
    group->blocksRaycasts = false;
    engine::Tweens::Fade(group, 0, kSplashFadeSeconds);
    // The wait lasts as long as the tween, so the canvas is not destroyed while it is still partly
    // visible.
    co_await WaitSeconds(kSplashFadeSeconds);
    Destroy(canvas);
}

// Whether the level that the last run ended in can be resumed. An away level's save of an older map is dropped. The
// save is read over frames, and its level's build takes that reading up.
Task<bool> CheckLevelToResume(Ref<Game> game) {
    const Shared<LevelData> row = LevelDataManager::Get(game->GamePreviouslyExitedOnLevelID);
    // An unknown level or an event level is not resumed, and its save and the stored ID are left
    // as they are.
    if (!row || row->IsEventLevel())
        co_return false;
    if (co_await Level::IsSaveFileMapVersionCurrentOverFrames(row->LevelID))
        co_return true;
    // A home area's outdated save is kept; only the ID is forgotten.
    if (!row->IsAHomeArea)
        Level::DeleteSaveFileAndBackup(row->LevelID);
    game->GamePreviouslyExitedOnLevelID.clear();
    co_return false;
}

std::string ProgressLabel(float progress) {
    // Truncating keeps the label from running ahead: 0.999 shows as 99%, and 100% appears only
    // once progress reaches 1.
    return fmt::format("{}%", engine::TruncateToInt(progress * 100));
}

} // namespace

const std::array<std::string, GameLoader::kLoadingTexts> GameLoader::s_loadingTexts = [] {
    std::array<std::string, kLoadingTexts> terms;
    for (size_t i = 0; i < terms.size(); ++i)
        terms[i] = fmt::format("LoadText/Load_{}", i);
    return terms;
}();

void GameLoader::Describe(Fields& fields) {
    fields.Add("percent", m_label_loadProgress);
    fields.Add("debugText", m_debugLoadText);
    fields.Add("bar", m_loadProgressBar);
    fields.Add("barContainer", m_progressBarContainer);
    fields.Add("tip", m_loadingText);
}

bool GameLoader::UseAspect16x9() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // The cutoff lies a little under 16:9, so 1.78 passes and 16:10, at 1.6, does not. Without a
    // camera this is false, which makes UseAspect4x3 true.
    return camera && camera->Aspect() >= m_aspectCutoffFor16x9;
}

void GameLoader::DismissSplash() {
    if (LoadingCanvas)
        FadeAway(LoadingCanvas);
    loadingLogoBgHandle.Release();
}

void GameLoader::ShowSplashAhead() {
    const Ref<SceneObject> splash = engine::Instantiate(kSplashAddress);
    splash->Find("Progress/Tip")->GetComponent<engine::Text>()->SetText(ScriptLocalization::Get(kFirstTip));
    splash->Find("Progress/Bar")->GetComponent<engine::Slider>()->SetValue(0);
    splash->Find("Progress/Bar/Label")->GetComponent<engine::Text>()->SetText(ProgressLabel(0));
}

void GameLoader::OnCreated() {
    s_instance = this;
    m_progressBarContainer->SetActive(true);
    m_debugLoadText->SetText("");
    m_debugLoadText->Object()->SetActive(kIsDebugBuild);
    // This tip and the 0% must stay the same as those in ShowSplashAhead, or the change from that
    // copy to this splash would show.
    SetLoadingText(ScriptLocalization::Get(kFirstTip));
    SetLoadProgressTo(0);

    LoadingCanvas = engine::World::Find("LoadingCanvas");
    LoadingCanvas->KeepAcrossScenes();
    loadingLogoBgHandle = engine::Assets::LoadAsync<engine::Picture>("Loading_screen_Logo");
}

void GameLoader::OnStarted() {
    SaveLoad::GameRecompiled_SAVE_DISABLED = false;
}

void GameLoader::Update() {
    if (Game::IsLoaded()) {
        if (!m_loadTriggered)
            StartRoutine(LoadLevelOrWorld());
    } else if (m_loadingTextTimer.IsUpdateDone(Time::RealDelta())) {
        // The list holds terms, translated here as each is shown. The draw is random, so a tip can
        // come twice in a row.
        SetLoadingText(ScriptLocalization::Get(s_loadingTexts.at(Globals::RandomInt(0, kLoadingTexts - 1))));
        m_loadingTextTimer.Reset();
    }
}

Routine GameLoader::LoadLevelOrWorld() {
    // The flag is set before the first wait, so a second start while the save is still being read
    // ends here instead of loading twice.
    if (std::exchange(m_loadTriggered, true))
        co_return;
    const Ref<Game> game = Game::Instance();
    // A save that cannot be read must not keep the player on the splash screen.
    bool resumes = false;
    try {
        resumes = co_await CheckLevelToResume(game);
    } catch (...) {
        engine::LogException(std::current_exception(), "checking the level to resume");
    }
    if (resumes)
        game->LoadLevel(game->GamePreviouslyExitedOnLevelID);
    else
        game->Request_LoadHome();
}

void GameLoader::SetLoadProgressTo(float progress) {
    m_loadProgressBar->SetValue(progress);
    m_label_loadProgress->SetText(ProgressLabel(progress));
}

void GameLoader::SetLoadingText(const std::string& text) {
    m_loadingText->SetText(m_loadingTextOverride.value_or(text));
}

void GameLoader::SetLoadingTextOverride(const std::string& text) {
    // Storing the text is what makes it last, since SetLoadingText prefers it. Even an empty
    // string counts as an override, because value_or tests only whether one is present.
    m_loadingTextOverride = text;
    m_loadingText->SetText(text);
}

void GameLoader::TryShowDebugLoadText(const std::string& descriptor) {
    if (kIsDebugBuild)
        m_debugLoadText->SetText("Loading: " + descriptor);
}
