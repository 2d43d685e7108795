#pragma once

#include "platform/common/promise.h"
#include "ui/views/ui_view.h"

#include <deque>
#include <map>

namespace engine {
class Canvas;
}

namespace Qelm::UI2 {

enum class UILayerType { Hud = 1, Popup, Fly, Top };

// A canvas with a stack of views, a queue of requests that wait for the stack to empty, and a cache of closed views.
class AUILayer : public AUIHideable {
public:
    using Request = Shared<UIDataBase>;
    using View = Ref<AUIView>;

    void Describe(Fields& fields) override;
    UILayerType Type() const { return type; }
    std::string ToString() const { return std::string(EnumName(type)) + "PanelLayer"; }

    void Open(const Request& data);
    void Close(const Request& data);
    virtual void Clear();
    // While it is paused, the requests that obey that only join the queue.
    void SetPauseEnterScheduled(bool isPause);

    // The view shows in the frame after it has loaded.
    virtual Promises::Promise<View> OpenView(const Request& data);
    virtual void ShowView(const View& view);
    virtual void CloseView(const Request& data);
    bool SetViewVisibility(bool state) override;

    bool IsVisualEmpty() const { return visualStackDatas.empty(); }
    bool IsVisual(const Request& data) const;
    // From the bottom up.
    std::vector<View> GetVisibleViews() const;
    View GetVisibleView(const std::string& screenId) const { return visibleViews.Get(screenId); }
    // The open view, or else one that is taken out of the cache.
    View GetCacheView(const std::string& assetId, const std::string& uniqueId = "default");

    int GetCanvasSortOrder() const;
    void SetCanvasSortOrder(int order) const;
    void ResetCanvasSortOrder() const { SetCanvasSortOrder(defaultCanvasSortOrder); }

    Event<const View&> OnShowUIEvent;
    Event<const View&> OnHideUIEvent;
    Event<const View&> OnVisibleUIEvent;

protected:
    explicit AUILayer(UILayerType layerType) : type(layerType) {}

    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Schedule(const Request& data);
    void Push(const Request& data);
    void DequeueNext();

    Promises::Promise<View> GetView(const Request& data);
    Task<> LoadView(Request data, Promises::Promise<View> promise);
    // Readies the view of a new object; throws when there is none, or it is no longer wanted.
    View Adopt(const Ref<SceneObject>& object, const Request& data) const;
    View TakeCached(const std::string& assetId);
    void Dispose(const View& view);

    void SetVisible(const View& view, bool state) const;
    void UpdateVisibility() const;

    UILayerType type;
    bool adjustScaleBasedOnRatio = true;
    bool pauseEnterScheduled = false;
    Ref<engine::Canvas> canvas;
    int defaultCanvasSortOrder = 0;

    std::vector<Request> scheduledDatas;
    std::vector<Request> visualStackDatas;
    engine::OrderedMap<std::string, View> visibleViews;
    std::vector<View> assetLoadView;
    std::deque<View> assetUnLoadView;
    std::map<std::string, std::vector<View>> cachedViews;
};

template <UILayerType kType>
class LayerOfType : public AUILayer {
public:
    LayerOfType() : AUILayer(kType) {}
};

using HudLayer = LayerOfType<UILayerType::Hud>;
using PopupLayer = LayerOfType<UILayerType::Popup>;
using FlyLayer = LayerOfType<UILayerType::Fly>;
using TopLayer = LayerOfType<UILayerType::Top>;

// Knows the layer of each type, and passes on what happens on them.
class UIService {
public:
    // The first layer of a type keeps it.
    static void Register(const Ref<AUILayer>& layer, UILayerType type);
    static void Unregister(const Ref<AUILayer>& layer, UILayerType type);
    static Ref<AUILayer> GetUILayer(UILayerType type) { return panelLayers.Get(type); }
    static void Close(UILayerType layerType, const Shared<UIDataBase>& data);

    static inline Event<UILayerType, const Shared<UIDataBase>&> OnCloseUIEvent;
    static inline Event<UILayerType> OnAllUIClosed;
    static inline Event<UILayerType, const Ref<AUIView>&> OnShowUIEvent;
    static inline Event<UILayerType, const Ref<AUIView>&> OnHideUIEvent;
    static inline Event<UILayerType, const Ref<AUIView>&> OnVisibleUIEvent;

private:
    static inline engine::OrderedMap<UILayerType, Ref<AUILayer>> panelLayers;
};

} // namespace Qelm::UI2
