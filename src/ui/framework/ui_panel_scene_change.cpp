#include "ui/framework/ui_panel_scene_change.h"

#include "engine/canvas/ui.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"

using engine::Ease, engine::Tweens;

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kDotSeconds = 0.8f;
constexpr std::array kDots{"   ", ".  ", ".. ", "...", "..."};

} // namespace

REGISTER_COMPONENT(UIPanel_SceneChange);
REGISTER_COMPONENT(UIPanel_Loading);

void UIPanel_SceneChange::Describe(Fields& fields) {
    fields.Add("mainGroup", mainGroup);
    fields.Add("tmp_Loading", tmp_Loading);
}

void UIPanel_SceneChange::OnCreated() {
    s_instance = this;
    Object()->SetActive(false);
    engine::World::SceneLoaded().Subscribe(this, &UIPanel_SceneChange::OnSceneLoaded);
}

void UIPanel_SceneChange::EnterScene(UIAction enterCompleteAction, bool ManualCloseSignal) {
    if (!s_instance)
        return;
    UIPanel_SceneChange& cover = *s_instance;
    cover._manualCloseSignal = ManualCloseSignal;
    cover.baseText = ScriptLocalization::Get("MonthlyCard/Loading");
    cover.tmp_Loading->SetText(cover.baseText + "...");
    cover.Object()->SetActive(true);
    cover.mainGroup->alpha = 0;
    cover.handleAction = std::move(enterCompleteAction);
    cover.StartEnterAction();
}

void UIPanel_SceneChange::StartEnterAction() {
    showSpine = true;
    Tweens::KillOn(mainGroup);
    Tweens::Fade(mainGroup, 1, kFadeInSeconds).SetEase(Ease::Linear).OnComplete(Guard(this, [this] {
        if (!handleAction)
            return;
        AudioManager::Instance()->Play(AudioManager::match3_in);
        std::exchange(handleAction, {})();
    }));
}

void UIPanel_SceneChange::OnSceneLoaded(const std::string&) {
    const std::string& scene = engine::World::ActiveScene();
    if ((scene == "PlayScene" || scene == "Scene_Level") && showSpine && !_manualCloseSignal)
        EnterSuccessAction();
}

void UIPanel_SceneChange::CloseWhenReady() {
    if (s_instance)
        s_instance->EnterSuccessAction();
}

Task<> UIPanel_SceneChange::EnterSuccessAction() {
    // The new scene is drawn once behind the cover.
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    AudioManager::Instance()->Play(AudioManager::match3_in);
    Tweens::KillOn(mainGroup);
    Tweens::Fade(mainGroup, 0, kFadeOutSeconds).SetEase(Ease::Linear).OnComplete(Guard(this, [this] {
        showSpine = false;
        Object()->SetActive(false);
    }));
}

void UIPanel_SceneChange::Update() {
    timer += Time::Delta();
    if (timer < kDotSeconds)
        return;
    timer -= kDotSeconds;
    tmp_Loading->SetText(baseText + (count < 0 ? kDots.back() : kDots.at(count)));
    count = (count + 1) % static_cast<int>(kDots.size());
}

void UIPanel_Loading::Describe(Fields& fields) {
    fields.Add("LoadTransitionScreen", LoadTransitionScreen);
    fields.Add("LoadTransitionLabel", LoadTransitionLabel);
    fields.Add("LoadTransitionProgressBar", LoadTransitionProgressBar);
    fields.Add("LoadTransitionProgressLabel", LoadTransitionProgressLabel);
}

void UIPanel_Loading::ShowLoadTransition(const std::string& loadingText) {
    if (std::exchange(m_showLoading, true))
        return;
    if (LoadTransitionScreen)
        LoadTransitionScreen->SetActive(true);
    if (LoadTransitionLabel)
        LoadTransitionLabel->SetText(loadingText);
    if (LoadTransitionProgressBar)
        LoadTransitionProgressBar->SetValue(0);
    if (LoadTransitionProgressLabel)
        LoadTransitionProgressLabel->SetText("");
}

void UIPanel_Loading::HideLoadTransition() {
    if (LoadTransitionScreen)
        LoadTransitionScreen->SetActive(false);
    m_showLoading = false;
}
