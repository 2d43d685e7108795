/*
 * Brings the level's HUD in, and answers its drawer, switches, skip button, exit button and back
 * key. OnInitUI parks the bars off to the sides, ResetUI gives the running LevelController its
 * references to them, and ShowStart slides them in and opens the goal box. The drawer's state is
 * held in two flags, one for a slide under way and one for the side it last came to rest on, and
 * the click handlers test them before acting. The back key and the exit button end in the same
 * exit method.
 */
#include "match3/level/hud/match3_ui_top_bar.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_tutor_manager.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/match3_ui_box.h"
#include "match3/level/level_controller.h"
#include "match3/level/variable_speed_config.h"
#include "platform/audio/audio_service.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "services/save/mm_helper.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"

using engine::RectTransform, engine::Tweens, match3::LevelController;

namespace {

constexpr float kBarsOutX = 500;
constexpr float kEntryDelay = 0.5f;
// The drawer's x when shut; when open it rests at 0.
constexpr float kDrawerClosedX = 331.4f;
constexpr float kDrawerTime = 0.3f;

// Ends any earlier tween on the rect first, or two would pull at the same position. The y is kept
// as it is, and the tween is returned so that the caller can add an ease or a completion step.
engine::Tween SlideTo(const Ref<RectTransform>& rect, float x, float seconds) {
    Tweens::KillOn(rect);
    return Tweens::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                      {x, rect->AnchoredPosition().y}, seconds);
}

// Takes the flag by reference, so one helper serves both music and effects. The sound marks only a
// change from off to on.
void FlipSwitch(bool& isOn) {
    if (!isOn)
        AudioManager::Instance()->Play(AudioManager::SFX_OptionToggleOn);
    isOn = !isOn;
}

} // namespace

REGISTER_COMPONENT(Match3UI_TopBar);

void Match3UI_TopBar::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("leftRoot", m_leftRoot);
    fields.Add("rightRoot", m_rightRoot);
    fields.Add("topBar", topBar);
    fields.Add("bottomBar", bottomBar);
    fields.Add("tutorPanel", tutorPanel);
    fields.Add("settingTweenTran", m_settingTweenTran);
    fields.Add("blackMask_Setting", blackMask_Setting);
    fields.Add("soundCloseImage", m_soundCloseImage);
    fields.Add("musicCloseImage", m_musicCloseImage);
    fields.Add("btn_Skip", m_btnSkip);
    fields.Handler("ClickSettingBtn", this, &Match3UI_TopBar::ClickSettingBtn);
    fields.Handler("ClickBKBtn", this, &Match3UI_TopBar::ClickBKBtn);
    fields.Handler("ClickFXBtn", this, &Match3UI_TopBar::ClickFXBtn);
    fields.Handler("ClickExitBtn", this, &Match3UI_TopBar::ClickExitBtn);
}

void Match3UI_TopBar::OnInitUI() {
    UIPanelBase::OnInitUI();
    m_btnSkip->Clicked.Subscribe(this, &Match3UI_TopBar::ClickSkipBtn);
    ShowSkipBtn(false);
    MoveBarsOut();
}

// Refreshes the switches and hides the skip button in any case; the references are handed over
// only when a LevelController exists, so it has to be called again once a new one does.
void Match3UI_TopBar::ResetUI() {
    ShowSwitches();
    ShowSkipBtn(false);
    if (const Ref<LevelController> controller = LevelController::Current()) {
        controller->topBar = topBar;
        controller->bottomBar = bottomBar;
        controller->tutorPanel = tutorPanel;
        controller->match3UI_TopBar = this;
    }
}

// Running tweens are ended first, as they would otherwise go on moving the roots away from the
// places set here.
void Match3UI_TopBar::MoveBarsOut() const {
    Tweens::KillOn(m_leftRoot);
    Tweens::KillOn(m_rightRoot);
    m_leftRoot->SetAnchoredPosition({-kBarsOutX, 0});
    m_rightRoot->SetAnchoredPosition({kBarsOutX, 0});
}

// Plays the entry in fixed order: bars out, a frame and half a second of waiting, the slide, the
// opening effect, then the goal box. The controller is tested again after the waits, because the
// level can go away during them.
Task<> Match3UI_TopBar::ShowStart() {
    const Ref<LevelController> controller = LevelController::Current();
    const VariableSpeedConfigScriptable& timings = Match3Model::VariableConfig();
    MoveBarsOut();
    ShowSkipBtn(false);
    co_await WaitFrame();
    co_await WaitSeconds(kEntryDelay);
    if (!controller)
        co_return;

    SlideTo(m_leftRoot, 0, timings.topBar.showDuration).SetEase(timings.topBar.showEase);
    SlideTo(m_rightRoot, 0, timings.topBar.showDuration).SetEase(timings.topBar.showEase);
    // Both slides start together and last this long, so the opening effect begins when the bars
    // are in place.
    co_await WaitSeconds(timings.topBar.showDuration);
    if (!controller)
        co_return;

    controller->StartOpenningEffect();
    co_await WaitSeconds(timings.requirePreview.delay);
    if (controller)
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Match3UI_Box::kName)->SetAudioEffectActive(false));
}

void Match3UI_TopBar::ShowSkipBtn(bool show) const {
    m_btnSkip->Object()->SetActive(show);
}

void Match3UI_TopBar::ReadSkipBtnAhead() const {
    pictures_ahead::ReadAll(*m_btnSkip->Object());
}

void Match3UI_TopBar::ClickSkipBtn() {
    // Hidden before the call, so a second tap can't ask for the skip again.
    ShowSkipBtn(false);
    LevelController::Current()->SkipWin();
}

void Match3UI_TopBar::ClickSettingBtn() {
    AudioManager::Instance()->PLayButtonClicked();
    if (!m_isMoving)
        SlideDrawer(!m_isOut);
}

void Match3UI_TopBar::ReturnSetting() {
    if (m_isOut)
        SlideDrawer(false);
}

// `m_isMoving` is up from here until the tween completes, 0.3 seconds later, and `m_isOut` changes
// only then. Until that moment `m_isOut` still tells the side the drawer is coming from.
void Match3UI_TopBar::SlideDrawer(bool out) {
    m_isMoving = true;
    SlideTo(m_settingTweenTran, out ? 0 : kDrawerClosedX, kDrawerTime).OnComplete([this, out] {
        m_isMoving = false;
        m_isOut = out;
    });
}

// The two images mark what is off, hence the negation. Call it after each change to either
// setting, since it is what brings the images up to date.
void Match3UI_TopBar::ShowSwitches() const {
    m_soundCloseImage->SetActive(!AudioManager::Instance()->IsSoundOn);
    m_musicCloseImage->SetActive(!AudioModel::IsMusicActive);
}

void Match3UI_TopBar::ClickBKBtn() {
    if (m_isMoving)
        return;
    FlipSwitch(AudioModel::IsMusicActive);
    ShowSwitches();
}

void Match3UI_TopBar::ClickFXBtn() {
    if (m_isMoving)
        return;
    FlipSwitch(AudioManager::Instance()->IsSoundOn);
    ShowSwitches();
}

void Match3UI_TopBar::Update() {
    if (engine::Input::WasKeyReleased(engine::Key::Back))
        OnBackKey();
}

// The garden's back key is not heard while a match-3 level is up, so the level answers it itself, as the garden does:
// a scripted tip turns its page, a lesson hears no key, a panel on top closes first, and a panel on its way leaves the
// key unused; then the open drawer shuts, an aimed booster is put down, and only then is the level left.
void Match3UI_TopBar::OnBackKey() {
    // The steps below run from the topmost thing on screen down to the level itself. Each one that
    // uses the key returns, so a single press does one thing, and a new step must go in at its
    // place in that order.
    UISystem& ui = UISystem::Instance();
    const Ref<LevelController> controller = LevelController::Current();
    if (MMHelper::IsBlockAccount() || !controller)
        return;
    if (ui.uIPanel_TomeTip && ui.uIPanel_TomeTip->Object()->IsActive())
        return ui.uIPanel_TomeTip->Tapped();
    // A lesson waits on its own taps, and on no key.
    if (Match3TutorManager::Instance().currTutor)
        return;
    if (ui.BackKeyToStackFirst())
        return;
    // While another panel shows, the drawer slides or the level is in a step other than Playing,
    // the key is dropped and not kept for later.
    if (ui.HasUIShow() || m_isMoving || controller->PlayStep != match3::LevelPlayStep::Playing)
        return;
    if (m_isOut)
        return SlideDrawer(false);
    // An aimed booster is put down before the level is left.
    if (bottomBar && bottomBar->IsInUsePropsState())
        return bottomBar->CancelPropState();
    ClickExitBtn();
}

void Match3UI_TopBar::ClickExitBtn() {
    const Ref<LevelController> controller = LevelController::Current();
    if (m_isMoving || m_isLeaving || !controller || !controller->Level)
        return;
    // When the level can't be left freely, the Match3Leave panel opens and this method leaves the
    // level running.
    if (!controller->CanLeaveWithoutMove()) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("Match3Leave"));
        return;
    }
    // A level that was only looked at costs no life.
    m_isLeaving = true;
    // Gives back one energy before the exit. Under infinite energy there is nothing to give back.
    // `m_isLeaving`, set just above, keeps a second tap from adding another.
    if (!Match3EnergyManager::Instance().InInfiniteEnergy())
        Match3EnergyManager::Instance().AddEnergy(1, true);
    LevelController::ExitMatch3Level();
}
