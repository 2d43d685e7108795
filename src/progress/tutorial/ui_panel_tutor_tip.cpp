/*
 * Shows the popup of a tip step and hands control back to the tutorial once it is closed. OnShowUI
 * takes over the data, writes the terms and waits for the illustration before the base class shows
 * the panel, so the picture doesn't pop in late. OnHideUI destroys the illustration only after the
 * base class has finished hiding.
 */
#include "progress/tutorial/ui_panel_tutor_tip.h"

#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_TutorTip);

void UIPanel_TutorTip::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("txt_Title", txt_Title);
    fields.Add("txt_Tip", txt_Tip);
    fields.Add("txt_Continue", txt_Continue);
    fields.Add("tipRoot", tipRoot);
    fields.Handler("Close", this, &UIPanel_TutorTip::Close);
}

void UIPanel_TutorTip::OnInitUI() {
    UIPanelBase::OnInitUI();
    // This has to follow the base call: Clear drops the handlers already on the mask button, so
    // that a tap there runs Close alone.
    if (_maskCloseBtn) {
        _maskCloseBtn->Clicked.Clear();
        _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_TutorTip::Close);
    }
}

Routine UIPanel_TutorTip::OnShowUI() {
    if (const auto data = DataAs<UIPanelData_TutorTip>()) {
        tutorTipTitle = data->tutorTipTitle;
        tutorTipContent = data->tutorTipContent;
        tutorTipPrefab = data->tutorTipPrefab;
    }
    if (txt_Title)
        hud::WriteTerm(txt_Title, tutorTipTitle);
    if (txt_Tip)
        hud::WriteTerm(txt_Tip, tutorTipContent);
    co_await IntPanelData();
    if (txt_Continue)
        hud::WriteTerm(txt_Continue, "UI/Taptocontinue");
    co_await UIPanelBase::OnShowUI();
}

Task<> UIPanel_TutorTip::IntPanelData() {
    if (tutorTipPrefab.empty())
        co_return;
    // The previous illustration goes before the load starts, so Illustration() gives none during
    // the wait and two never stand under the root together.
    if (tipRootPrefabGO)
        Destroy(tipRootPrefabGO);
    tipRootPrefabGO = nullptr;
    const engine::AssetHandle request = engine::Assets::LoadAsync<SceneObject>(tutorTipPrefab);
    co_await request.Completion();
    if (const Ref<SceneObject> blueprint = request.Result<SceneObject>())
        tipRootPrefabGO = Instantiate(blueprint, tipRoot ? tipRoot : Object());
    else
        Log::Warning("The tutor tip has no illustration called {}", tutorTipPrefab);
}

Routine UIPanel_TutorTip::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    if (tipRootPrefabGO)
        Destroy(tipRootPrefabGO);
    tipRootPrefabGO = nullptr;
}

void UIPanel_TutorTip::Close() {
    // The tutorial moves on from the hide callback, and the type check keeps a panel closed during
    // another kind of step from skipping that step.
    UISystem::Instance().HideUI(this, {}, [] {
        const auto tutor = UI_TutorManager::Instance();
        if (tutor && tutor->IsInTutorType<UI_TutorClickTutorTip>())
            tutor->GoNextTutor(1);
    });
}
