#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

// The shop of eggs and chests.
class Component_NGUI_ShopMenu : public Component {
public:
    static void RefreshShopCountButtonAndPips();
    static void ClearGrid();
};

// The shop of buildings.
class Component_NGUI_BuildMenu : public Component {
public:
    static void RefreshBuildCountButtonAndPips();
};

// The shop whose offers change each day.
class Component_NGUI_TimedShopMenu : public Component {
public:
    static void RefreshCountButtonAndPips();
    static void GenerateItemsForSmartTimedShop();

    static inline std::vector<std::string> smartTimedShopIds;
};
