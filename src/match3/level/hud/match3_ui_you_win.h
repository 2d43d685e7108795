#pragma once

#include "ui/framework/ui_panel_base.h"

namespace engine {
class Rig;
}

// The banner for a level whose goals are met. Tapping it away records the win and starts the bonus phase.
class Match3UI_YouWin : public UIPanelBase {
public:
    static constexpr auto kName = "Match3UI_YouWin";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    bool CanClose() const { return m_canClose; }

private:
    Routine ShowAnim();

    Ref<engine::Rig> m_skeletonGraphic; // The cheering figure.
    Ref<engine::Rig> m_youwinAnim;      // The banner.
    Ref<SceneObject> m_effectTran;
    Ref<SceneObject> m_tapHint; // Its call to tap, which shows only once a tap closes it.
    bool m_canClose = true;
};
