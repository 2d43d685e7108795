/*
 * Hides a change of scene behind a single cover, and offers a simpler loading screen beside it. A
 * request fades the cover in, runs the caller's action when the fade completes, and leaves the
 * cover up until a playable scene loads or the caller closes it, which starts the fade-out. One
 * flag spans all of that, and both the scene handler and the immediate raise decide by it. The
 * static calls reach the cover through a shared instance, so it must have been created first.
 */
#include "ui/framework/ui_panel_scene_change.h"

#include "engine/canvas/ui.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"

using engine::Ease, engine::Tweens;

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kDotSeconds = 0.8f;
constexpr float kShineDegreesPerSecond = 30;
// Padded to three characters each. The last two are alike, so the full row of dots stays for two
// steps and one round takes 5 x 0.8 = 4 seconds.
constexpr std::array kDots{"   ", ".  ", ".. ", "...", "..."};

} // namespace

REGISTER_COMPONENT(UIPanel_SceneChange);
REGISTER_COMPONENT(UIPanel_Loading);

void UIPanel_SceneChange::Describe(Fields& fields) {
    fields.Add("mainGroup", mainGroup);
    fields.Add("tmp_Loading", tmp_Loading);
    fields.Add("shine", shine);
}

void UIPanel_SceneChange::OnCreated() {
    s_instance = this;
    // A cover shows at once when it is called for, often after a long while unseen.
    pictures_ahead::Keep(*Object());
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
    cover.KeepNewsOff();
    cover.mainGroup->alpha = 0;
    cover.handleAction = std::move(enterCompleteAction);
    cover.StartEnterAction();
}

// What is told of behind the cover, such as what the garden gives on the way home, comes once it has gone.
void UIPanel_SceneChange::KeepNewsOff() {
    Toast::Instance().KeepOffWhileCovered(Object());
}

void UIPanel_SceneChange::StartEnterAction() {
    showSpine = true;
    // A fade-out may still be running; left alone, its completion would switch the cover off under
    // the new request.
    Tweens::KillOn(mainGroup);
    Tweens::Fade(mainGroup, 1, kFadeInSeconds).SetEase(Ease::Linear).OnComplete(Guard(this, [this] {
        if (!handleAction)
            return;
        AudioManager::Instance()->Play(AudioManager::match3_in);
        // The action leaves the field before it runs, so it no longer counts as pending, and a new
        // one stored while it runs is not wiped.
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

bool UIPanel_SceneChange::RaiseAtOnce() {
    // A cover that waits for its closing, or whose action is still to come, is left to it; one that is going away
    // with its scene loaded is held up.
    if (!s_instance || (s_instance->showSpine && (s_instance->_manualCloseSignal || s_instance->handleAction)))
        return false;
    UIPanel_SceneChange& cover = *s_instance;
    Tweens::KillOn(cover.mainGroup);
    cover._manualCloseSignal = true;
    if (!cover.showSpine) {
        cover.baseText = ScriptLocalization::Get("MonthlyCard/Loading");
        cover.tmp_Loading->SetText(cover.baseText + "...");
    }
    cover.Object()->SetActive(true);
    cover.KeepNewsOff();
    cover.mainGroup->alpha = 1;
    cover.showSpine = true;
    return true;
}

void UIPanel_SceneChange::DropAtOnce() {
    if (!s_instance)
        return;
    Tweens::KillOn(s_instance->mainGroup);
    s_instance->showSpine = false;
    s_instance->Object()->SetActive(false);
}

Task<> UIPanel_SceneChange::EnterSuccessAction() {
    // The new scene is drawn once behind the cover.
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    AudioManager::Instance()->Play(AudioManager::match3_in);
    Tweens::KillOn(mainGroup);
    // The flag stays true through the quarter second of fading, so an immediate raise in that time
    // still finds the cover up and keeps its text.
    Tweens::Fade(mainGroup, 0, kFadeOutSeconds).SetEase(Ease::Linear).OnComplete(Guard(this, [this] {
        showSpine = false;
        Object()->SetActive(false);
    }));
}

void UIPanel_SceneChange::Update() {
    if (shine)
        shine->SetLocalEulerAngles({0, 0, shine->LocalEulerAngles().z - kShineDegreesPerSecond * Time::RealDelta()});
    timer += Time::Delta();
    if (timer < kDotSeconds)
        return;
    // Subtracting keeps the surplus time. The timer starts at 1, past 0.8, so the first update
    // writes at once: the count of -1 picks the last entry and becomes 0, and later counts run
    // from 0 to 4 and round again. However long a frame was, an update moves one step only.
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

void UIPanel_Loading::OnCreated() {
    pictures_ahead::Keep(*Object());
}

void UIPanel_Loading::ShowLoadTransition(const std::string& loadingText) {
    // The flag is set even where there is no screen. A second call before the hide leaves the
    // first text and the progress as they are.
    if (std::exchange(m_showLoading, true))
        return;
    if (LoadTransitionScreen) {
        LoadTransitionScreen->SetActive(true);
        Toast::Instance().KeepOffWhileCovered(LoadTransitionScreen);
    }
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
