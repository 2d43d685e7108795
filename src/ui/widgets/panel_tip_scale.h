#pragma once

#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

// A bubble that pops open when it is shown, and closes when the player touches anything else.
class PanelTipScale : public Component {
public:
    void Describe(Fields& fields) override;

    void Close();
    // `results` are the UI objects under a new touch.
    void CheckTipShow(const std::vector<Ref<SceneObject>>& results);

    bool IsClose = false;
    Vector3 originalScale{1};
    UIAction OnTipsShowEvent;
    UIAction OnTipsHideEvent;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void StopListening();
};
