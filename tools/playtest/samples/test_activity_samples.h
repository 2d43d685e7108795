#pragma once

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

// The daily sign-in's record, with its sign-in, a missed day to make up and a milestone to collect.
class TestActivity_UI_SignIn : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    void OnSignIn();
    void OnMissDay();
    void OnCollect();

private:
    void RefreshText();

    Ref<engine::Text> m_data;
    Ref<engine::Text> m_signInLabel;
    Ref<engine::InputField> m_missDay;
    Ref<engine::InputField> m_milestone;
};

// The running cycle gift: its packs in order, and the one that can be taken now.
class TestActivity_UI_CycleGiftPack : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    void OnBuy();

private:
    void RefreshText();

    Ref<engine::Text> m_data;
    Ref<engine::InputField> m_index;
};
