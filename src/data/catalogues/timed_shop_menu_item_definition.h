#pragma once

#include "data/definitions/match_object_definition.h"

// An offer that the timed shop can draw: a row of "TimedShop".
class TimedShopMenu_ItemDefinition {
public:
    static constexpr auto k_DataResourceFileName = "TimedShop";

    explicit TimedShopMenu_ItemDefinition(const TableRow& row);
    // Fills the lists of the timed shop's slots.
    static void Init_LoadDefinitions();

    // No stars are asked for here.
    bool Unlocked() const { return true; }
    bool ReadyToUnlock() const { return false; }
    bool Locked() const { return false; }
    int GetCurrentCost() const;
    bool CanShowInShop() const;

    std::string TimedShopId;
    std::string LootOrPrefabId;
    std::string LootId; // one of these two is that id, and the other is empty
    std::string PrefabId;
    Shared<MatchObjectDefinition> ObjectDef;
    Shared<MatchObjectDefinition> RequireDiscoveryOf;
    std::string Slot;
    int Weight = 0;
    CurrencyID CurrencyType = CurrencyID::NONE;
    int BaseCost = 0;
    int CostIncrement = 0; // for each purchase
    int CostCap = -1;
    RangeI SaleLimitRange;
    std::vector<std::string> Tags;

    // Set by the shop when it draws the offer.
    int SaleLimit = 0;
    std::string PrefabName;
};
