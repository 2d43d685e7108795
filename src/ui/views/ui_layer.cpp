/*
 * Runs the life of the views on a layer, from request to disposal. Open puts a request on the
 * stack or in the queue; a stacked one gets its view from the cache or a load, and Update shows
 * it. Close takes the request off the stack, hides the view and leaves it for Update to cache or
 * destroy, then lets the next waiting request in if the stack is empty. Stack, queue and open
 * views are matched by screen ID, so they must change together. UIService keeps one layer for each
 * type and passes its events on.
 */
#include "ui/views/ui_layer.h"

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "platform/assets/asset_fetch_system.h"

namespace Qelm::UI2 {
namespace {

constexpr float kWidescreen = 1.7777778f;
constexpr float kUnloadSeconds = 1;

// Compares screen IDs, not pointers: two separate requests for one screen count as the same.
auto SameScreenAs(const AUILayer::Request& data) {
    return [id = data->ScreenId()](const AUILayer::Request& other) { return other->ScreenId() == id; };
}

// The exception ends Adopt, and LoadView turns it into a rejected promise.
[[noreturn]] void Discard(const Ref<SceneObject>& object, const std::string& reason) {
    Destroy(object);
    throw std::runtime_error(reason);
}

} // namespace

REGISTER_COMPONENT(HudLayer);
REGISTER_COMPONENT(PopupLayer);
REGISTER_COMPONENT(FlyLayer);
REGISTER_COMPONENT(TopLayer);

void AUILayer::Describe(Fields& fields) {
    AUIHideable::Describe(fields);
    fields.Add("adjustScaleBasedOnRatio", adjustScaleBasedOnRatio);
    fields.Add("pauseEnterScheduled", pauseEnterScheduled);
}

void AUILayer::OnCreated() {
    UIService::Register(this, type);
    canvas = Object()->GetOrAddComponent<engine::Canvas>();
    // Kept so that ResetCanvasSortOrder can undo later changes.
    defaultCanvasSortOrder = canvas->GetSortingOrder();
    // An aspect of 2.0 gives 1; 1.5, or exactly kWidescreen, gives 0.
    if (const auto scaler = GetComponent<engine::CanvasScaler>(); scaler && adjustScaleBasedOnRatio)
        scaler->matchWidthOrHeight = engine::Screen::Aspect() > kWidescreen ? 1 : 0;
}

void AUILayer::OnDestroyed() {
    UIService::Unregister(this, type);
}

// A pause comes before priority, so even a Foreground request waits if it obeys. Otherwise
// Foreground goes on top of the stack at once, while others wait until it is empty. A request for
// a screen already on the stack, with none waiting, changes nothing.
void AUILayer::Open(const Request& data) {
    if (pauseEnterScheduled && data->obeyAllocation)
        return Schedule(data);
    if (data->Prio == UIPriority::Foreground) {
        std::erase_if(scheduledDatas, SameScreenAs(data));
        if (!IsVisual(data))
            Push(data);
    } else if (std::ranges::any_of(scheduledDatas, SameScreenAs(data))) {
        Schedule(data);
    } else if (IsVisualEmpty()) {
        Push(data);
    } else if (!IsVisual(data)) {
        Schedule(data);
    }
}

// It takes the place of a request for the same screen, if one waits.
void AUILayer::Schedule(const Request& data) {
    data->SetState(UIState::Scheduled);
    const auto waiting = std::ranges::find_if(scheduledDatas, SameScreenAs(data));
    if (waiting == scheduledDatas.end())
        scheduledDatas.push_back(data);
    else
        *waiting = data;
}

// The request must be on the stack before OpenView, because Adopt refuses an asynchronously loaded
// view whose screen is not there.
void AUILayer::Push(const Request& data) {
    data->SetState(UIState::Visible);
    visualStackDatas.push_back(data);
    OpenView(data);
}

void AUILayer::DequeueNext() {
    if (!IsVisualEmpty() || scheduledDatas.empty())
        return;
    // Copied, since the erase below destroys the queue's own entry.
    const Request next = scheduledDatas.front();
    scheduledDatas.erase(scheduledDatas.begin());
    Push(next);
}

void AUILayer::Close(const Request& data) {
    std::erase_if(scheduledDatas, SameScreenAs(data));
    const auto shown = std::ranges::find_if(visualStackDatas, SameScreenAs(data));
    if (shown == visualStackDatas.end())
        return;
    // The stacked request may be another object than `data`, and it is the one a running load
    // holds, so it must be the one marked Closed. The copy outlives the erase.
    const Request closing = *shown;
    closing->SetState(UIState::Closed);
    visualStackDatas.erase(shown);
    CloseView(closing);
    DequeueNext();
}

// Each view is closed in its own try, so one that throws does not keep the rest open. Waiting
// requests are dropped, not opened.
void AUILayer::Clear() {
    for (const std::string& screenId : visibleViews.Keys()) {
        try {
            CloseView(Request(GetVisibleView(screenId)->data));
        } catch (const std::exception& error) {
            Log::Warning("{} did not close: {}", screenId, error.what());
        }
    }
    visibleViews.Clear();
    scheduledDatas.clear();
    visualStackDatas.clear();
}

// Resuming lets in one waiting request at most, and only if the stack is empty.
void AUILayer::SetPauseEnterScheduled(bool isPause) {
    pauseEnterScheduled = isPause;
    if (!isPause)
        DequeueNext();
}

Promises::Promise<AUILayer::View> AUILayer::OpenView(const Request& data) {
    return GetView(data).Then(Guard(this, [this, data](const View& view) {
        visibleViews.Set(data->ScreenId(), view);
        assetLoadView.push_back(view);
    }));
}

Promises::Promise<AUILayer::View> AUILayer::GetView(const Request& data) {
    const Promises::Promise<View> promise;
    // A cached view only gets the new request; it does not pass through Adopt, so Load is not
    // called on it again.
    if (const View cached = TakeCached(data->AssetId)) {
        cached->data = data;
        promise.Resolve(cached);
    } else {
        LoadView(data, promise);
    }
    return promise;
}

// The parameters are taken by value because the coroutine still needs them after co_await, when
// the caller's references may be gone.
Task<> AUILayer::LoadView(Request data, Promises::Promise<View> promise) {
    AssetFetchSystem& assets = AssetFetchSystem::Instance();
    Ref<SceneObject> object;
    if (data->async)
        object = co_await assets.InstantiateAsync(data->AssetId, Object());
    else
        object = assets.Instantiate(data->AssetId, Object());
    try {
        promise.Resolve(Adopt(object, data));
    } catch (const std::runtime_error& error) {
        promise.Reject(error);
    }
}

AUILayer::View AUILayer::Adopt(const Ref<SceneObject>& object, const Request& data) const {
    const View view = object ? object->GetComponent<AUIView>() : nullptr;
    if (!view)
        Discard(object, engine::Format("[AUILayer]The loaded asset '{0}' doesn't have on it.", data->AssetId));
    // Keeps the view out of sight when its object becomes active below; ShowView reveals it.
    view->SetViewVisibility(false);
    // Both tests are needed. If a screen is closed and opened again during its first load,
    // IsVisual finds the new request, and only the Closed state tells that the first is no longer
    // wanted.
    if (data->async && (!IsVisual(data) || data->State == UIState::Closed))
        Discard(object, "result.State == Statuses.Rejected || data.UIState == Statuses.Closed");
    if (data->async && visibleViews.Contains(data->ScreenId()))
        Discard(object, " or loading this.visibleViews existed!");
    view->data = data;
    object->SetActive(true);
    view->Load();
    return view;
}

// The view leaves the cache, so it cannot be handed out twice; the one cached last goes first.
AUILayer::View AUILayer::TakeCached(const std::string& assetId) {
    std::vector<View>& cached = cachedViews[assetId];
    if (cached.empty())
        return nullptr;
    const View newest = cached.back();
    cached.pop_back();
    return newest;
}

void AUILayer::Update() {
    // The list is emptied before the loop, so views that arrive while these are shown wait for the
    // next frame and do not disturb the iteration.
    for (const View& view : std::exchange(assetLoadView, {}))
        ShowView(view);
    if (assetUnLoadView.empty())
        return;
    // One closed view is disposed of per frame: three closed together take three frames.
    const View closed = assetUnLoadView.front();
    assetUnLoadView.pop_front();
    Dispose(closed);
}

// A caching view is kept without Unload, under its asset ID, where TakeCached finds it.
void AUILayer::Dispose(const View& view) {
    if (view->IsCaching())
        return cachedViews[view->data->AssetId].push_back(view);
    view->Unload();
    Destroy(view->Object(), kUnloadSeconds);
}

void AUILayer::ShowView(const View& view) {
    SetVisible(view, true);
    view->Show();
    OnShowUIEvent.Raise(view);
    // Comes last, as the new view may hide those below it or be hidden by one above.
    UpdateVisibility();
}

void AUILayer::CloseView(const Request& data) {
    if (const View view = GetVisibleView(data->ScreenId())) {
        view->Hide();
        visibleViews.Remove(data->ScreenId());
        std::erase(assetLoadView, view); // closed before it could show
        OnHideUIEvent.Raise(view);
        SetVisible(view, false);
        assetUnLoadView.push_back(view);
    }
    // Runs even when no view was found, as the request may have left the stack before its view
    // loaded.
    UpdateVisibility();
}

void AUILayer::SetVisible(const View& view, bool state) const {
    if (view->SetViewVisibility(state))
        OnVisibleUIEvent.Raise(view);
}

// A view is hidden if any view above it is Exclude, unless it is Stand itself. With A, B (Stand),
// C (Exclude) and D from the bottom up, A is hidden while B, C and D stay visible.
void AUILayer::UpdateVisibility() const {
    const std::vector<View> views = GetVisibleViews();
    const auto hidesThoseBelow = [](const View& view) { return view->data->VisibleType == UIVisibleType::Exclude; };
    for (auto view = views.begin(); view != views.end(); ++view) {
        const bool blocked = std::any_of(view + 1, views.end(), hidesThoseBelow);
        SetVisible(*view, !blocked || (*view)->data->VisibleType == UIVisibleType::Stand);
    }
    if (!views.empty())
        views.back()->Object()->SetAsLastSibling();
    canvas->receivesPointers = !visibleViews.IsEmpty();
}

bool AUILayer::SetViewVisibility(bool state) {
    const bool changed = AUIHideable::SetViewVisibility(state);
    // The canvas takes pointers according to whether views are open, not according to `state`.
    if (changed)
        canvas->receivesPointers = !visibleViews.IsEmpty();
    return changed;
}

// True from Push on, even while the view is still loading.
bool AUILayer::IsVisual(const Request& data) const {
    return std::ranges::any_of(visualStackDatas, SameScreenAs(data));
}

// Follows the order of the stack, not the order in which loads finish, and skips requests whose
// view has not arrived. Views that UpdateVisibility has hidden are still included.
std::vector<AUILayer::View> AUILayer::GetVisibleViews() const {
    std::vector<View> views;
    for (const Request& data : visualStackDatas) {
        if (const View view = GetVisibleView(data->ScreenId()); view && data->State != UIState::Closed)
            views.push_back(view);
    }
    return views;
}

AUILayer::View AUILayer::GetCacheView(const std::string& assetId, const std::string& uniqueId) {
    // Asset "Shop" with the ID "default" is looked up as "Shop_default", so this finds only views
    // whose ScreenId has that form.
    const View open = GetVisibleView(assetId + "_" + uniqueId);
    return open ? open : TakeCached(assetId);
}

int AUILayer::GetCanvasSortOrder() const {
    return canvas->GetSortingOrder();
}

void AUILayer::SetCanvasSortOrder(int order) const {
    canvas->SetSortingOrder(order);
}

void UIService::Register(const Ref<AUILayer>& layer, UILayerType type) {
    if (!panelLayers.TryAdd(type, layer))
        return;
    // The layer itself stands as the receiver, so that unregistering finds these three and no others.
    layer->OnShowUIEvent.Subscribe(layer, [type](const Ref<AUIView>& view) { OnShowUIEvent.Raise(type, view); });
    layer->OnHideUIEvent.Subscribe(layer, [type](const Ref<AUIView>& view) { OnHideUIEvent.Raise(type, view); });
    layer->OnVisibleUIEvent.Subscribe(layer, [type](const Ref<AUIView>& view) { OnVisibleUIEvent.Raise(type, view); });
}

void UIService::Unregister(const Ref<AUILayer>& layer, UILayerType type) {
    // A layer that was refused by Register must not remove the one that holds the type when it is
    // destroyed.
    if (GetUILayer(type).Id() != layer.Id())
        return;
    layer->OnShowUIEvent.UnsubscribeAll(layer);
    layer->OnHideUIEvent.UnsubscribeAll(layer);
    layer->OnVisibleUIEvent.UnsubscribeAll(layer);
    panelLayers.Remove(type);
}

void UIService::Close(UILayerType layerType, const Shared<UIDataBase>& data) {
    const Ref<AUILayer> layer = GetUILayer(layerType);
    if (!layer)
        return;
    layer->Close(data);
    OnCloseUIEvent.Raise(layerType, data);
    // Tested after the layer's Close, which may already have let in a waiting request; then the
    // event is not raised.
    if (layer->IsVisualEmpty())
        OnAllUIClosed.Raise(layerType);
}

} // namespace Qelm::UI2
