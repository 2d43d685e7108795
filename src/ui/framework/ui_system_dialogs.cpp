// The ways of opening a dialog that close other panels first, and closing all.

#include "progress/tips/tome_tip.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/popup_ui_base.h"
#include "ui/framework/ui_system.h"

namespace {

// One fixed wait for all the panels together, as they fade side by side on routines that nobody
// awaits.
constexpr float kCloseAllSeconds = 0.35f;

// Keeps the waiting panels from slipping into a stack that is only empty for the moment.
class QueueHold {
public:
    // A count and not a flag, so that closings that overlap each keep the queue waiting until the
    // last has ended.
    explicit QueueHold(int& holds) : m_holds(holds) { ++m_holds; }
    QueueHold(const QueueHold&) = delete;
    ~QueueHold() { --m_holds; }

private:
    int& m_holds;
};

} // namespace

void UISystem::Show(const Shared<ModalDialogDefinition>& modalDef, ShowUIType showUIType) {
    Instance().OpenUIPanel(modalDef, UIShowLayer::Popup, showUIType);
}

void UISystem::OpenUIPanel(std::string pathKey, UIShowLayer uiLayer, ShowUIType showUIType) {
    OpenUIPanel(MakeShared<ModalDialogDefinition>(std::move(pathKey), uiLayer), uiLayer, showUIType);
}

void UISystem::OpenUIPanel(const Shared<ModalDialogDefinition>& def, UIShowLayer uiLayer, ShowUIType showUIType) {
    if (!def)
        return;
    def->SetShowLayer(EnumName(uiLayer));
    Run(Coroutine_OpenUI(def, showUIType));
}

Routine UISystem::Coroutine_OpenUI(Shared<ModalDialogDefinition> def, ShowUIType showUIType) {
    if (HasUIInStack()) {
        if (showUIType == ShowUIType::RemoveAll)
            co_await Coroutine_CloseAllUI(false, true, {});
        else if (showUIType == ShowUIType::ReplaceFirst)
            co_await CloseTopPanel();
        else if (showUIType == ShowUIType::RefreshSame && ContainesUI(def->UIPrefabName))
            co_return RefreshSame(def->UIPrefabName);
    }
    ShowUI(def);
}

// Needs a stack that is not empty. The hold ends as this returns, so the caller's dialog is shown
// before the queue is tried again.
Routine UISystem::CloseTopPanel() {
    const QueueHold hold(m_queueHolds);
    const Ref<UIBase> top = _uiList.back();
    if (top.Is<PopupUIBase>()) {
        co_await Coroutine_HideUI(top.As<PopupUIBase>());
    } else {
        Internal_HideUI(top);
        // Ends when the hide has run its course or the panel has been destroyed.
        co_await WaitWhile([&] { return top && top->IsHiding; });
    }
    // The popup's hide does not touch the stack, so its entry has to be removed here.
    std::erase(_uiList, top);
}

// Drops panels from the top until the named one is uppermost. With A, B and C stacked, refreshing
// A starts hiding C and then B without waiting for either.
void UISystem::RefreshSame(std::string_view prefabName) {
    while (HasUIInStack()) {
        const Ref<UIBase> top = _uiList.back();
        if (top && top->IsPanel(prefabName))
            return RefreshPanel(top.As<PopupUIBase>());
        _uiList.pop_back();
        if (!top)
            Log::Error("has empty UI");
        Dismiss(top, true);
    }
}

void UISystem::RefreshPanel(const Ref<PopupUIBase>& popupUI) {
    if (!popupUI)
        return;
    // Runs the hooks of a full hide and show back to back, without a tween, so the panel resets
    // itself while its object stays.
    popupUI->OnHideBegin();
    popupUI->OnHideEnd();
    popupUI->OnRemove();
    PlayPageFlip();
    popupUI->Object()->SetActive(true);
    popupUI->SetCatchesTaps(true);
    popupUI->SetPanelAlphaToOne();
    popupUI->OnRefresh();
    popupUI->OnShowBegin();
    popupUI->OnShowEnd();
}

// Starts hiding a panel that has been taken off the stack. None of the actions and tips that were put off follow.
void UISystem::Dismiss(const Ref<UIBase>& panel, bool isUseTween) {
    if (panel.Is<PopupUIBase>()) {
        Run(Coroutine_HideUI(panel.As<PopupUIBase>(), isUseTween));
    } else if (panel) {
        Internal_HideUI(panel);
        if (!isUseTween)
            panel->Object()->SetActive(false);
    }
}

// Leaves the stack and the queue alone, unlike the base class's hide; callers see to both.
// `IsHidingUI` makes a second call return at once.
Routine UISystem::Coroutine_HideUI(Ref<PopupUIBase> popupUI, bool isUseTween) {
    if (!popupUI || popupUI->IsHidingUI)
        co_return;
    popupUI->IsHidingUI = true;
    popupUI->SetCatchesTaps(false);
    popupUI->OnHideBegin();
    if (isUseTween)
        co_await Run(popupUI->HidePopupTween());
    // The popup may have been destroyed during the tween.
    if (!popupUI)
        co_return;
    popupUI->OnHideEnd();
    popupUI->OnRemove();
    popupUI->IsHidingUI = false;
    popupUI->Object()->SetActive(false);
    if (popupUI->CycleType() != UICycleType::Eternal)
        Destroy(popupUI->Object());
}

void UISystem::CloseAllUI(bool progressCB, bool isUseTween, UIAction closeAllCallBack) {
    PlayPageFlip();
    Run(Coroutine_CloseAllUI(progressCB, isUseTween, std::move(closeAllCallBack)));
}

Routine UISystem::Coroutine_CloseAllUI(bool progressCB, bool isUseTween, UIAction closeAllCallBack) {
    if (HasUIInStack()) {
        const QueueHold hold(m_queueHolds);
        // Empties the stack at once while the panels are still fading, which is why the hold is
        // needed. Unmanaged panels stay up.
        for (const Ref<UIBase>& panel : std::exchange(_uiList, {}))
            Dismiss(panel, isUseTween);
        if (isUseTween)
            co_await WaitSeconds(kCloseAllSeconds);
    }
    RunIfSet(closeAllCallBack);
    // Must come before the registered panels are queued below, or they would be held over as well.
    HoldOverWaitingPanels();
    TomeTip::CLear();
    if (progressCB)
        ProgressCallBack();
    // The dictionary is emptied first, so a panel registered during the loop waits for the next
    // closing.
    for (const auto& [key, queuePanel] : std::exchange(afterAllCloseAndwaitForShowUIQueueDic, {}))
        queuePanel();
}

void UISystem::AddPanelAfterAllClose(const std::string& key, const Shared<UIDataBase>& def, UIShowLayer uiLayer) {
    if (!def)
        return;
    afterAllCloseAndwaitForShowUIQueueDic.TryAdd(key, [def, uiLayer] {
        // The layer is set when the panel is queued, so a change to `def` in the meantime does not
        // matter.
        def->SetShowLayer(EnumName(uiLayer));
        Instance().AddToWaitShowList(def);
    });
}
