/*
 * Carries each panel from request to disposal in two coroutines, one that shows and one that
 * hides, which run on a shared host and meet in the panel's flags and the lists of open panels. A
 * show gets its object from the derived class, initialises it once, puts it on a list and then
 * waits for its show routine. The id of the opening request and the stack together decide whether
 * the queue may move. The end of a hide and a show that comes to nothing both try the queue, so
 * one waiting panel follows another.
 */
#include "ui/framework/ui_system_base.h"

#include "platform/common/scene_hooks.h"
#include "ui/framework/pictures_ahead.h"

#include <ranges>

namespace Qelm::UI {
namespace {

bool NamesPanel(const Shared<UIDataBase>& data) {
    return data && !data->UIPrefabName.empty();
}

} // namespace

RoutineHandle UISystemBase::Run(Routine routine) {
    const Ref<SystemMonoEvent> host = SystemMonoEvent::Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void UISystemBase::ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB, UIAction endCB) {
    Internal_ShowUI(uiData, std::move(startCB), std::move(endCB), {});
}

void UISystemBase::Internal_ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB, UIAction endCB,
                                   PanelAction getPrefabCB) {
    if (!NamesPanel(uiData) || CurrentShowingUIUniqueID == uiData->UIUniqueID())
        return;
    // Set before the routine starts, so the queue already counts this request as opening while its
    // object is still being made.
    CurrentShowingUIUniqueID = uiData->UIUniqueID();
    Run(ShowSequence(uiData, std::move(startCB), std::move(endCB), std::move(getPrefabCB)));
}

Routine UISystemBase::ShowSequence(Shared<UIDataBase> data, UIAction startCB, UIAction endCB, PanelAction getPrefabCB) {
    Ref<UIBase> panel;
    co_await GetOrCreateUIAsync(data, [&](const Ref<UIBase>& obtained) {
        panel = obtained;
        RunIfSet(getPrefabCB, panel);
    });
    // Without an object neither `startCB` nor `endCB` runs.
    if (!panel)
        co_return AbandonShow();

    panel->IsHiding = false;
    panel->SetCatchesTaps(true);
    panel->IsShowing = true;
    RunIfSet(startCB);
    panel->OnSetUIData(data);
    if (!panel->IsInit()) {
        panel->OnInitUI();
        panel->SetInitUI();
        pictures_ahead::Read(*panel->Object());
        co_await WaitFrame();
        // The panel can be destroyed during the frame's wait, which empties the Ref. It is on no
        // list yet, and only the id has held the queue back.
        if (!panel)
            co_return AbandonShow();
    }

    (data->managedBySystem ? _uiList : _uiList_NoManaged).push_back(panel);
    ShowCurrentMaskGroup(panel);
    panel->Object()->SetActive(true);
    RunIfSet(data->ShowStartCallBack, panel);

    const RoutineHandle showing = panel->Coroutine_ShowUI = Run(panel->OnShowUI());
    co_await showing;
    if (!panel)
        co_return AbandonShow();
    if (!panel->IsShowing)
        co_return; // a hide has cut it short

    panel->Coroutine_ShowUI = {};
    panel->IsShowing = false;
    RunIfSet(data->ShowEndCallBack, panel);
    // Cleared before `endCB`, so that the callback may ask for the same panel again without being
    // ignored.
    CurrentShowingUIUniqueID.clear();
    RunIfSet(endCB);
}

// No hide will follow, so whatever waits behind this request must be moved on from here.
void UISystemBase::AbandonShow() {
    CurrentShowingUIUniqueID.clear();
    // Destroyed panels compare equal to null. Left in the stack, they would keep it from counting
    // as empty and the queue would never move.
    std::erase(_uiList, nullptr);
    TryShowWaitShowUI();
}

void UISystemBase::HideUI(const Ref<UIBase>& ui, UIAction startCB, UIAction endCB) {
    Internal_HideUI(ui, std::move(startCB), std::move(endCB));
}

void UISystemBase::HideUI(std::string_view prefabName, UIAction startCB, UIAction endCB) {
    if (const Ref<UIBase> panel = TryGetUI(prefabName))
        HideUI(panel, std::move(startCB), std::move(endCB));
}

void UISystemBase::HideAllUI() {
    // Works on a copy, since each hide erases its panel from `_uiList` when it ends. The topmost
    // goes first.
    const std::vector<Ref<UIBase>> stack = _uiList;
    for (const Ref<UIBase>& panel : stack | std::views::reverse)
        HideUI(panel);
}

void UISystemBase::Internal_HideUI(const Ref<UIBase>& ui, UIAction startCB, UIAction endCB) {
    if (ui && !ui->IsHiding)
        Run(HideSequence(ui, std::move(startCB), std::move(endCB)));
}

Routine UISystemBase::HideSequence(Ref<UIBase> panel, UIAction startCB, UIAction endCB) {
    const Shared<UIDataBase> data = panel->UIPanelData();
    InterruptShow(*panel);
    panel->IsHiding = true;
    panel->SetCatchesTaps(false);
    RunIfSet(startCB);
    HideCurrentMaskGroup(panel);
    if (data)
        RunIfSet(data->HideStartCallBack, panel);

    panel->Coroutine_HideUI = Run(panel->OnHideUI());
    co_await panel->Coroutine_HideUI;

    panel->Coroutine_HideUI = {};
    // Off the lists before the callbacks below, so they already see the stack without this panel.
    std::erase(_uiList, panel);
    std::erase(_uiList_NoManaged, panel);
    panel->IsHiding = false;
    if (data)
        RunIfSet(data->HideEndCallBack, panel);
    panel->Object()->SetActive(false);
    CycleOrDestoryUI(panel);
    RunIfSet(endCB);
    // Comes last, when the panel has left the stack and can no longer hold up the next one.
    TryShowWaitShowUI();
}

void UISystemBase::InterruptShow(UIBase& panel) {
    if (!panel.IsShowing || !panel.Coroutine_ShowUI.IsRunning())
        return;
    std::exchange(panel.Coroutine_ShowUI, {}).Stop();
    panel.IsShowing = false;
    CurrentShowingUIUniqueID.clear();
}

void UISystemBase::AddToWaitShowList(const Shared<UIDataBase>& uiData) {
    if (!NamesPanel(uiData))
        return;
    // Only the request next in line is compared. With A and B waiting, another A is dropped but
    // another B joins the end.
    const std::string next =
        _waitShowUIQueue.empty() ? CurrentShowingUIUniqueID : _waitShowUIQueue.front()->UIUniqueID();
    if (uiData->UIUniqueID() == next)
        return;
    _waitShowUIQueue.push_back(uiData);
    TryShowWaitShowUI();
}

void UISystemBase::TryShowWaitShowUI() {
    if (_waitShowUIQueue.empty() || !_uiList.empty() || HasInShowingUI() || m_queueHolds > 0)
        return;
    const Shared<UIDataBase> next = _waitShowUIQueue.front();
    // Taken off before it is shown, so that a call back into the queue from the show cannot open
    // it twice.
    _waitShowUIQueue.pop_front();
    ShowUI(next);
}

void UISystemBase::ShowCurrentMaskGroup(const Ref<UIBase>& currentUI) const {
    currentUI->SetMaskGroupAlpha(false, false);
    currentUI->SetMaskGroupAlpha(true, true);
    HandOverMask(currentUI, false);
}

void UISystemBase::HideCurrentMaskGroup(const Ref<UIBase>& currentUI) const {
    currentUI->SetMaskGroupAlpha(false, true);
    HandOverMask(currentUI, true);
}

// Goes down from the top, and only the first panel that qualifies can get its mask back. With A, B
// and C stacked, hiding C turns B's mask on and A's off, while showing C turns both off. Panels
// that opt out are passed over and do not count as the nearest.
void UISystemBase::HandOverMask(const Ref<UIBase>& currentUI, bool toPanelBelow) const {
    bool nearest = true;
    for (const Ref<UIBase>& panel : _uiList | std::views::reverse) {
        if (!panel || panel == currentUI || !panel->AutoChangeMaskAlphaWhenCovered)
            continue;
        panel->SetMaskGroupAlpha(nearest && toPanelBelow, nearest);
        nearest = false;
    }
}

} // namespace Qelm::UI
