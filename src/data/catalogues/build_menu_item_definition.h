#pragma once

#include "data/catalogues/star_unlock.h"
#include "data/definitions/match_object_definition.h"

// A building for sale: a row of "Catalog_Build".
class BuildMenu_ItemDefinition : public StarUnlock {
public:
    static constexpr auto k_DataResourceFileName = "Catalog_Build";

    explicit BuildMenu_ItemDefinition(const TableRow& row);
    // Fills the build menu's list.
    static void Init_LoadDefinitions();

    const std::string& BuildSitePrefabName() const { return _buildSitePrefabRef.Name(); }
    bool HasCostIncrement() const { return CostIncrement > 0; }
    // Grows with what the player has of the category, counted in objects of the first level.
    int GetCurrentCost() const;

    PrefabRef _prefabRef;
    PrefabRef _buildSitePrefabRef;
    Shared<MatchObjectDefinition> ObjectDef;
    int BuildTime_Hours = 0;
    int BuildTime_Mins = 0;
    int BuildTime_Seconds = 0;
    CurrencyID CurrencyType = CurrencyID::NONE;
    int SpeedUpCost = 0;
    int BaseCost = 0;
    int CostIncrement = 0;
    CategoryID CostIncrementCategory = CategoryID::NONE;
    bool ShowInHomeMenu = false;
    bool ShowInLevelMenu = false;
    int order = 0;
    std::vector<std::string> Tags;
};
