#pragma once

#include "ui/framework/ui_action.h"
#include "ui/framework/ui_base.h"

#include <deque>
#include <ranges>
#include <vector>

namespace Qelm::UI {

// The stack of panels, the queue of those that wait for it to empty, and the steps by which a panel comes and goes.
// A panel joins the stack as it opens and leaves it only when it has finished hiding.
class UISystemBase : public engine::Tracked {
public:
    using PanelAction = std::function<void(Ref<UIBase>)>;

    virtual void InitSystem() { HasInit = true; }

    // `startCB` runs when the panel's object is there, and `endCB` when its show routine has ended. A request that is
    // opening already is ignored.
    virtual void ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB = {}, UIAction endCB = {});
    // Shows it once nothing is opening and the stack is empty.
    void AddToWaitShowList(const Shared<UIDataBase>& uiData);

    // `startCB` runs as the hide begins, and `endCB` once the panel is disposed of. A second hide is ignored.
    virtual void HideUI(const Ref<UIBase>& ui, UIAction startCB = {}, UIAction endCB = {});
    void HideUI(std::string_view prefabName, UIAction startCB = {}, UIAction endCB = {});
    // Every panel of the stack, side by side.
    void HideAllUI();

    // The newest panel of that name and kind, managed ones first; empty when there is none.
    // Asked every frame by whatever waits for a panel, so it looks through the lists where they stand.
    template <class U = UIBase>
    Ref<U> TryGetUI(std::string_view prefabName) const {
        for (const auto* list : {&_uiList, &_uiList_NoManaged}) {
            for (const Ref<UIBase>& panel : *list | std::views::reverse) {
                if (panel && panel->IsPanel(prefabName) && panel.Is<U>())
                    return panel.As<U>();
            }
        }
        return nullptr;
    }
    template <class U>
    bool TryGetUI(std::string_view prefabName, Ref<U>& ui) const {
        return static_cast<bool>(ui = TryGetUI<U>(prefabName));
    }

    bool HasInShowingUI() const { return !CurrentShowingUIUniqueID.empty(); }
    // Both from the bottom up.
    const std::vector<Ref<UIBase>>& Stack() const { return _uiList; }
    const std::vector<Ref<UIBase>>& UnmanagedPanels() const { return _uiList_NoManaged; }
    int WaitingCount() const { return static_cast<int>(_waitShowUIQueue.size()); }

    bool HasInit = false;
    // Of the request that began to open last and has not finished; empty when there is none.
    std::string CurrentShowingUIUniqueID;

protected:
    // Hands the panel for the request to `tempUIFinish`, if one can be had.
    virtual Routine GetOrCreateUIAsync(Shared<UIDataBase> panelData, PanelAction tempUIFinish) = 0;
    virtual void CycleOrDestoryUI(const Ref<UIBase>& popupUI) = 0;

    // `getPrefabCB` sees the panel before anything else does.
    void Internal_ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB, UIAction endCB, PanelAction getPrefabCB);
    void Internal_HideUI(const Ref<UIBase>& ui, UIAction startCB = {}, UIAction endCB = {});
    void TryShowWaitShowUI();
    // Starts it on a host that outlives every panel and scene.
    static RoutineHandle Run(Routine routine);

    std::vector<Ref<UIBase>> _uiList;
    std::vector<Ref<UIBase>> _uiList_NoManaged;
    std::deque<Shared<UIDataBase>> _waitShowUIQueue;
    // While above zero the queue keeps waiting, though the stack be empty.
    int m_queueHolds = 0;

private:
    Routine ShowSequence(Shared<UIDataBase> data, UIAction startCB, UIAction endCB, PanelAction getPrefabCB);
    Routine HideSequence(Ref<UIBase> panel, UIAction startCB, UIAction endCB);
    void AbandonShow();
    void InterruptShow(UIBase& panel);

    // Only the topmost panel shows its mask.
    void ShowCurrentMaskGroup(const Ref<UIBase>& currentUI) const;
    void HideCurrentMaskGroup(const Ref<UIBase>& currentUI) const;
    void HandOverMask(const Ref<UIBase>& currentUI, bool toPanelBelow) const;
};

} // namespace Qelm::UI
