/*
 * Defines the same members as build_menu_item_definition.cpp, so a program can link only one of
 * the two; each body reports to engine::Pending.
 */
#include "data/catalogues/build_menu_item_definition.h"

#include "engine/core/pending.h"

BuildMenu_ItemDefinition::BuildMenu_ItemDefinition(const TableRow&) {
    engine::Pending("data: definitions and loot");
}

void BuildMenu_ItemDefinition::Init_LoadDefinitions() {
    engine::Pending("data: definitions and loot");
}

int BuildMenu_ItemDefinition::GetCurrentCost() const {
    engine::Pending("data: definitions and loot");
    // Reached only if Pending returns; the cost is then 0.
    return {};
}
