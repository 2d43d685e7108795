#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

#include "core/containers/uber_dictionary.h"

class BuildMenu_ItemDefinition;
class Component_NGUI_BuildMenu_Scroll_Item;
class Component_NGUI_ShopMenu_Scroll_Item;
class Component_NGUI_TimedShopMenu_Mystery_Item;
class Component_NGUI_TimedShopMenu_Scroll_Item;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// The menus of the item shop, declared beside the catalogue rows that fill them: the loaders, the day's refresh of the
// timed stock and the HUD's badges read them. The shop builds the tabs in economy/shops/.

// A tab of the item shop: the filter of every operation of the egg and chest menus.
enum class ShopButtonID { NONE = 0, ChestShop = 1, EggShop = 2 };

// The egg and chest tabs: which items the area offers, in which order, and the counts behind the tabs and badges.
// Everything is static; the cards (`Component_NGUI_ShopMenu_Scroll_Item`) do the buying.
class Component_NGUI_ShopMenu {
public:
    using Definitions = std::vector<Shared<ShopMenu_ItemDefinition>>;
    using Cards = std::vector<Ref<Component_NGUI_ShopMenu_Scroll_Item>>;
    using Built = std::function<void(ShopButtonID)>;

    // --- Opening a tab. Building it waits for each card in turn; later openings refresh the cards in place. ---

    static Task<> ShopMenuButtonPressed(ShopButtonID filter, engine::CancellationToken token);
    static Task<> TriggerShopMenu(ShopButtonID filter, engine::CancellationToken token, bool tween);
    static void TriggerShopMenu_Finalize(ShopButtonID filter);
    // The tween flag changes nothing.
    static Task<> AddAllMenuItems(ShopButtonID filter, Built onBuilt, bool tween);
    static Task<> UpdateAllMenuItems(ShopButtonID filter, engine::CancellationToken token, bool tween);
    // Refreshes the tab opened last; a purchase starts it.
    static Task<> RefreshCurrentlyShowingMenuItems(engine::CancellationToken token = {});
    static void HideEggMenuShop();
    static void HideChestMenuShop();
    static void ReoderItems(ShopButtonID filter);
    // A challenge level asks for it each frame; the cards stay where they are.
    static void ClearGrid() {}

    // --- What is offered ---

    // In order of first mention, each once, without those that the tab does not show.
    static Definitions GetCandidateShopItemDefinitions(ShopButtonID filter);
    static Definitions GetDefinitionsUseShopTag(const std::string& tag);
    // The locked or ready item that is nearest its stars; null when all are unlocked.
    static Shared<ShopMenu_ItemDefinition> GetNextUnlockableItemFromCandidateList(const Definitions& candidates);
    // Locked items last, the nearest first; the others by their order.
    static bool ComesBefore(const ShopMenu_ItemDefinition& a, const ShopMenu_ItemDefinition& b);

    // --- Counts, recomputed whenever the wallet changes. Only in a level or a home. ---

    static void RefreshShopCountButtonAndPips();

    static inline UberDictionary<std::string, Definitions> MenuItemDefinitionsPerTag{"MenuItemDefinitionsPerTag"};
    static inline Cards NGUI_ChestButton_ShopItems;
    static inline Cards NGUI_EggButton_ShopItems;
    static inline ShopButtonID s_mostRecentShopButton = ShopButtonID::NONE;
    // Whether a tab has anything that is not locked.
    static inline bool IsShopActive = false;
    static inline bool IsEggShopActive = false;
    static inline int ChestShopCanAffordCount = 0;
    static inline int ChestShopReadyToUnlockCount = 0;
    static inline int EggShopCanAffordCount = 0;
    static inline int EggShopReadyToUnlockCount = 0;
    // Each tab's scroll view, background and the row that holds its cards, handed over by the tabbed shop.
    static inline Ref<SceneObject> eggScrollView, eggShopMenu_BG, eggShopMenu_Grid;
    static inline Ref<SceneObject> chestScrollView, chestShopMenu_BG, chestShopMenu_Grid;

private:
    static Cards& CardsOf(ShopButtonID filter);
    static Task<> AddAllMenuItems_FilterAndAdd(ShopButtonID filter, Built onBuilt);
    static void RefreshShopCountButtonAndPips_ChestButtonFilter();
    static void RefreshShopCountButtonAndPips_EggButtonFilter();
    static void Hide(Cards& cards);
};

// The buildings for the board, the tabbed shop's fourth tab.
class Component_NGUI_BuildMenu {
public:
    using Cards = std::vector<Ref<Component_NGUI_BuildMenu_Scroll_Item>>;

    static Task<> BuildMenuButtonPressed();
    // Builds the cards when there are none, else refreshes them; the tween flag changes nothing.
    static Task<> TriggerBuildMenu(bool tween);
    static Task<> AddAllMenuItems(bool tween);
    static Task<> UpdateAllMenuItems(bool tween);
    static void HideBuildMenu();

    // The items offered in the current area, in catalogue order.
    static std::vector<Shared<BuildMenu_ItemDefinition>> OfferedHere();
    // Not locked first, by order; locked ones by the stars they need.
    static bool ComesBefore(const BuildMenu_ItemDefinition& a, const BuildMenu_ItemDefinition& b);
    // Only in a level or a home.
    static void RefreshBuildCountButtonAndPips();

    static inline std::vector<Shared<BuildMenu_ItemDefinition>> MenuItemDefinitions;
    static inline Cards NGUI_MenuItems;
    static inline bool IsBuildShopActive = false;
    static inline int BuildShopCanAffordCount = 0;
    static inline int BuildShopReadyToUnlockCount = 0;
    // Handed over by the tabbed shop; the cards go into the grid.
    static inline Ref<SceneObject> scrollView, ShopMenu_BG, ShopMenu_Grid;
};

// The stock drawn each day: three tiers of one object each and a mystery slot that opens once they are sold out.
class Component_NGUI_TimedShopMenu {
public:
    using Definitions = std::vector<Shared<TimedShopMenu_ItemDefinition>>;
    using Cards = std::vector<Ref<Component_NGUI_TimedShopMenu_Scroll_Item>>;
    static constexpr int kMysterySlot = 4;

    // --- The stock ---

    // A new draw for the four slots, saved at once.
    static void GenerateItemsForSmartTimedShop();
    // The saved stock, or a new draw when none is saved.
    static void LoadItemsForSmartTimedShopFromSave();
    static void AddEntryForSlot(int slot);
    // Weighted, among the rows whose discovery is met; null when none can be drawn.
    static Shared<TimedShopMenu_ItemDefinition> GetRandomlyChosenItem(int slot);
    static void LoadItemFromSave(size_t entryIndex, const Definitions& definitions);
    // The three tiers are sold out.
    static bool IsMysteryItemUnlocked();
    // Outside a home, 0.
    static void RefreshCountButtonAndPips();

    // --- The tab ---

    static Task<> MenuButtonPressed();
    static Task<> RefreshAllMenuItems();
    static Task<> AddItem(Shared<TimedShopMenu_ItemDefinition> definition, bool mysteryLocked);
    static Task<> AddMysteryPanel();
    static Task<> UpdateAllMenuItems();
    static void CleanTimedShopMenu();

    static inline Definitions Slot1MenuItemDefinitions;
    static inline Definitions Slot2MenuItemDefinitions;
    static inline Definitions Slot3MenuItemDefinitions;
    static inline Definitions SlotMysteryMenuItemDefinitions;
    // One for each slot in slot order; the mystery is the fourth.
    static inline Definitions smartTimedShopIds;
    static inline Cards NGUI_MenuItems;
    static inline Ref<Component_NGUI_TimedShopMenu_Mystery_Item> NGUI_MysteryItemUnlockPanel;
    static inline int TimedShopCanAffordCount = 0;
    static inline int TimedShopNewItemCount = 0;
    // Handed over by the tabbed shop; the cards and the mystery panel go into the grid.
    static inline Ref<SceneObject> scrollView, ShopMenu_BG, ShopMenu_Grid;
};
