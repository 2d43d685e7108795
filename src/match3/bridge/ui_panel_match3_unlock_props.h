#pragma once

#include "engine/canvas/ui.h"
#include "match3/model/types.h"
#include "ui/framework/ui_panel_base.h"

// In the garden: a booster has just unlocked, with what it does. Shown once for each booster, ever.
class UIPanel_Match3_UnlockProps : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    match3::PropsType propsType = match3::PropsType::None;

private:
    std::vector<Ref<SceneObject>> icon_UnlockProps; // Spoon, Brush, Glove, Bell
    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_OK;
    Ref<engine::Text> t_Title;
    Ref<engine::Text> t_Desc;
};

// The first step of a new booster's free try: tap it on the booster bar. Tapping beside it does nothing, nor does the
// back key, and the board takes no swap until the booster is pressed.
class UIPanel_Match3Props_ShowUnlockTutor : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    // Only the booster puts this step away: hidden otherwise, it would leave the board dimmed around a lit piece that
    // no booster is aimed at.
    void AnswerBackKey() override {}

    match3::PropsType propsType = match3::PropsType::None;

private:
    Ref<engine::Text> t_Desc;
    Ref<SceneObject> hand;
};

// The second step: use it on the lit cell.
class UIPanel_Match3Props_ShowUnlockTutorStep2 : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    match3::PropsType propsType = match3::PropsType::None;

private:
    Ref<engine::Text> t_desc;
    Ref<SceneObject> bubble;
};

// Asks before the bell shuffles the board; it serves the bell's free try and every later use.
class UIPanel_Match3Props_Bell : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

    Task<> PlaySpoonAnim();

private:
    Task<> Shuffle();

    Ref<engine::Button> btn_Shuffle;
    bool m_shuffling = false;
};
