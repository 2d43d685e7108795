/*
 * Keeps live windows in lists by layer, plays named game actions on the parts of a window, and
 * raises refresh events by group name. Parts look their action up by its description in
 * `GameActionManager`, and windows are found by object name, so both names act as keys. The
 * register does not own the windows: removal takes a window out of its list and destroys it only
 * on request. The layer and scene tables are read separately by `InitWhenEngineInitialize`, whose
 * appends assume one call per manager.
 */
#include "progress/tutorial/windows/ui_manager.h"
#include "progress/tutorial/windows/ui_register_data.h"

#include "engine/assets/assets.h"
#include "engine/canvas/rect_transform.h"
#include "engine/values/json.h"
#include "progress/tutorial/actions/game_action_manager.h"
#include "ui/framework/ui_panel_base.h"

#include <typeinfo>

namespace QelmCore {

// --- Windows and their parts ---

REGISTER_COMPONENT(UI_Window);

// Passes false because the loop already visits the parts; true would make each part start its
// children's actions again. The durations are dropped.
void UI_Window::RunEnterAction() {
    for (const Ref<UI_Base>& part : Object()->GetComponentsInChildren<UI_Base>())
        part->RunAction(UI_Base::UIActionType::eEnter, false);
}

REGISTER_COMPONENT(UI_Base);

void UI_Base::Describe(Fields& fields) {
    fields.Add("generateMember", generateMember_);
    fields.Add("componentName", componentName_);
    fields.Add("generateStandaloneComponent", generateStandaloneComponent_);
    fields.Add("componentDescription", componentDescription_);
    fields.Add("notActive", notActive_);
    fields.Add("enterAction", enterActionDescription_);
    fields.Add("outAction", outActionDescription_);
}

// Records the resting place before an action can move the object. The anchored position is taken
// only with a `RectTransform`, with z from the local position.
void UI_Base::OnCreated() {
    m_initPosition = Object()->Position();
    m_initLocalPosition = Object()->LocalPosition();
    if (const auto rect = GetComponent<engine::RectTransform>())
        m_initAnchoredPosition3D = Vector3(rect->AnchoredPosition(), Object()->LocalPosition().z);
}

bool UI_Base::IsShowGenerateStandaloneComponent() const {
    return !GetComponent<UI_Window>() && generateMember_;
}

// The list starts with the scene object itself, then its components. `typeid(*component)` gives
// the type of the actual component, not of the base pointer.
std::vector<std::string> UI_Base::GetAllComponentsName() const {
    std::vector<std::string> names{engine::ReadableName(typeid(SceneObject))};
    for (Component* component : Object()->ComponentPointers())
        names.push_back(engine::ReadableName(typeid(*component)));
    return names;
}

// True only for a description that is filled in but not registered. An empty one means no action
// and gives false.
bool UI_Base::isEnterActionInvaild() const {
    return !enterActionDescription_.empty() &&
           GameActionManager::Instance().IsActionDescriptionNotRegisted(enterActionDescription_);
}

// Same test as for the enter action: true means that the out description is filled in but names no
// registered action.
bool UI_Base::isOutActionVaild() const {
    return !outActionDescription_.empty() &&
           GameActionManager::Instance().IsActionDescriptionNotRegisted(outActionDescription_);
}

std::vector<std::string> UI_Base::GetActionsDescription() {
    return GameActionManager::Instance().GetAllActionsDescription();
}

// Restores x and y only, and does nothing on an object without a `RectTransform`.
void UI_Base::ResetToInitPosition() {
    if (const auto rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(Vector2(m_initAnchoredPosition3D));
}

float UI_Base::RunAction(UIActionType type, bool recursionChildren) {
    if (type == UIActionType::eEnumCount)
        return 0;
    GameActionManager& actions = GameActionManager::Instance();
    // In this branch the tweens are not kept in `enterAction_` or `outAction_`, so a later run
    // does not complete them. Parts without a usable action are passed over and keep their
    // position.
    if (recursionChildren) {
        for (const Ref<UI_Base>& part : Object()->GetComponentsInChildren<UI_Base>()) {
            const auto action = actions.GetActionByDescription(part->DescriptionOf(type));
            if (action && action->m_Action && action->m_Action->getActionCount() > 0) {
                part->ResetToInitPosition();
                action->m_Action->Run(part->Object());
            }
        }
        return 0;
    }
    const auto action = actions.GetActionByDescription(DescriptionOf(type));
    if (!action || !action->m_Action || action->m_Action->getActionCount() == 0)
        return 0;
    engine::Tween& mine = type == UIActionType::eEnter ? enterAction_ : outAction_;
    engine::Tween& other = type == UIActionType::eEnter ? outAction_ : enterAction_;
    // Finishes both directions first, so that an entrance and an exit do not move the object
    // together. The reset below must come after this, or completing a tween could move the object
    // off its starting place again.
    for (engine::Tween* running : {&mine, &other}) {
        if (running->IsPlaying())
            running->Complete();
    }
    ResetToInitPosition();
    mine = action->m_Action->Run(Object());
    // Empties the slot once the tween ends. The slot is chosen again from `type` through `self`,
    // which is tested first because the part may be gone by then.
    mine.OnComplete([self = Ref<UI_Base>(this), type] {
        if (self)
            (type == UIActionType::eEnter ? self->enterAction_ : self->outAction_) = {};
    });
    // Gives the time of one pass: 6 seconds with a `loopTime_` of 3 give 2. A negative or zero
    // `loopTime_` divides by 1, so the whole duration is returned.
    return mine.Duration() / std::max(1, action->m_Action->loopTime_ < 0 ? 1 : action->m_Action->loopTime_);
}

// --- The register ---

void UI_Manager::InitWhenEngineInitialize() {
    // A layer's index is its position in the table, so reordering the table renumbers the layers.
    // A failure here is logged and the scene table is still read.
    if (const auto layers = UI_LayerRegisterData::getData()) {
        int index = 0;
        for (const UI_LayerRegisterAtomData& entry : layers->dataList_) {
            uiLayerNameIndexDic_.Set(entry.registName_, index++);
            uiLayerNameList_.push_back(entry.registName_);
        }
        Log::Info("UI层级数据加载完毕");
    } else {
        Log::Error("UI层级数据加载失败");
    }
    const auto scenes = UI_SceneRegisterData::getData();
    if (!scenes) {
        Log::Error("UI场景关联数据加载失败");
        return;
    }
    for (const UI_SceneRegisterAtomData& entry : scenes->dataList_) {
        auto& sceneLayers = uiSceneLayerWindowDic_.GetOrAdd(entry.scenePath_);
        for (const std::string& layer : entry.sceneLayerDic_.Keys()) {
            auto& list = sceneLayers.GetOrAdd(layer);
            for (const std::string& window : *entry.sceneLayerDic_.Find(layer))
                list.push_back(window);
        }
    }
    Log::Info("UI场景关联数据加载完毕");
}

Ref<SceneObject> UI_Manager::GetWindow(const std::string& windowName, const std::string& layerName) const {
    const auto* windows = uiFindWindowsDic_.Find(layerName);
    if (!windows)
        return nullptr;
    // Empty references may stay in the list, so each is tested before its name is read. With equal
    // names the window added first wins.
    for (const Ref<SceneObject>& window : *windows) {
        if (window && window->Name() == windowName)
            return window;
    }
    return nullptr;
}

void UI_Manager::AddWindow(const std::string& layerName, const Ref<SceneObject>& window) {
    uiFindWindowsDic_.GetOrAdd(layerName).push_back(window);
}

void UI_Manager::CreateAndAddWindowByName(const std::string& windowName, const std::string& layerName,
                                          UIAddType addType, const Ref<SceneObject>& parent,
                                          const std::function<void(Ref<UIPanelBase>)>& action) {
    // Checked before anything is changed, so an unknown name leaves the layer's present windows
    // alone.
    if (!engine::Templates::Exists(windowName)) {
        Log::Warning("There is no window called {}", windowName);
        return;
    }
    if (addType == UIAddType::eMonopolize) {
        // The list is swapped for an empty one before the windows are destroyed, so the register
        // no longer holds them while that happens.
        for (const Ref<SceneObject>& window : std::exchange(uiFindWindowsDic_.GetOrAdd(layerName), {}))
            Destroy(window);
    }
    const Ref<SceneObject> window = Instantiate(windowName, parent);
    // Lookups and removals compare object names, so the instance must bear exactly the template's
    // name.
    window->SetName(windowName);
    AddWindow(layerName, window);
    // Runs after registration, so the callback can already find the window. It gets an empty
    // reference when the window has no `UIPanelBase`.
    if (action)
        action(window->GetComponent<UIPanelBase>());
}

bool UI_Manager::RemoveWindowByName(const std::string& layerName, const std::string& windowName, bool releaseObj) {
    auto* windows = uiFindWindowsDic_.Find(layerName);
    if (!windows)
        return false;
    const auto found =
        std::ranges::find_if(*windows, [&](const Ref<SceneObject>& w) { return w && w->Name() == windowName; });
    if (found == windows->end())
        return false;
    // Copied before the erase, which invalidates `found`. Without `releaseObj` the window lives
    // on, merely unregistered.
    const Ref<SceneObject> window = *found;
    windows->erase(found);
    if (releaseObj)
        Destroy(window);
    return true;
}

bool UI_Manager::RemoveWindowByName(const std::string& windowName, bool releaseObj, float delayTime) {
    // Layers are searched in turn and the search ends at the first match, so a window of the same
    // name on a later layer stays registered.
    for (const std::string& layer : uiFindWindowsDic_.Keys()) {
        auto& windows = *uiFindWindowsDic_.Find(layer);
        const auto found =
            std::ranges::find_if(windows, [&](const Ref<SceneObject>& w) { return w && w->Name() == windowName; });
        if (found == windows.end())
            continue;
        const Ref<SceneObject> window = *found;
        // The entry goes at once, even when `delayTime` puts off the destruction, so the name can
        // no longer be found in the meantime.
        windows.erase(found);
        if (releaseObj)
            Destroy(window, delayTime);
        return true;
    }
    return false;
}

// Compares the reference, not the name, so it also finds a window that was renamed after it was
// added.
bool UI_Manager::RemoveWindowByObj(const Ref<SceneObject>& obj, bool releaseObj) {
    for (const std::string& layer : uiFindWindowsDic_.Keys()) {
        auto& windows = *uiFindWindowsDic_.Find(layer);
        const auto found = std::ranges::find(windows, obj);
        if (found == windows.end())
            continue;
        windows.erase(found);
        if (releaseObj)
            Destroy(obj);
        return true;
    }
    return false;
}

// True means that the window carries a `UI_Window`, not that something played: with
// `enterActionRun` false no action starts and the result is still true.
bool UI_Manager::Notify(const Ref<SceneObject>& window, bool enterActionRun) {
    const Ref<UI_Window> marked = window ? window->GetComponent<UI_Window>() : nullptr;
    if (!marked)
        return false;
    if (enterActionRun)
        marked->RunEnterAction();
    return true;
}

bool UI_Manager::NotifyWindowRunEnterOrOutAction(const std::string& windowName, bool enterActionRun) {
    for (const std::string& layer : uiFindWindowsDic_.Keys()) {
        if (NotifyWindowRunEnterOrOutAction(layer, windowName, enterActionRun))
            return true;
    }
    return false;
}

bool UI_Manager::NotifyWindowRunEnterOrOutAction(const std::string& layerName, const std::string& windowName,
                                                 bool enterActionRun) {
    const auto* windows = uiFindWindowsDic_.Find(layerName);
    if (!windows)
        return false;
    // A window of the right name but without `UI_Window` is passed over, so a marked one further
    // down the list can still answer.
    for (const Ref<SceneObject>& window : *windows) {
        if (window && window->Name() == windowName && window->GetComponent<UI_Window>())
            return Notify(window, enterActionRun);
    }
    return false;
}

void UI_Manager::RegisterRefreshEvent(const Ref<SceneObject>& owner, std::function<void(const std::string&)> func,
                                      const std::string& eventGroupName) {
    // Each owner has one event per group; registering again adds another handler to that same
    // event.
    auto& owners = uiElementRefreshEventRegisterDic.GetOrAdd(eventGroupName);
    auto found =
        std::ranges::find(owners, owner, &std::pair<Ref<SceneObject>, std::shared_ptr<UIElementRefreshEvent>>::first);
    if (found == owners.end()) {
        owners.emplace_back(owner, std::make_shared<UIElementRefreshEvent>());
        // `emplace_back` may move the list's storage, so the iterator is taken anew.
        found = owners.end() - 1;
    }
    found->second->Subscribe(owner, [func = std::move(func)](const std::string& parameter) { func(parameter); });
}

// Takes the owner out of every group. The groups themselves stay, perhaps with empty lists.
void UI_Manager::UnRegisterRefreshEvent(const Ref<SceneObject>& owner) {
    for (const std::string& group : uiElementRefreshEventRegisterDic.Keys())
        std::erase_if(*uiElementRefreshEventRegisterDic.Find(group),
                      [&](const auto& entry) { return entry.first == owner; });
}

void UI_Manager::InvokeRefreshEvent(const std::string& invokeParameter, const std::string& targetEventGroupName) {
    const auto* owners = uiElementRefreshEventRegisterDic.Find(targetEventGroupName);
    if (!owners)
        return;
    // Walks a copy, because a handler may register or unregister owners and so change the list. An
    // owner added meanwhile waits for the next call, and one removed meanwhile can still be called
    // in this round.
    for (const auto& [owner, event] : std::vector(*owners)) {
        // Inactive owners miss the refresh; it is not kept for them until they become active.
        if (owner && owner->IsActive())
            event->Raise(invokeParameter);
    }
}

} // namespace QelmCore
