#pragma once

#include "engine/prelude.h"

#include <any>
#include <typeindex>

namespace match3 {

class PopupPanel;

enum class PopupPanelWayType { Normal, Recover, SLIDE_UP, SLIDE_DOWN, SLIDE_LEFT, SLIDE_RIGHT };
// With DIY the panel animates itself, and says when it is done.
enum class PopupEffectType { NONE, SLIDE_UP, SLIDE_DOWN, SLIDE_LEFT, SLIDE_RIGHT, FADE, JELLY, DIY };
// The tracking ids of the panels that are in use.
enum class PopupPanelType { Default = 0, CongratulationTip = 15, LevelRequirePreview = 26 };

// A request to show or hide a popup.
struct PopupPanelAnimInfo {
    std::type_index popupPanelType = typeid(void);
    std::string url; // The panel's template, below "Eliminate/".
    PopupPanelWayType wayType = PopupPanelWayType::Normal;
    std::any data;
    PopupPanelType trackV1 = PopupPanelType::Default;
    int trackV3 = 0;
    std::string trackV4;
    std::function<void(const Ref<PopupPanel>&)> onLoadDone;

    // Runs `onLoadDone` once.
    void InvokeOnLoadDone(const Ref<PopupPanel>& panel);
    std::string ToString() const;
};

// Which currency counters a box wants shown.
struct UserInfoParams {
    bool showHeart = false;
    bool showHeartPlus = false;
    bool showGold = false;
    bool showGoldPlus = false;
    bool showStar = false;

    static UserInfoParams All(bool show) { return Of(show, show); }
    static UserInfoParams Of(bool counters, bool plusButtons) {
        return {counters, plusButtons, counters, plusButtons, counters};
    }
    bool IsActive() const { return showHeart || showGold || showStar; }
    std::string ToString() const;
};

} // namespace match3
