#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

// The task pass: its tasks with their progress towards the next star, and the pass's rewards by the points they need.
class TestActivity_UI_TaskPass : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void OnBuy();
    void OnAdd();

protected:
    void Update() override;

private:
    void Fill();
    void FillTasks();
    void FillPass();

    Ref<engine::Text> m_countdown;
    Ref<engine::Text> m_points;
    Ref<SceneObject> m_tasks;
    Ref<SceneObject> m_pass;
    Ref<engine::Button> m_buy;
    float m_sinceCountdown = 1; // seconds
};
