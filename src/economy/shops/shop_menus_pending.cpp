/*
 * Supplies bodies for the shop menus' static methods that hand the same label to engine::Pending
 * and change no shop state themselves; the candidate query has an empty vector as its return
 * value, whichever shop is asked for.
 */
#include "economy/shops/shop_menus.h"

#include "engine/core/pending.h"

void Component_NGUI_ShopMenu::RefreshShopCountButtonAndPips() {
    engine::Pending("economy: shops");
}

void Component_NGUI_ShopMenu::ClearGrid() {
    engine::Pending("economy: shops");
}

std::vector<Shared<ShopMenu_ItemDefinition>> Component_NGUI_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID) {
    engine::Pending("economy: shops");
    return {};
}

void Component_NGUI_BuildMenu::RefreshBuildCountButtonAndPips() {
    engine::Pending("economy: shops");
}

void Component_NGUI_TimedShopMenu::RefreshCountButtonAndPips() {
    engine::Pending("economy: shops");
}

void Component_NGUI_TimedShopMenu::GenerateItemsForSmartTimedShop() {
    engine::Pending("economy: shops");
}
