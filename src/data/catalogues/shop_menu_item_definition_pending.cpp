/*
 * Defines the same members as shop_menu_item_definition.cpp, so a program can link only one of the
 * two; each body reports to engine::Pending.
 */
#include "data/catalogues/shop_menu_item_definition.h"

#include "engine/core/pending.h"

ShopMenu_ItemDefinition::ShopMenu_ItemDefinition(const TableRow&) {
    engine::Pending("data: definitions and loot");
}

void ShopMenu_ItemDefinition::Init_LoadDefinitions() {
    engine::Pending("data: definitions and loot");
}

int ShopMenu_ItemDefinition::GetCurrentCost() const {
    engine::Pending("data: definitions and loot");
    // Reached only if Pending returns; the cost is then 0.
    return {};
}

bool ShopMenu_ItemDefinition::CanShowInShop() const {
    engine::Pending("data: definitions and loot");
    // False, so the item would stay hidden if Pending returns.
    return {};
}
