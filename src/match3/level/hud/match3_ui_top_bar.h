#pragma once

#include "ui/framework/ui_panel_base.h"

class TutorPanel;
namespace match3 {
class LevelBottomBar;
class LevelTopBar;
} // namespace match3

// The HUD of a match-3 level: the goals and moves on the left, the boosters on the right, a drawer of settings, and the
// button that skips the bonus phase. It stays out of sight until `ShowStart`.
class Match3UI_TopBar : public UIPanelBase {
public:
    static constexpr auto kName = "Match3UI_TopBar";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override { return {}; }
    Routine OnHideUI() override { return {}; }

    Ref<match3::LevelTopBar> topBar;
    Ref<match3::LevelBottomBar> bottomBar;
    Ref<TutorPanel> tutorPanel;
    Ref<SceneObject> blackMask_Setting;

    // Enters the bars with the running level.
    void ResetUI();
    // Slides the bars in, and then opens the goal box.
    Task<> ShowStart();
    // Closes the drawer.
    void ReturnSetting();
    void ShowSkipBtn(bool show) const;
    // Reads the skip button's pictures, for a win whose panel will show it as it closes.
    void ReadSkipBtnAhead() const;

private:
    void Update() override;
    // Escape: the top panel closes, then a lesson's tap-to-continue words, then the drawer; otherwise it does what the
    // drawer's exit button does.
    void OnBackKey();
    void MoveBarsOut() const;
    void SlideDrawer(bool out);
    void ShowSwitches() const;
    void ClickSettingBtn();
    void ClickBKBtn();
    void ClickFXBtn();
    void ClickExitBtn();
    void ClickSkipBtn();

    Ref<engine::RectTransform> m_leftRoot;
    Ref<engine::RectTransform> m_rightRoot;
    Ref<engine::RectTransform> m_settingTweenTran;
    Ref<SceneObject> m_soundCloseImage;
    Ref<SceneObject> m_musicCloseImage;
    Ref<engine::Button> m_btnSkip;
    bool m_isMoving = false;
    bool m_isOut = false;
    bool m_isLeaving = false;
};
