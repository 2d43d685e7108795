/*
 * Takes a popup through two slides. Showing it starts the first, whose end leads to Rest; the end
 * of the second asks PopupPanelManager to hide the tip, and once hiding is done LevelController is
 * told.
 */
#include "match3/view/effects/congratulation_tip.h"

#include "engine/render/camera.h"
#include "match3/level/level_controller.h"
#include "match3/level/popup/popup_panel_manager.h"
#include "match3/view/effects/curve_template.h"

namespace match3 {

REGISTER_COMPONENT(CongratulationTip);

void CongratulationTip::OnCreated() {
    SlidingPopup::OnCreated();
    InitCurve();
}

void CongratulationTip::InitCurve() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // A camera size of 5 gives 5 * 100 + 250 = 750; with no main camera the distance is 250.
    CreateSlides(0.85f, 0.5f, (camera ? camera->orthographicSize : 0) * 100 + 250);
    slideDown->endCallBack = Guard(this, [this] { Rest(1, 0.8f); });
    slideUp->endCallBack = Guard(this, [this] { PopupPanelManager::Current()->HideCongratulationTip(this); });
}

void CongratulationTip::OnShowEffectStart() {
    SlidingPopup::OnShowEffectStart();
    slideDown->SetIsExecute(true);
}

void CongratulationTip::OnHideEffectDone() {
    SlidingPopup::OnHideEffectDone();
    LevelController::Current()->OnHideCongratulationTip();
}

} // namespace match3
