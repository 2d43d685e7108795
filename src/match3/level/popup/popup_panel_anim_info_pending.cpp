/*
 * Defines the members of popup_panel_anim_info.cpp as bare calls to engine::Pending; the load
 * callback is not run and the texts are empty.
 */
#include "match3/level/popup/popup_panel_anim_info.h"

#include "engine/core/pending.h"

namespace match3 {

void PopupPanelAnimInfo::InvokeOnLoadDone(const Ref<PopupPanel>&) {
    engine::Pending("match3: level flow");
}

std::string PopupPanelAnimInfo::ToString() const {
    engine::Pending("match3: level flow");
    return {};
}

std::string UserInfoParams::ToString() const {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
