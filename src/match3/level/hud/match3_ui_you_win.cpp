/*
 * Plays the victory banner and then moves the level on to its next phase. OnShowUI hides the parts
 * and starts ShowAnim, which brings them in one after another and only at its end lets a tap close
 * the panel. HideTween shrinks and fades them, and OnHideUI counts the win, informs the
 * LevelController and shows the HUD's skip button.
 */
#include "match3/level/hud/match3_ui_you_win.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "game/consts.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_robot.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/ui_system.h"

using engine::Tweens, match3::LevelController;

REGISTER_COMPONENT(Match3UI_YouWin);

void Match3UI_YouWin::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("skeletonGraphic", m_skeletonGraphic);
    fields.Add("youwinAnim", m_youwinAnim);
    fields.Add("effectTran", m_effectTran);
    fields.Add("tapHint", m_tapHint);
}

void Match3UI_YouWin::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Drops the handlers already on the mask button, so a tap closes the panel only through the
    // `m_canClose` test below.
    _maskCloseBtn->Clicked.Clear();
    _maskCloseBtn->Clicked.Subscribe(this, [this] {
        if (m_canClose)
            HideSelf();
    });
}

Routine Match3UI_YouWin::OnShowUI() {
    // The parts are put out of sight here because ShowAnim brings them in only after its first
    // wait.
    m_effectTran->SetActive(false);
    m_skeletonGraphic->Object()->SetLocalScale(Vector3(0));
    m_youwinAnim->Object()->SetLocalScale(Vector3(0));
    AudioManager::Instance()->Play(AudioManager::ui_victory);
    VibrateSystem::PlayImpactStrong();
    StartRoutine(ShowAnim());
    // The skip button shows as this closes, seconds on.
    if (const auto hud = UISystem::Instance().TryGetUI<Match3UI_TopBar>(Match3UI_TopBar::kName))
        hud->ReadSkipBtnAhead();
    co_await UIPanelBase::OnShowUI();
}

float Match3UI_YouWin::ShowTween() {
    constexpr float kSeconds = 0.2f;
    Tweens::KillOn(_mainGroup);
    _mainGroup->alpha = 0;
    Tweens::Fade(_mainGroup, 1, kSeconds);
    return kSeconds;
}

Routine Match3UI_YouWin::ShowAnim() {
    m_canClose = false;
    m_tapHint->SetActive(false);
    co_await WaitSeconds(0.15f);
    m_effectTran->SetLocalScale(Vector3(0));
    m_effectTran->SetActive(true);
    Tweens::Scale(m_effectTran, 1, 0.1f);
    m_skeletonGraphic->Object()->SetLocalScale(Vector3(0.6f));
    m_skeletonGraphic->Play("1appear");
    m_skeletonGraphic->Queue("1daiji", true);

    co_await WaitSeconds(0.1f);
    m_youwinAnim->Object()->SetLocalScale(Vector3(1));
    m_youwinAnim->Play("youwin");

    // With the waits of 0.15 and 0.1 seconds before it, this makes about 1.25 seconds in which
    // taps do nothing.
    co_await WaitSeconds(1);
    m_canClose = true;
    m_tapHint->SetActive(true);
    // A simulated run closes the banner itself, without waiting for a tap.
    if (match3::LevelRobot::IsSimulating())
        HideSelf();
}

Routine Match3UI_YouWin::HideTween() {
    // Stops ShowAnim if it is still running, so its later steps can't bring the parts back up
    // during the close.
    StopAllRoutines();
    Tweens::Scale(m_skeletonGraphic->Object(), 0, 0.15f).OnComplete([this] { m_skeletonGraphic->ClearTracks(); });
    Tweens::Scale(m_effectTran, 0, 0.15f);
    // Jumps to the clip's end, so the banner holds its final pose while it fades.
    m_youwinAnim->Play("youwin")->time = m_youwinAnim->ClipLength("youwin");
    Tweens::KillOn(_mainGroup);
    Tweens::Fade(_mainGroup, 0, 0.12f);
    // Longer than the 0.15 second scaling and the 0.12 second fade, so both are over when the
    // routine ends.
    co_await WaitSeconds(0.201f);
}

Routine Match3UI_YouWin::OnHideUI() {
    // The count starts from 0 when nothing is saved, so the first win stores 1.
    Consts::SaveKey_Goal_Match3_FinishLevelTimes.Set(Consts::SaveKey_Goal_Match3_FinishLevelTimes.Get(0) + 1);
    LevelController::RecordContinueWin();
    if (const Ref<LevelController> controller = LevelController::Current())
        controller->OnHideCongratulationTip();
    co_await UIPanelBase::OnHideUI();
    // Comes after the base class's hide has finished, and is passed over when the HUD isn't there.
    if (const auto hud = UISystem::Instance().TryGetUI<Match3UI_TopBar>(Match3UI_TopBar::kName))
        hud->ShowSkipBtn(true);
}
