#pragma once

#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"
#include "progress/tutorial/actions/action_sequence.h"

class UIPanelBase;

#include <functional>
#include <map>

namespace QelmCore {

// Marks a window's root; its entrance plays the enter actions of every active `UI_Base` in it.
class UI_Window : public Component {
public:
    void RunEnterAction();
    void RunOutAction() {}
};

// Plays the game action that its enter or out description names, on its object.
class UI_Base : public Component {
public:
    enum class UIActionType { eEnter, eOut, eEnumCount };

    void Describe(Fields& fields) override;

    float RunEnterAction(bool recursionChildren) { return RunAction(UIActionType::eEnter, recursionChildren); }
    float RunOutAction(bool recursionChildren) { return RunAction(UIActionType::eOut, recursionChildren); }
    // Seconds that the action lasts, without its loops; 0 when nothing ran or the children ran theirs.
    float RunAction(UIActionType type, bool recursionChildren);
    void ResetToInitPosition();

    // For the authoring tool.
    bool IsShowSelectComponent() const { return generateMember_; }
    bool IsShowGenerateStandaloneComponent() const;
    std::vector<std::string> GetAllComponentsName() const;
    // A description that names no game action.
    bool isEnterActionInvaild() const;
    bool isOutActionVaild() const;
    static std::vector<std::string> GetActionsDescription();

    bool generateMember_ = false;
    std::string componentName_;
    bool generateStandaloneComponent_ = false;
    std::string componentDescription_;
    bool notActive_ = false;
    std::string enterActionDescription_;
    std::string outActionDescription_;

protected:
    void OnCreated() override;

private:
    const std::string& DescriptionOf(UIActionType type) const {
        return type == UIActionType::eEnter ? enterActionDescription_ : outActionDescription_;
    }

    Vector3 m_initPosition{0}, m_initLocalPosition{0}, m_initAnchoredPosition3D{0};
    engine::Tween enterAction_, outAction_;
};

// The core library's register of live windows by layer, and its string-keyed refresh events. It opens no window of
// its own: the game's panels all go through the panel system.
class UI_Manager : public Qelm::Singleton<UI_Manager> {
public:
    enum class UIAddType { eNone, eMonopolize, eSuperposition };
    using UIElementRefreshEvent = Event<const std::string&>;

    // Reads the layer and scene tables.
    void InitWhenEngineInitialize();

    // The first window of that name in the layer; none when the layer has no entry or none matches.
    Ref<SceneObject> GetWindow(const std::string& windowName, const std::string& layerName) const;
    // Adds a live window to a layer's list.
    void AddWindow(const std::string& layerName, const Ref<SceneObject>& window);
    // Makes the window of the template named `windowName` under `parent` and registers it with its layer: alone on
    // it for eMonopolize (the others are destroyed), on top of the others otherwise. `action` gets its panel.
    void CreateAndAddWindowByName(const std::string& windowName, const std::string& layerName, UIAddType addType,
                                  const Ref<SceneObject>& parent, const std::function<void(Ref<UIPanelBase>)>& action);
    bool RemoveWindowByName(const std::string& layerName, const std::string& windowName, bool releaseObj);
    bool RemoveWindowByName(const std::string& windowName, bool releaseObj, float delayTime);
    bool RemoveWindowByObj(const Ref<SceneObject>& obj, bool releaseObj);
    bool NotifyWindowRunEnterOrOutAction(const std::string& windowName, bool enterActionRun);
    bool NotifyWindowRunEnterOrOutAction(const std::string& layerName, const std::string& windowName,
                                         bool enterActionRun);
    void clearDataWhenSceneChanged() { uiFindWindowsDic_.Clear(); }
    const std::vector<std::string>& GetRegisterLayerNames() const { return uiLayerNameList_; }

    void RegisterRefreshEvent(const Ref<SceneObject>& owner, std::function<void(const std::string&)> func,
                              const std::string& eventGroupName);
    void UnRegisterRefreshEvent(const std::string& eventGroupName) {
        uiElementRefreshEventRegisterDic.Remove(eventGroupName);
    }
    void UnRegisterRefreshEvent(const Ref<SceneObject>& owner);
    void InvokeRefreshEvent(const std::string& invokeParameter, const std::string& targetEventGroupName);

private:
    static bool Notify(const Ref<SceneObject>& window, bool enterActionRun);

    engine::OrderedMap<std::string, int> uiLayerNameIndexDic_;
    std::vector<std::string> uiLayerNameList_;
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, std::vector<std::string>>> uiSceneLayerWindowDic_;
    engine::OrderedMap<std::string, std::vector<Ref<SceneObject>>> uiFindWindowsDic_;
    engine::OrderedMap<std::string, std::vector<std::pair<Ref<SceneObject>, std::shared_ptr<UIElementRefreshEvent>>>>
        uiElementRefreshEventRegisterDic;
};

} // namespace QelmCore

using QelmCore::UI_Manager;
