/*
 * Declares the state and entry points shared by the egg and chest shop, the building shop and the
 * timed shop. Everything here is static, so a caller needs no component instance, and the inline
 * data members have a single copy for the whole program. The refresh methods are paired with
 * counts of what can be afforded, unlocked or is new.
 */
#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

#include "core/containers/uber_dictionary.h"

class BuildMenu_ItemDefinition;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// Tells apart the two shops that share Component_NGUI_ShopMenu.
enum class ShopButtonID { EggShop, ChestShop };

// The shop of eggs and chests.
class Component_NGUI_ShopMenu : public Component {
public:
    static void RefreshShopCountButtonAndPips();
    static void ClearGrid();

    static inline UberDictionary<std::string, std::vector<Shared<ShopMenu_ItemDefinition>>> MenuItemDefinitionsPerTag{
        "MenuItemDefinitionsPerTag"};

    static std::vector<Shared<ShopMenu_ItemDefinition>> GetCandidateShopItemDefinitions(ShopButtonID shop);
    // A tab's badge is the sum of its two counts: 2 affordable and 1 ready to unlock show as 3.
    static inline int ChestShopCanAffordCount = 0;
    static inline int ChestShopReadyToUnlockCount = 0;
    static inline int EggShopCanAffordCount = 0;
    static inline int EggShopReadyToUnlockCount = 0;
};

// The shop of buildings.
class Component_NGUI_BuildMenu : public Component {
public:
    static void RefreshBuildCountButtonAndPips();

    static inline std::vector<Shared<BuildMenu_ItemDefinition>> MenuItemDefinitions;

    static inline int BuildShopCanAffordCount = 0;
    static inline int BuildShopReadyToUnlockCount = 0;
};

// The shop whose offers change each day.
class Component_NGUI_TimedShopMenu : public Component {
public:
    static void RefreshCountButtonAndPips();
    static void GenerateItemsForSmartTimedShop();

    // Emptied on reload. While it is empty the timed tab cannot be opened.
    static inline std::vector<std::string> smartTimedShopIds;

    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot1MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot2MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> Slot3MenuItemDefinitions;
    static inline std::vector<Shared<TimedShopMenu_ItemDefinition>> SlotMysteryMenuItemDefinitions;

    static inline int TimedShopCanAffordCount = 0;
    static inline int TimedShopNewItemCount = 0;
};
