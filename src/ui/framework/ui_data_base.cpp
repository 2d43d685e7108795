/*
 * Fills in the optional settings of a panel request. Each setter overwrites what was there and
 * hands back a shared handle to the same request, not a copy, so a chain of calls works on one
 * object.
 */
#include "ui/framework/ui_data_base.h"

namespace Qelm::UI {

// The id ends up behind the underscore in UIUniqueID: prefab "Shop" with id "a" gives "Shop_a".
Shared<UIDataBase> UIDataBase::SetUniqueID(std::string id) {
    DataUniqueID = std::move(id);
    return Share(this);
}

Shared<UIDataBase> UIDataBase::SetManagedBySystem(bool managed) {
    managedBySystem = managed;
    return Share(this);
}

// Both callbacks are replaced together, so an empty one clears what was set before.
Shared<UIDataBase> UIDataBase::SetShowCallBack(Callback showStartCallBack, Callback showEndCallBack) {
    ShowStartCallBack = std::move(showStartCallBack);
    ShowEndCallBack = std::move(showEndCallBack);
    return Share(this);
}

Shared<UIDataBase> UIDataBase::SetHideCallBack(Callback hideStartCallBack, Callback hideEndCallBack) {
    HideStartCallBack = std::move(hideStartCallBack);
    HideEndCallBack = std::move(hideEndCallBack);
    return Share(this);
}

} // namespace Qelm::UI
