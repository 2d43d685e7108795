/*
 * Slides a panel with the level's goals down, pops the goals in one after another, waits, and
 * slides it up again, after which the level starts. The two slides are built once, on creation;
 * each showing fills the goal slots, sets up their pops and starts the downward slide. From there
 * the end callbacks carry control on. The pops and the wait are tied together by m_baseWaitDelay,
 * which must be set before the first slide ends.
 */
#include "match3/view/goals/level_require_preview.h"

#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/popup/popup_panel_manager.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/level/variable_speed_config.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/goals/require.h"

namespace match3 {
namespace {

const VariableSpeedConfigScriptable::VariableLevelRequire& Timings() {
    return Match3Model::VariableConfig().requirePreview;
}

} // namespace

REGISTER_COMPONENT(LevelRequirePreview);

void LevelRequirePreview::Describe(Fields& fields) {
    SlidingPopup::Describe(fields);
    fields.Add("Requires", Requires);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

void LevelRequirePreview::OnCreated() {
    if (!UIManager::GetInstance()->AddCacheSceneObject(this))
        return;
    SlidingPopup::OnCreated();
    InitCurve();
}

void LevelRequirePreview::InitCurve() {
    CreateSlides(Timings().slideDownDuration, Timings().slideUpDuration, Timings().extraY);
    slideDown->info.delay = Timings().delay;
    // The wait is worked out when the slide ends, not here, since InitRequireCurves has not yet
    // set m_baseWaitDelay.
    slideDown->endCallBack =
        Guard(this, [this] { Rest(m_baseWaitDelay + Timings().waitUpTime, Timings().waitUpTime); });
    slideUp->endCallBack = Guard(this, [this] {
        LevelController::Current()->LevelDoStart();
        PopupPanelManager::Current()->HideLevelRequirePreviewBox(this);
    });
}

void LevelRequirePreview::OnShowEffectStart() {
    SlidingPopup::OnShowEffectStart();
    if (drawnObjectIcon && !drawnObjectIcon->HasDrawnObject())
        DrawnObject::CreateIcon_ForUI("GardenElf_Ladybug_4", drawnObjectIcon, false);
    SetRequire(LevelController::Current()->Level->targets);
    // SetRequire must come first: it decides which slots are active, and inactive ones get no pop.
    InitRequireCurves();
    slideDown->SetIsExecute(true);
}

void LevelRequirePreview::SetRequire(const std::vector<Shared<TargetModel>>& goals) {
    // Works on a copy, so the level's own list keeps its None goals. Goals beyond the number of
    // slots are not shown.
    std::vector<Shared<TargetModel>> shown = goals;
    std::erase_if(shown, [](const Shared<TargetModel>& goal) { return goal->Type == ItemType::None; });
    for (size_t i = 0; i < Requires.size(); ++i) {
        Requires[i]->Object()->SetActive(i < shown.size());
        Requires[i]->isPreview = true;
        if (i < shown.size())
            Requires[i]->InitView(RequireType::LevelTopBar, shown[i]);
    }
}

void LevelRequirePreview::InitRequireCurves() {
    float delay = 0;
    for (const Ref<Require>& slot : Requires) {
        if (!slot->Object()->IsActive())
            continue;
        const Ref<CurveTemplate> pop = AssetUtility::CreateCurveTemplate(AssetUtility::kJellyInCurve);
        pop->target = slot->Object();
        pop->info.duration = Timings().requirePopTime;
        pop->info.delay = slideDown->Length() + delay;
        pop->SetIsExecute(true);
        // Ends up as the time when the last pop is over, counted from the end of the slide: with 3
        // goals, 0.3 seconds a pop and 0.2 between starts it is 0.4 + 0.3 = 0.7.
        m_baseWaitDelay = delay + Timings().requirePopTime;
        delay += Timings().requireIntervalTime;
    }
}

void LevelRequirePreview::RunMoveOutAction() {
    ForceToMakeOverLayFade();
    SlidingPopup::RunMoveOutAction();
}

void LevelRequirePreview::ForceToMakeOverLayFade() {
    if (uiBoxOverlayInfo)
        uiBoxOverlayInfo->alphaValue = 0;
    UIBoxOverlay::StaticUpdateView();
}

} // namespace match3
