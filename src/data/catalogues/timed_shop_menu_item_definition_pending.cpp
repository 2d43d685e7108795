/*
 * The constructor ignores its row, and each body here passes the same text to engine::Pending. The
 * two getters then return value-initialised results: 0 for the cost and false for the showing.
 */
#include "data/catalogues/timed_shop_menu_item_definition.h"

#include "engine/core/pending.h"

TimedShopMenu_ItemDefinition::TimedShopMenu_ItemDefinition(const TableRow&) {
    engine::Pending("data: definitions and loot");
}

void TimedShopMenu_ItemDefinition::Init_LoadDefinitions() {
    engine::Pending("data: definitions and loot");
}

int TimedShopMenu_ItemDefinition::GetCurrentCost() const {
    engine::Pending("data: definitions and loot");
    return {};
}

bool TimedShopMenu_ItemDefinition::CanShowInShop() const {
    engine::Pending("data: definitions and loot");
    return {};
}
