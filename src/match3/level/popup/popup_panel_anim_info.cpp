/*
 * Runs a popup request's load callback and turns requests and counter settings into text for
 * messages.
 */
#include "match3/level/popup/popup_panel_anim_info.h"

namespace match3 {

void PopupPanelAnimInfo::InvokeOnLoadDone(const Ref<PopupPanel>& panel) {
    // The member is emptied before the call, so a second call, even from within the callback,
    // finds nothing to run. An empty callback is skipped.
    if (const auto callback = std::exchange(onLoadDone, {}))
        callback(panel);
}

std::string PopupPanelAnimInfo::ToString() const {
    // For `data` and `onLoadDone` the text says just whether they are set.
    return engine::Format("PopupPanelAnimInfo: popupPanelType = {0}, url = {1}, wayType = {2}, data = {3}, "
                          "trackV1 = {4}, trackV3 = {5}, trackV4 = {6}, onLoadDone = {7}",
                          popupPanelType.name(), url, EnumName(wayType), data.has_value(), EnumName(trackV1), trackV3,
                          trackV4, static_cast<bool>(onLoadDone));
}

std::string UserInfoParams::ToString() const {
    return engine::Format(
        "[UserInfoParams]showHeart = {0}, showHeartPlus = {1}, showGold = {2}, showGoldPlus = {3}, showStar = {4}",
        showHeart, showHeartPlus, showGold, showGoldPlus, showStar);
}

} // namespace match3
