#pragma once

#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;

namespace match3 {
class Require;
class TargetModel;
} // namespace match3

// Shows a level's goals for a moment. Play begins when it has gone.
class Match3UI_Box : public UIPanelBase {
public:
    static constexpr auto kName = "Match3UI_Box";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    Ref<SceneObject> box; // Where the mode's popups are put.

    void SetRequire(const std::vector<Shared<match3::TargetModel>>& goals) const;

private:
    Routine AutoHide();

    std::vector<Ref<match3::Require>> m_requires;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnObjectIcon;
    float m_baseWaitDelay = 0;
};
