#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>

namespace Qelm::UI {

class UIBase;

// A request to show a panel. The setters that return the request can be chained.
class UIDataBase : public engine::SharedObject {
public:
    using Callback = std::function<void(Ref<UIBase>)>;

    // Tells this request from others; two of the same id are not opened side by side.
    std::string UIUniqueID() const { return UIPrefabName + "_" + DataUniqueID; }

    Shared<UIDataBase> SetUniqueID(std::string id);
    Shared<UIDataBase> SetManagedBySystem(bool managed);
    Shared<UIDataBase> SetShowCallBack(Callback showStartCallBack, Callback showEndCallBack);
    Shared<UIDataBase> SetHideCallBack(Callback hideStartCallBack, Callback hideEndCallBack);
    void SetUIPrefabName(std::string prefabName) { UIPrefabName = std::move(prefabName); }
    void SetShowLayer(std::string_view layer) { UIShowLayer_ = layer; }

    // The address of the panel's template, and the name by which the panel is found again.
    std::string UIPrefabName;
    // The name of its layer.
    std::string UIShowLayer_;
    std::string DataUniqueID;
    // An unmanaged panel stays out of the stack: the back key, closing all and the wait queue take no notice of it.
    bool managedBySystem = true;

    Callback ShowStartCallBack;
    Callback ShowEndCallBack;
    Callback HideStartCallBack;
    Callback HideEndCallBack;

protected:
    UIDataBase(std::string prefabName, std::string layer, std::string uniqueID = "default")
        : UIPrefabName(std::move(prefabName)), UIShowLayer_(std::move(layer)), DataUniqueID(std::move(uniqueID)) {}
};

} // namespace Qelm::UI

using Qelm::UI::UIBase, Qelm::UI::UIDataBase;
