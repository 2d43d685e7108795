#pragma once

#include "engine/prelude.h"

// The HUD's way to the victory chests.
class Component_NGUI_VictoryChestsEntryButton : public Component {
public:
    static void RefreshMainPanelChestBtn();
    void ShowNewChestTip(const std::string& chestName);
};
