#pragma once

#include "engine/prelude.h"

#include <vector>

class UIPanel_MainPanel;

namespace engine {
class CanvasGroup;
}

// Stands on a row of the HUD's buttons along the screen's foot. On a narrow or upright screen the bar that tells of the
// selected object is wider than the room beside the row, and would stand over some of its buttons: while it shows
// there, those buttons give way, neither drawn nor taken, and they come back as soon as the bar folds, goes or leaves
// them clear. Where the row and the bar stand apart, as on a wide screen, nothing is touched.
class GiveWayToInfoBar : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether `button`, one of the buttons of such a row, has given way to the bar and is out of sight, as what tells
    // of it beside it waits to be seen with it.
    static bool HasGivenWay(const SceneObject& button);

private:
    void LateUpdate() override;
    void OnDisabled() override;
    void Restore();

    Ref<UIPanel_MainPanel> m_panel;
    // The buttons that have given way, each with what hides it.
    std::vector<Ref<engine::CanvasGroup>> m_away;
};
