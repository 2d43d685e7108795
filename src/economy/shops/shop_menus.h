#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

#include "core/containers/uber_dictionary.h"

class BuildMenu_ItemDefinition;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// The shop of eggs and chests.
class Component_NGUI_ShopMenu : public Component {
public:
    static void RefreshShopCountButtonAndPips();
    static void ClearGrid();

    static inline UberDictionary<std::string, std::vector<Shared<ShopMenu_ItemDefinition>>> MenuItemDefinitionsPerTag{"MenuItemDefinitionsPerTag"};
};

// The shop of buildings.
class Component_NGUI_BuildMenu : public Component {
public:
    static void RefreshBuildCountButtonAndPips();

    static inline std::vector<Shared<BuildMenu_ItemDefinition>> MenuItemDefinitions;
};

// The shop whose offers change each day.
class Component_NGUI_TimedShopMenu : public Component {
public:
    static void RefreshCountButtonAndPips();
    static void GenerateItemsForSmartTimedShop();

    static inline std::vector<std::string> smartTimedShopIds;

    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot1MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot2MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot3MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> SlotMysteryMenuItemDefinitions;
};
