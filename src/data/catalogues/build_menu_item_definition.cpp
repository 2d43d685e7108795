/*
 * Loads the buildings for sale into the build menu's list and works out their current prices. The
 * constructor turns one table row into an item, and the loader keeps the first item for each
 * SaveID. The price is not stored: each call counts the objects and loot treasures of the item's
 * category again.
 */
#include "data/catalogues/build_menu_item_definition.h"

#include "data/catalogues/shop_menus.h"
#include "data/definitions/table_row.h"
#include "garden/objects/drawn_object.h"

namespace {

// Three of a level make one of the next.
double FirstLevelWorth(int itemLevel) {
    return std::pow(3, std::max(itemLevel, 1) - 1);
}

} // namespace

BuildMenu_ItemDefinition::BuildMenu_ItemDefinition(const TableRow& row) {
    SaveID = row["Save ID"].String();
    StarsToUnlock = row["Stars to Unlock"].Int32();
    _prefabRef = PrefabRef(row["Prefab"].String());
    _buildSitePrefabRef = PrefabRef(row["Build Site Prefab"].String());
    ObjectDef = MatchObjectDefinition::GetDefinition(_prefabRef.Name());
    BuildTime_Hours = row["Build Hrs"].Int32();
    BuildTime_Mins = row["Build Mins"].Int32();
    BuildTime_Seconds = row["Build Secs"].Int32();
    CurrencyType = row["Currency"].Enum<CurrencyID>();
    SpeedUpCost = row["Speed Up Cost"].Int32();
    BaseCost = row["Cost"].Int32();
    CostIncrement = row["Cost Increment"].Int32();
    // HasCostIncrement reads CostIncrement, so that field must be set first. The category is
    // required only of rows whose price grows; for the others it stays NONE and GetCurrentCost
    // never uses it.
    if (HasCostIncrement())
        CostIncrementCategory = row.Required("Cost Increment Category").Enum<CategoryID>();
    ShowInHomeMenu = row["Show in Home Menu"].Bool();
    ShowInLevelMenu = row["Show in Level Menu"].Bool();
    order = row["Order"].Int32();
    Tags = row["Tag"].StringArray();
}

void BuildMenu_ItemDefinition::Init_LoadDefinitions() {
    // The set lasts for one call and the menu's list is only appended to, so a repeated load needs
    // an emptied list to avoid doubled items.
    std::set<std::string> saveIds;
    TableRow::ForEach(k_DataResourceFileName, [&](const TableRow& row) {
        if (!row.Required("Prefab").HasValue())
            return;
        const auto item = MakeShared<BuildMenu_ItemDefinition>(row);
        // When rows share a SaveID, the earliest in the table wins and later ones are dropped.
        if (saveIds.insert(item->SaveID).second)
            Component_NGUI_BuildMenu::MenuItemDefinitions.push_back(item);
    });
}

// With a base of 100 and an increment of 10, one object of level 1 and one of level 3 count as 1 +
// 9 = 10, so the price is 200.
int BuildMenu_ItemDefinition::GetCurrentCost() const {
    if (!HasCostIncrement())
        return BaseCost;
    double owned = 0;
    for (const Ref<DrawnObject>& object : DrawnObject::GetDrawnObjectsByCategoryID(CostIncrementCategory)) {
        if (object)
            owned += FirstLevelWorth(object->Definition->ItemLevel);
    }
    // Treasures in this list raise the price just as drawn objects do.
    for (const int itemLevel : DrawnObject::GetLootTreasuresList(CostIncrementCategory))
        owned += FirstLevelWorth(itemLevel);
    return engine::TruncateToInt(BaseCost + owned * CostIncrement);
}
