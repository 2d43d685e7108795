/*
 * Covers what the shops offer, in which order, what their badges count and what a purchase does.
 * The first tests call the menus' static functions directly on rows made for the purpose, while
 * the later ones press real cards and follow the currency and the objects. The menus, the
 * balances, the star total and the timed shop's entries are shared static state, so each test sets
 * what it relies on before it refreshes or draws. In the timed shop the saved entries and the
 * chosen rows run in parallel: index i of one belongs to index i of the other, with the mystery
 * slot last.
 */
#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/shop_card.h"
#include "economy/shops/shop_menu_card.h"
#include "economy/shops/timed_shop_cards.h"
#include "economy/uber_shop_system.h"
#include "engine/canvas/ui.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "services/save/shop_records.h"
#include "support/game_test.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

using testing::ElementsAre, testing::UnorderedElementsAre;
using Menu = Component_NGUI_ShopMenu;
using Timed = Component_NGUI_TimedShopMenu;
using Build = Component_NGUI_BuildMenu;

namespace {

class Shops : public GameTest {
protected:
    Shops() {
        // The game has to be booted before the slot lists are copied, as the copies must hold its
        // loaded rows.
        BootToHome();
        m_slots = {Timed::Slot1MenuItemDefinitions, Timed::Slot2MenuItemDefinitions, Timed::Slot3MenuItemDefinitions,
                   Timed::SlotMysteryMenuItemDefinitions};
    }
    // The rows of the timed shop's slots, which tests stand their own in for, are the game's again for the tests that
    // follow in this process.
    ~Shops() override {
        std::tie(Timed::Slot1MenuItemDefinitions, Timed::Slot2MenuItemDefinitions, Timed::Slot3MenuItemDefinitions,
                 Timed::SlotMysteryMenuItemDefinitions) = m_slots;
    }

    static std::vector<std::string> Names(const Menu::Definitions& items) {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item->PrefabName());
        return names;
    }

    static Shared<ShopMenu_ItemDefinition> Item(int stars, int order) {
        // A copy of a real catalogue row, so the fields that a test does not care about keep
        // usable values. The save ID is built from the order, so orders must differ within a test
        // for the IDs to differ.
        const auto item = MakeShared<ShopMenu_ItemDefinition>(*Menu::MenuItemDefinitionsPerTag["home"].front());
        item->StarsToUnlock = stars;
        item->order = order;
        item->SaveID = "test_" + std::to_string(order);
        return item;
    }

    static Shared<TimedShopMenu_ItemDefinition> Row(std::string id, int weight) {
        // Copies the first row of slot 1, which must therefore not be empty when this is called.
        auto row = MakeShared<TimedShopMenu_ItemDefinition>(*Timed::Slot1MenuItemDefinitions.front());
        row->TimedShopId = std::move(id);
        row->Weight = weight;
        // Cleared so that a row can be drawn whatever the player has discovered; a test that needs
        // the condition sets it afterwards.
        row->RequireDiscoveryOf = nullptr;
        return row;
    }

    // An entry is sold out when bought reaches limit, so Entry("a", 2, 2) has nothing left while
    // Entry("c", 3, 0) would have three.
    static Shared<SaveData_TimedShopEntry> Entry(std::string id, int limit, int bought) {
        const auto entry = MakeShared<SaveData_TimedShopEntry>();
        entry->m_timedShopId = std::move(id);
        entry->m_saleLimit = limit;
        entry->m_timesPurchased = bought;
        return entry;
    }

private:
    std::tuple<decltype(Timed::Slot1MenuItemDefinitions), decltype(Timed::Slot2MenuItemDefinitions),
               decltype(Timed::Slot3MenuItemDefinitions), decltype(Timed::SlotMysteryMenuItemDefinitions)>
        m_slots;
};

TEST_F(Shops, ATabOffersTheLevelsTagsOnceEachOrElseTheOrbs) {
    LevelData& level = *Game::CurrentLevelData();
    // The repeated "home" and the overlap with "shop_tutorial" each give an item a chance to be
    // listed twice.
    level.ShopTags = {"home", "shop_tutorial", "home"};
    const auto eggs = Names(Menu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop));
    EXPECT_EQ(std::ranges::count(eggs, "GardenElf_009_Egg"), 1) << "filed under two of the tags";
    EXPECT_FALSE(engine::Contains(eggs, "Treasure_Chest_1")) << "a chest is not shown with the eggs";
    EXPECT_TRUE(
        engine::Contains(Names(Menu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop)), "Treasure_Chest_1"));

    // Without tags the chest tab falls back to the two orbs, while the egg tab has nothing to fall
    // back on.
    level.ShopTags.clear();
    EXPECT_THAT(Names(Menu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop)),
                ElementsAre("Life_Orb_3_Root", "Life_Orb_5_Root"));
    EXPECT_TRUE(Menu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop).empty());
    EXPECT_TRUE(Menu::GetDefinitionsUseShopTag("no such tag").empty());
}

TEST_F(Shops, LockedItemsComeLastNearestFirstAndTheRestByOrder) {
    LevelDataManager::TotalHomeStarsEarned = 5;
    // With 5 stars the items for 0, 4 and 0 stars are open and sort by order: 3, 5, 9. Those for
    // 10 and 30 stars are locked and follow by stars, which puts order 2 before order 1.
    Menu::Definitions items{Item(30, 1), Item(0, 9), Item(10, 2), Item(4, 5), Item(0, 3)};
    std::ranges::sort(items, [](const auto& a, const auto& b) { return Menu::ComesBefore(*a, *b); });
    std::vector<int> orders;
    for (const auto& item : items)
        orders.push_back(item->order);
    EXPECT_THAT(orders, ElementsAre(3, 5, 9, 2, 1)) << "order 5 needs 4 stars, so it is ready, not locked";
    EXPECT_EQ(Menu::GetNextUnlockableItemFromCandidateList(items)->order, 5);
    // An item that needs no stars has nothing to unlock, so the answer is null.
    EXPECT_FALSE(Menu::GetNextUnlockableItemFromCandidateList({Item(0, 1)}));
}

TEST_F(Shops, TheBadgesCountWhatCanBePaidAndWhatIsReadyButNotWhatIsLocked) {
    LevelDataManager::TotalHomeStarsEarned = 3;
    Currencies::RestoreCurrencyAmount(CurrencyID::Emblems, 30);
    Currencies::RestoreCurrencyAmount(CurrencyID::Premium, 0);
    Menu::RefreshShopCountButtonAndPips();
    EXPECT_TRUE(Menu::IsEggShopActive);
    EXPECT_EQ(Menu::EggShopReadyToUnlockCount, 1) << "the egg for 3 stars";
    EXPECT_EQ(Menu::EggShopCanAffordCount, 1) << "only the first egg costs 30 coins or less";

    Currencies::RestoreCurrencyAmount(CurrencyID::Premium, 100);
    // The counts are kept in statics, so they are refreshed after the balance changes and before
    // they are read.
    Menu::RefreshShopCountButtonAndPips();
    EXPECT_EQ(Menu::EggShopCanAffordCount, 2) << "and the mystery egg for gems";

    Build::RefreshBuildCountButtonAndPips();
    EXPECT_TRUE(Build::IsBuildShopActive);
    EXPECT_EQ(Build::BuildShopReadyToUnlockCount, 0);
}

TEST_F(Shops, BuildingsAreOfferedUnlockedByOrderThenLockedByStars) {
    std::vector<Shared<BuildMenu_ItemDefinition>> items = Build::OfferedHere();
    std::ranges::sort(items, [](const auto& a, const auto& b) { return Build::ComesBefore(*a, *b); });
    ASSERT_GE(items.size(), 3u);
    EXPECT_FALSE(items.front()->Locked());
    EXPECT_TRUE(items.back()->Locked());
    // Checks neighbours in reverse instead of a fixed list: no item may belong before the one
    // ahead of it. This also holds when two items tie, and it does not depend on the catalogue's
    // contents.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_FALSE(Build::ComesBefore(*items[i], *items[i - 1]));
}

TEST_F(Shops, ATimedSlotDrawsByWeightAmongTheRowsThatCanBeDrawn) {
    // The weight of 50 makes a mistake plain: if the discovery condition were ignored, this row
    // would win about 50 of every 54 draws.
    auto undiscovered = Row("hidden", 50);
    undiscovered->RequireDiscoveryOf = MatchObjectDefinition::GetDefinition("Gold_Tree_1");
    undiscovered->RequireDiscoveryOf->SetDiscoveryState(DiscoveryItemStateID::Undiscovered);
    Timed::Slot2MenuItemDefinitions = {Row("one", 1), Row("never", 0), undiscovered, Row("three", 3)};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[Timed::GetRandomlyChosenItem(2)->TimedShopId];
    EXPECT_EQ(drawn.count("never") + drawn.count("hidden"), 0u);
    // Weights 1 and 3 give about 1000 and 3000 of the 4000 draws. Chance moves the ratio by
    // roughly 0.11 as a standard deviation, so the tolerance is about three of them.
    EXPECT_NEAR(drawn["three"] / static_cast<double>(drawn["one"]), 3, 0.35);

    Timed::Slot2MenuItemDefinitions = {Row("never", 0)};
    EXPECT_FALSE(Timed::GetRandomlyChosenItem(2)) << "nothing can be drawn";
}

TEST_F(Shops, TheStockComesBackFromItsEntriesAndTheMysteryOpensWhenTheTiersSellOut) {
    Timed::Slot1MenuItemDefinitions = {Row("a", 1)};
    Timed::Slot2MenuItemDefinitions = {Row("b", 1)};
    Timed::Slot3MenuItemDefinitions = {Row("c", 1)};
    Timed::SlotMysteryMenuItemDefinitions = {Row("m", 1)};
    auto& entries = ShopSaveManager::SmartTimedShopEntries;
    // The first two tiers are sold out, "gone" matches no row of slot 3, and the mystery item is
    // unsold.
    entries = {Entry("a", 2, 2), Entry("b", 1, 1), Entry("gone", 3, 0), Entry("m", 1, 0)};
    // The object is remembered by the entry, since the row alone does not settle it; loading has
    // to carry it over to the chosen row.
    entries[0]->m_prefabId = "Water_2";
    Timed::LoadItemsForSmartTimedShopFromSave();
    ASSERT_EQ(Timed::smartTimedShopIds.size(), 4u);
    EXPECT_FALSE(Timed::smartTimedShopIds[2]) << "a row that left the table keeps its slot, empty";
    EXPECT_EQ(Timed::smartTimedShopIds[3]->TimedShopId, "m");
    EXPECT_EQ(Timed::smartTimedShopIds[0]->PrefabName, "Water_2");
    EXPECT_EQ(Timed::smartTimedShopIds[0]->SaleLimit, 2);
    // Two tiers are sold out, but the third still has 0 of 3 sold.
    EXPECT_FALSE(Timed::IsMysteryItemUnlocked());

    // Nothing is loaded again here, so the chosen row of slot 3 is still null. The mystery opens
    // all the same, because the sold counts are in the entries.
    entries[2] = Entry("c", 3, 3);
    EXPECT_TRUE(Timed::IsMysteryItemUnlocked());
}

// The badge of the day's tab weighs each price in the currency of its row.
TEST_F(Shops, TheTimedBadgeCountsWhatEachRowsCurrencyCanPay) {
    Timed::GenerateItemsForSmartTimedShop();
    ASSERT_GE(Timed::smartTimedShopIds.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Sets the currencies by hand, so that exactly one of the three tiers costs coins whatever
        // was drawn.
        Timed::smartTimedShopIds[i]->CurrencyType = i == 0 ? CurrencyID::Emblems : CurrencyID::Premium;
        ShopSaveManager::SmartTimedShopEntries[i]->m_timesPurchased = 0;
    }
    // Read after the purchase counts are reset, as the price rises with each purchase. The balance
    // is then set to exactly this sum, which must be enough.
    const int coins = Timed::smartTimedShopIds[0]->GetCurrentCost();
    Currencies::RestoreCurrencyAmount(CurrencyID::Emblems, coins);
    Currencies::RestoreCurrencyAmount(CurrencyID::Premium, 0);
    Timed::RefreshCountButtonAndPips();
    // A price of zero would let the count below pass without showing anything about the currency.
    ASSERT_GT(coins, 0);
    EXPECT_EQ(Timed::TimedShopCanAffordCount, 1) << "the coins pay for the coin row alone";
}

TEST_F(Shops, ANewStockGivesEachSlotALimitWithinItsRange) {
    // A slot without rows would have nothing to draw, and the loop below reads through each chosen
    // row.
    for (const auto* slot : {&Timed::Slot1MenuItemDefinitions, &Timed::Slot2MenuItemDefinitions,
                             &Timed::Slot3MenuItemDefinitions, &Timed::SlotMysteryMenuItemDefinitions})
        ASSERT_FALSE(slot->empty());
    Timed::GenerateItemsForSmartTimedShop();
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    ASSERT_EQ(entries.size(), 4u);
    ASSERT_EQ(Timed::smartTimedShopIds.size(), 4u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& row = *Timed::smartTimedShopIds[i];
        EXPECT_EQ(entries[i]->m_timedShopId, row.TimedShopId);
        EXPECT_EQ(entries[i]->m_prefabId, row.PrefabName);
        // Both ends of the range are allowed: a range of 2 to 4 may give 2, 3 or 4.
        EXPECT_GE(entries[i]->m_saleLimit, row.SaleLimitRange.Min);
        EXPECT_LE(entries[i]->m_saleLimit, row.SaleLimitRange.Max);
        EXPECT_FALSE(row.PrefabName.empty()) << "a loot table's row stands for one of its objects";
    }
}

TEST_F(Shops, TheTimedTabSellsEachSlotAtARisingPriceAndOpensTheMysteryOnceTheTiersAreGone) {
    // A plain list stands in for the tab's own grid, so the cards can be built without opening the
    // whole shop. It must be set before the menu button is pressed.
    const auto grid = Instantiate("kit/row_list", UISystem::Instance().ugui_popupTran());
    Timed::ShopMenu_Grid = grid->Find("Viewport/Content");
    Timed::GenerateItemsForSmartTimedShop();
    Timed::MenuButtonPressed();
    // At first there are three cards, and the unlock panel takes the place of the mystery item's.
    ASSERT_TRUE(RunUntil([] { return Timed::NGUI_MysteryItemUnlockPanel && Timed::NGUI_MenuItems.size() == 3; }));

    // The first tier is sold for coins, which need no confirmation.
    ASSERT_EQ(Timed::smartTimedShopIds[0]->CurrencyType, CurrencyID::Emblems);
    Currencies::RestoreCurrencyAmount(CurrencyID::Emblems, 10000);
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    const auto card = Timed::NGUI_MenuItems[0];
    // Kept before the click, because the card's cost goes up by CostIncrement once the purchase is
    // counted.
    const int price = card->Cost();
    card->Object()->Find("Card")->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(RunUntil([&] { return entries[0]->m_timesPurchased == 1; }));
    RunFor(1);
    EXPECT_EQ(Currencies::Emblems(), 10000 - price);
    EXPECT_EQ(card->Cost(), price + Timed::smartTimedShopIds[0]->CostIncrement);

    // Sells out the tiers by writing to the entries. The menu then has to be updated before the
    // fourth card replaces the unlock panel.
    for (size_t i = 0; i < 3; ++i)
        entries[i]->m_timesPurchased = entries[i]->m_saleLimit;
    Timed::UpdateAllMenuItems();
    ASSERT_TRUE(RunUntil([] { return Timed::NGUI_MenuItems.size() == 4; }));
    EXPECT_FALSE(Timed::NGUI_MysteryItemUnlockPanel);
    EXPECT_TRUE(card->Object()->Find("Card/SoldOut")->IsActive());

    // The list of cards is static and outlives the test, so it is emptied here.
    Timed::CleanTimedShopMenu();
    EXPECT_TRUE(Timed::NGUI_MenuItems.empty());
}

} // namespace

// While a gem purchase waits for the player's confirmation, another press of the card asks nothing more; the
// confirmation then charges once for one object.
TEST_F(Shops, APressWhileAPurchaseWaitsForItsConfirmationBuysNothingMore) {
    Currencies::SetPremium(100);
    UberShopSystem::Instance().OpenUberShop();
    // With the trading ship in the camp the shop opens on the day's stock; the eggs are a tab away.
    const auto shop = [] { return UISystem::Instance().TryGetUI<UIPanelBase>(UberShopSystem::kPanelName); };
    ASSERT_TRUE(RunUntil([&] { return shop() && shop()->Object()->FindDescendant("EggsTab"); }));
    RunFor(1);
    shop()->Object()->FindDescendant("EggsTab")->GetComponent<engine::Button>()->Click();
    // The cards appear over several frames, so the test waits until the second one exists and is
    // not null. That card is used because it is sold for gems, which ask for confirmation.
    ASSERT_TRUE(
        RunUntil([] { return Menu::NGUI_EggButton_ShopItems.size() > 1 && Menu::NGUI_EggButton_ShopItems[1]; }));
    RunFor(1);
    const Ref<Component_NGUI_ShopMenu_Scroll_Item> card = Menu::NGUI_EggButton_ShopItems[1];
    ASSERT_EQ(card->Definition()->CurrencyType, CurrencyID::Premium);
    const std::string egg = card->Definition()->PrefabName();
    // Counts the objects of this kind now drawn. The level may already hold some, so the test
    // compares with the number before the purchase.
    const auto eggs = [&] {
        return std::ranges::count_if(DrawnObject::GetAllDrawnObjects(), [&](const Ref<DrawnObject>& object) {
            return object && object->Definition && object->Definition->PrefabName == egg;
        });
    };
    const auto before = eggs();
    const int price = card->Cost();
    const Ref<engine::Button> press = card->Object()->Find("Card")->GetComponent<engine::Button>();
    press->Click();
    const auto confirm = [] { return UISystem::Instance().TryGetUI<UIPanelBase>("UIPanel_ConfirmPurchase"); };
    ASSERT_TRUE(RunUntil([&] { return confirm() && confirm()->Object()->IsActive(); }));
    RunFor(1);
    // The click goes straight to the button component, so the dialog on top does not keep it from
    // the card.
    press->Click();
    RunFor(1);
    // Nothing is charged while the purchase waits, however often the card is pressed.
    EXPECT_EQ(Currencies::Premium(), 100);
    confirm()->Object()->FindDescendant("Confirm")->GetComponent<engine::Button>()->Click();
    RunFor(3);
    EXPECT_EQ(Currencies::Premium(), 100 - price);
    EXPECT_EQ(eggs(), before + 1);
    // A second request left over from the extra press would show here as another open dialog.
    EXPECT_FALSE(confirm() && confirm()->Object()->IsActive());

    // Confirmed, the card sells again.
    press->Click();
    // The block on further presses has to end with the purchase; if it stayed, no dialog would
    // come up.
    EXPECT_TRUE(RunUntil([&] { return confirm() && confirm()->Object()->IsActive(); }));
}
