#pragma once

#include "engine/prelude.h"

// The popup over the trading ship: what it asks for, and how much of that it has been given.
class Component_NGUI_DailyQuest_Progress : public Component {
public:
    Task<> SetItemIcon(std::string assetName);
    void SetProgress(int current, int requested);
    void ToggleGiveButton(bool shown);
};
