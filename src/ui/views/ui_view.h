#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

// A second, simpler stack of screens: views on four layers, each of which shows its own in turn. The game's panels do
// not use it; they go through `UISystem`.
namespace Qelm::UI2 {

// Whether a request waits until its layer is free, or shows at once.
enum class UIPriority { Enqueue, Foreground };
enum class UIState { None, Scheduled, Visible, Closed };
// A view hides those below it; or hides nothing; or hides nothing and is never hidden.
enum class UIVisibleType { Exclude, Attach, Stand };

// A request for a view.
class UIDataBase {
public:
    explicit UIDataBase(std::string assetId) : AssetId(std::move(assetId)) {}
    virtual ~UIDataBase() = default;

    // Requests with the same id are for the same screen.
    std::string ScreenId() const { return AssetId + "_" + UniqueId; }
    void SetState(UIState state) { State = state; }

    const std::string AssetId;
    std::string UniqueId = "default";
    UIPriority Prio = UIPriority::Enqueue;
    UIState State = UIState::None;
    UIVisibleType VisibleType = UIVisibleType::Exclude;
    bool async = false;
    // It waits while its layer is paused.
    bool obeyAllocation = false;
};

// Something that is shown and hidden through its canvas group.
class AUIHideable : public Component {
public:
    void Describe(Fields& fields) override;

    // True when that changed it.
    virtual bool SetViewVisibility(bool state);
    bool IsVisible() const { return isVisible; }

    bool blocksRaycasts = true;

private:
    bool isVisible = true;
};

class AUIView : public AUIHideable {
public:
    void Describe(Fields& fields) override;

    // The first and last run once for the object, and the others once for each request.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Unload() = 0;

    // It is kept for the next request when it closes.
    bool IsCaching() const { return caching; }
    std::string ToString() const { return data->ScreenId(); }

    Shared<UIDataBase> data;

private:
    bool caching = false;
};

// A view with content and a backdrop: unless the template says otherwise, "MainGroup" and "MaskGroup".
class UIPanelBase : public AUIView {
public:
    void Describe(Fields& fields) override;

    virtual void SetMaskGroupAlpha(bool show);
    virtual void SetMainGroupAlpha(bool show);
    virtual void ClosePanel();

protected:
    void OnLoaded() override;

    Ref<engine::CanvasGroup> _maskGroup;
    Ref<engine::CanvasGroup> _mainGroup;
    Ref<engine::Button> closeBtn; // for subclasses to wire
};

} // namespace Qelm::UI2
