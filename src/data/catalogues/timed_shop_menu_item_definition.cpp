/*
 * Loads the rows from which the timed shop draws its stock and sorts them into the menu's four
 * slot lists. The constructor decides whether a row sells loot or an object, and the loader admits
 * each good once. The price comes from the item's saved entry, so it follows the purchases
 * recorded there.
 */
#include "data/catalogues/timed_shop_menu_item_definition.h"

#include "data/catalogues/shop_menus.h"
#include "data/definitions/table_row.h"
#include "data/loot/loot_table.h"
#include "economy/shop_bookkeeping.h"
#include "services/save/shop_records.h"

TimedShopMenu_ItemDefinition::TimedShopMenu_ItemDefinition(const TableRow& row) {
    TimedShopId = row["Timed Shop ID"].String();
    // The id goes into either LootId or PrefabId, never both. An id unknown to both registries
    // counts as a prefab, so the loot tables must be registered before the rows are read.
    LootOrPrefabId = row["Loot or Prefab ID"].String();
    // An object's name may be registered as a table too, once something has rolled it.
    const bool isLoot =
        LootTable::LootTables.ContainsKey(LootOrPrefabId) && !MatchObjectDefinition::ContainsKey(LootOrPrefabId);
    (isLoot ? LootId : PrefabId) = LootOrPrefabId;
    ObjectDef = MatchObjectDefinition::GetDefinition(PrefabId);
    RequireDiscoveryOf = MatchObjectDefinition::GetDefinition(row["Required Discovery"].String());
    Slot = row["Price Tier"].String();
    Weight = row["Weight"].Int32();
    CurrencyType = row["Currency"].Enum<CurrencyID>();
    BaseCost = row["Base Cost"].Int32();
    CostIncrement = row["Cost Increment"].Int32();
    SaleLimitRange = row["Sale Limit Range"].RangeI();
    Tags = row["Tag"].StringArray();
}

void TimedShopMenu_ItemDefinition::Init_LoadDefinitions() {
    using Menu = Component_NGUI_TimedShopMenu;
    // The pairs hold references, so adding to an entry here fills the menu's own list. The keys
    // must match the text of the "Price Tier" column exactly.
    const std::pair<std::string_view, std::vector<Shared<TimedShopMenu_ItemDefinition>>&> slots[] = {
        {"1", Menu::Slot1MenuItemDefinitions},
        {"2", Menu::Slot2MenuItemDefinitions},
        {"3", Menu::Slot3MenuItemDefinitions},
        {"Mystery", Menu::SlotMysteryMenuItemDefinitions},
    };
    std::set<std::string> goods;
    TableRow::ForEach(k_DataResourceFileName, [&](const TableRow& row) {
        if (!row.Required("Timed Shop ID").HasValue())
            return;
        const auto item = MakeShared<TimedShopMenu_ItemDefinition>(row);
        // Uniqueness goes by what is sold, not by TimedShopId, and spans all slots: a good listed
        // in tier 1 is dropped when a later row offers it in tier 3.
        if (!goods.insert(item->LootOrPrefabId).second)
            return;
        // An item whose tier matches no key is added nowhere, though its good still counts as
        // taken.
        for (const auto& [slot, offers] : slots) {
            if (slot == item->Slot)
                offers.push_back(item);
        }
    });
}

int TimedShopMenu_ItemDefinition::GetCurrentCost() const {
    const Shared<SaveData_TimedShopEntry> entry = ShopSaveManager::GetSaveDataForTimedShopDefinition(*this);
    // With a base of 50 and an increment of 20, two recorded purchases give 90. Without a saved
    // entry the base price holds.
    return BaseCost + (entry ? entry->m_timesPurchased * CostIncrement : 0);
}

bool TimedShopMenu_ItemDefinition::CanShowInShop() const {
    // The discovery is checked at each call, so an item can become available without a reload.
    return !RequireDiscoveryOf || RequireDiscoveryOf->HasBeenDiscovered();
}
