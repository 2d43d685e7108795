#pragma once

#include "engine/canvas/canvas_group.h"
#include "ui/framework/ui_data_base.h"

namespace Qelm::UI {

// The component on the root of every panel: what the panel system needs of it.
class UIBase : public Component {
public:
    void Describe(Fields& fields) override;

    // Once, before the first show. The request is there already.
    virtual void OnInitUI() {}
    // The panel system runs these two to their end, on a host of its own.
    virtual Routine OnShowUI() { return {}; }
    virtual Routine OnHideUI() { return {}; }

    // The back key, while this panel is the top of the stack: it hides the panel without pressing any of its buttons.
    // A panel whose closing must do more (a prompt that moves its tutorial on) closes as its own button does.
    virtual void AnswerBackKey();

    // The language changed while it is up, in this frame, after what keeps words of its own has forgotten them. Texts
    // that name a term follow by themselves; a panel that writes words from code writes them again here.
    virtual void OnLanguageChanged() {}

    virtual void SetMaskGroupAlpha(bool show, bool withTween);
    virtual void SetMainGroupAlpha(bool show);
    virtual void SetMainGroupAlpha(bool show, bool withTween);

    void OnSetUIData(Shared<UIDataBase> data) { m_data = std::move(data); }
    // The request that it was last shown with.
    const Shared<UIDataBase>& UIPanelData() const { return m_data; }
    // The same as a `T`; null when it is none.
    template <class T>
    Shared<T> DataAs() const {
        return m_data.As<T>();
    }
    // Whether it was requested under that name.
    bool IsPanel(std::string_view prefabName) const { return m_data && m_data->UIPrefabName == prefabName; }

    bool IsInit() const { return m_isInit; }
    void SetInitUI() { m_isInit = true; }

    // Whether a tap on it reaches it rather than what lies below. Off for as long as it is hiding: a panel that is
    // fading away must not eat the first tap on what the player already sees under it.
    void SetCatchesTaps(bool catches);
    // Whether a tap at that point of the screen would land on it, were it catching taps as it does while it is up: for
    // a panel fading away, which lets them through meanwhile.
    bool WouldCatchTapAt(Vector2 screenPoint);

    // Whether its mask gives way to that of a panel above it.
    bool AutoChangeMaskAlphaWhenCovered = true;

    // Written by the panel system alone.
    bool IsShowing = false;
    bool IsHiding = false;
    RoutineHandle Coroutine_ShowUI;
    RoutineHandle Coroutine_HideUI;

protected:
    // The content and the backdrop. Unless the template says otherwise, the children "Main" and "Mask".
    Ref<engine::CanvasGroup> _mainGroup;
    Ref<engine::CanvasGroup> _maskGroup;

    void OnLoaded() override;
    void LateUpdate() override { FitToScreen(); }

    // The component of the object at that path below the panel; empty when there is none.
    template <class T>
    Ref<T> Part(std::string_view path) const {
        const Ref<SceneObject> object = Object()->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    // Content wider or taller than the screen, as that of a wide panel on an upright screen, is drawn smaller until
    // it fits, beside a little room at either side; the panel still covers the whole screen, and its mask too.
    void FitToScreen();
    void HearLanguageChanged();

    Shared<UIDataBase> m_data;
    bool m_isInit = false;
    bool m_fitted = false;               // drawn smaller to fit the screen
    Ref<engine::CanvasGroup> m_tapGroup; // the root's, added at the first hide where it has none
    bool m_catchesWhenUp = true;         // as the template has it: some panels let every tap by
};

// A second host for routines that must outlive their panels.
class UISystemMonoEvent : public Component {
public:
    // Empty once the game is shutting down.
    static Ref<UISystemMonoEvent> Instance();

private:
    void OnDestroyed() override { _isApplicationQuit = true; }

    static inline Ref<UISystemMonoEvent> _instance;
    static inline bool _isApplicationQuit = false;
};

} // namespace Qelm::UI
