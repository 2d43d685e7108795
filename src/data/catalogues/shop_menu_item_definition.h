#pragma once

#include "data/catalogues/star_unlock.h"
#include "data/definitions/match_object_definition.h"

// An egg or a chest for sale: a row of "Catalog_Shop" or "Sidejob_Shop".
class ShopMenu_ItemDefinition : public StarUnlock {
public:
    explicit ShopMenu_ItemDefinition(const TableRow& row);
    // Fills the shop's lists, but only when both tables have rows.
    static void Init_LoadDefinitions();

    const std::string& PrefabName() const { return _prefabRef.Name(); }
    bool HasCategoryCostIncrement() const { return CategoryCostIncrement > 0; }
    bool HasPermaCostIncrement() const { return PermaCostIncrement > 0; }
    bool HasLimit() const { return Limit > 0; }
    // Grows for good with each purchase under its tag, up to the cap.
    int GetCurrentCost() const;
    bool CanShowInShop() const;

    PrefabRef _prefabRef;
    Shared<MatchObjectDefinition> ObjectDef;
    Shared<MatchObjectDefinition> RequireDiscoveryOf;
    CurrencyID CurrencyType = CurrencyID::NONE;
    int BaseCost = 0;
    int CostCap = -1;
    int CategoryCostIncrement = 0;
    CategoryID CostIncrementCategory = CategoryID::NONE;
    int PermaCostIncrement = 0;
    std::string PermaIncrementTag;
    float IconScaleFactor = 1;
    int Limit = -1;
    std::vector<std::string> Tags;
    bool ShowInShopMenu_Eggs = false;
    bool ShowInShopMenu_Chest = false;
    int order = 0;
};
