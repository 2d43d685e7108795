/*
 * Loads the shop's items from two tables, files them under their tags and prices them. The
 * constructor folds both kinds of cost increment into one permanent amount with a tag.
 * GetCurrentCost later asks PermaCostIncManager for what has built up under that tag, so items
 * with the same tag share their price rise.
 */
#include "data/catalogues/shop_menu_item_definition.h"

#include "data/catalogues/shop_menus.h"
#include "data/definitions/table_row.h"
#include "economy/shop_bookkeeping.h"

ShopMenu_ItemDefinition::ShopMenu_ItemDefinition(const TableRow& row) {
    SaveID = row["Save ID"].String();
    StarsToUnlock = row["Stars to Unlock"].Int32();
    _prefabRef = PrefabRef(row["Prefab"].String());
    ObjectDef = MatchObjectDefinition::GetDefinition(PrefabName());
    RequireDiscoveryOf = MatchObjectDefinition::GetDefinition(row["Required Discovery"].String());
    CurrencyType = row.StrictEnum<CurrencyID>("Currency");
    BaseCost = row["Cost"].Int32();
    // A cell that is not a number gives -1, which means no cap here and no limit on the next line.
    CostCap = engine::TryParseInt(row["Cost Cap"].String()).value_or(-1);
    Limit = engine::TryParseInt(row["Purchase Limit"].String()).value_or(-1);
    Tags = row["Tag"].StringArray();
    ShowInShopMenu_Eggs = row["Show in: Egg Button"].Bool();
    ShowInShopMenu_Chest = row["Show in: Chest Button"].Bool();
    order = row["Order"].Int32();

    // In this shop both kinds of increment are permanent.
    PermaCostIncrement = row["Perma-Increment"].Int32();
    // The two columns add up: 5 permanent and 10 ordinary make 15. The category is read only when
    // the ordinary increment is positive.
    if (const int increment = row["Cost Increment"].Int32(); increment > 0) {
        PermaCostIncrement += increment;
        CostIncrementCategory = row.StrictEnum<CategoryID>("Cost Increment Category");
    }
    // Must follow the sum above, so that an item with only an ordinary increment gets a tag too.
    // Without a tag column the tag comes from the prefab's name, which items of the same prefab
    // share.
    if (HasPermaCostIncrement()) {
        const bool hasTag = row.HasColumn("Perma-Increment Tag");
        PermaIncrementTag = hasTag ? row["Perma-Increment Tag"].String() : "PermInc_" + PrefabName();
    }
}

void ShopMenu_ItemDefinition::Init_LoadDefinitions() {
    std::vector<TableRow> rows = TableRow::TakeAll("Catalog_Shop");
    const std::vector<TableRow> sidejobRows = TableRow::TakeAll("Sidejob_Shop");
    // One empty table stops the whole load, and the shop's lists stay as they were.
    if (rows.empty() || sidejobRows.empty())
        return;
    // The Sidejob_Shop rows go last, so for a SaveID found in both tables the Catalog_Shop row
    // wins.
    engine::AddRange(rows, sidejobRows);

    std::set<std::string> saveIds;
    const auto add = [&](const TableRow& row) {
        if (!row.HasColumn("Prefab"))
            return;
        const auto item = MakeShared<ShopMenu_ItemDefinition>(row);
        if (!saveIds.insert(item->SaveID).second)
            return;
        // The lists of all its tags share one item object. An item without tags lands in no list,
        // yet its SaveID is taken.
        for (const std::string& tag : item->Tags)
            Component_NGUI_ShopMenu::MenuItemDefinitionsPerTag.GetOrAdd(tag).push_back(item);
    };
    for (const TableRow& row : rows)
        row.Read(add);
}

int ShopMenu_ItemDefinition::GetCurrentCost() const {
    const int cost =
        BaseCost + (HasPermaCostIncrement() ? PermaCostIncManager::GetIncrementValue(PermaIncrementTag) : 0);
    // A cap below the base price is ignored, which is how -1 switches it off. With a base of 100
    // and 30 built up, a cap of 120 gives 120, while -1 gives 130.
    return CostCap >= BaseCost ? std::min(cost, CostCap) : cost;
}

bool ShopMenu_ItemDefinition::CanShowInShop() const {
    // An item without a required discovery is always shown.
    return !RequireDiscoveryOf || RequireDiscoveryOf->HasBeenDiscovered();
}
