/*
 * Fills a grid with cards for the rows offered where the player is, at home or in a level, and
 * counts those rows for the HUD. TriggerBuildMenu refreshes the cards that stand or, when the list
 * is empty, builds them, so HideBuildMenu has to empty NGUI_MenuItems for a later build. The cards
 * and the counts both start from OfferedHere and so follow the same area rule.
 */
#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "economy/currencies.h"
#include "economy/shops/build_menu_card.h"
#include "game/game.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

using Menu = Component_NGUI_BuildMenu;
using Item = BuildMenu_ItemDefinition;
using Card = Component_NGUI_BuildMenu_Scroll_Item;

namespace {

constexpr auto kPoolKey = "UI_ShopCard_BuildItem";
constexpr int kPoolLimit = 20;

bool OfferedIn(const Item& item, bool home) {
    return home ? item.ShowInHomeMenu : item.ShowInLevelMenu;
}

} // namespace

std::vector<Shared<Item>> Menu::OfferedHere() {
    const bool home = Game::InAHomeArea();
    std::vector<Shared<Item>> items;
    for (const Shared<Item>& item : MenuItemDefinitions) {
        if (OfferedIn(*item, home))
            items.push_back(item);
    }
    return items;
}

// Rows that are not locked come first, by their order; locked ones follow, by the stars they need.
// Open rows of order 3 and 1 with locked rows of 10 and 5 stars sort as 1, 3, 5, 10.
bool Menu::ComesBefore(const Item& a, const Item& b) {
    if (a.Locked() != b.Locked())
        return b.Locked();
    return a.Locked() ? a.StarsToUnlock < b.StarsToUnlock : a.order < b.order;
}

Task<> Menu::BuildMenuButtonPressed() {
    co_await TriggerBuildMenu(true);
}

Task<> Menu::TriggerBuildMenu(bool /*tween*/) {
    if (!NGUI_MenuItems.empty())
        co_await UpdateAllMenuItems(false);
    else
        co_await AddAllMenuItems(false);
    if (!Game::InAHomeArea())
        co_return;
    if (const auto panel = hud::MainPanel(); panel && panel->Obj_BuildButtonSpendBannerTransitioner)
        panel->Obj_BuildButtonSpendBannerTransitioner->HideImmediate();
}

Task<> Menu::AddAllMenuItems(bool /*tween*/) {
    std::vector<Shared<Item>> items = OfferedHere();
    std::ranges::sort(items, [](const auto& a, const auto& b) { return ComesBefore(*a, *b); });
    // The old cards leave the list before the loop fills it anew. Each row first tries to take one
    // of them and spawns a card only when it gets none.
    Cards stock = std::exchange(NGUI_MenuItems, {});
    const Ref<SceneObject> grid = ShopMenu_Grid;
    int position = 0;
    for (const Shared<Item>& item : items) {
        if (!item->ObjectDef)
            continue;
        Ref<Card> card = ShopCard::TakeSetAside(stock, grid);
        if (!card)
            card = co_await ShopCard::SpawnCard<Card>(kPoolKey, grid);
        if (!card)
            continue;
        // The position grows only once a card is there, so a skipped row leaves no gap in the
        // numbering.
        card->Object()->SetSiblingIndex(position++);
        card->Object()->SetActive(true);
        card->InitPanel();
        card->SetItem(item);
        co_await card->UpdateInfo(false);
        NGUI_MenuItems.push_back(card);
    }
    ShopCard::ReturnToPool(stock, kPoolKey, kPoolLimit);
}

Task<> Menu::UpdateAllMenuItems(bool /*tween*/) {
    std::vector<Task<>> refreshes;
    for (const Ref<Card>& card : NGUI_MenuItems) {
        if (card)
            refreshes.push_back(card->UpdateInfo(false));
    }
    co_await engine::WhenAll(std::move(refreshes));
}

void Menu::HideBuildMenu() {
    for (const Ref<Card>& card : NGUI_MenuItems) {
        try {
            if (card)
                Destroy(card->Object());
        } catch (...) {
            // The next card is still destroyed.
        }
    }
    NGUI_MenuItems.clear();
}

void Menu::RefreshBuildCountButtonAndPips() {
    if (!Game::InLevelOrHome())
        return;
    int offered = 0, ready = 0, affordable = 0;
    for (const Shared<Item>& item : OfferedHere()) {
        if (item->Locked())
            continue;
        // From here a row counts as ready or as affordable, never as both. With two locked rows,
        // one ready and two unlocked, of which one can be paid for, offered is 3, ready 1 and
        // affordable 1.
        ++offered;
        if (item->ReadyToUnlock())
            ++ready;
        else if (Currencies::CanAfford(item->CurrencyType, item->GetCurrentCost()))
            ++affordable;
    }
    IsBuildShopActive = offered > 0;
    BuildShopCanAffordCount = affordable;
    BuildShopReadyToUnlockCount = ready;
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshUberShop();
}
