#pragma once

#include "data/catalogues/daily_chest_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "data/loot/loot_table.h"
#include "engine/values/json.h"
#include "game/load_script.h"
#include "platform/config/config_service.h"

namespace tables_aside {
// The registries that reading the tables fills.
inline auto Registries() {
    return std::tie(MatchObjectDefinition::Definitions, MatchObjectDefinition::ObjCodeDict,
                    MatchObjectDefinition::CategoryObjects, DiscoveryChain::DiscoveryChains, MatchRecipe::MatchRecipes,
                    Component_NGUI_ShopMenu::MenuItemDefinitionsPerTag, LootTable::LootTables);
}
template <class... Registry>
std::tuple<Registry...> CopyOf(const std::tuple<Registry&...>& registries) {
    return registries;
}
} // namespace tables_aside

// Empties the configuration and the registries that reading its tables fills, as in a process of its own, and gives
// them back what they held as it goes, such as the definitions and loot of a game that an earlier test in this process
// left up: a test that reads tables of its own finds none of the game's, and leaves the game none of its own.
class TablesAside {
public:
    TablesAside() {
        ConfigService::ConfigInfo = engine::Json();
        std::apply([](auto&... registry) { (registry.Clear(), ...); }, tables_aside::Registries());
        MatchObjectDefinition::TapArrow_EverTappedList.clear();
        MatchObjectDefinition::CleanUpAfterLoad();
        DailyChestDefinition::Definitions.clear();
    }
    ~TablesAside() {
        MatchObjectDefinition::CleanUpAfterLoad();
        ConfigService::ConfigInfo = m_config;
        tables_aside::Registries() = m_registries;
        MatchObjectDefinition::TapArrow_EverTappedList = m_tapped;
        DailyChestDefinition::Definitions = m_chests;
    }
    TablesAside(const TablesAside&) = delete;
    TablesAside& operator=(const TablesAside&) = delete;

private:
    const engine::Json m_config = ConfigService::ConfigInfo;
    const decltype(tables_aside::CopyOf(tables_aside::Registries())) m_registries =
        tables_aside::CopyOf(tables_aside::Registries());
    const std::vector<std::string> m_tapped = MatchObjectDefinition::TapArrow_EverTappedList;
    const decltype(DailyChestDefinition::Definitions) m_chests = DailyChestDefinition::Definitions;
};

// Puts rows, written as JSON, into the configuration in place of the table of that name.
inline void GiveTable(std::string_view table, std::string_view rows) {
    if (!ConfigService::ConfigInfo.IsObject())
        ConfigService::ConfigInfo = engine::Json::Parse("{}");
    ConfigService::ConfigInfo.Set(engine::ToLower(table), engine::Json::Parse(rows));
}

// Adds kinds of objects to those that are loaded.
inline void DefineObjects(std::string_view rows) {
    GiveTable("Object_Definitions", rows);
    MatchObjectDefinition::CleanUpAfterLoad();
    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    float progress = 0;
    while (state == DataLoadStateID::MoreDataToLoad)
        MatchObjectDefinition::LoadMatchObjectDefs(state, progress);
}

inline Shared<MatchObjectDefinition> Kind(std::string_view name) {
    return MatchObjectDefinition::GetDefinition(name);
}

// How often each result comes, as a fraction.
template <class Roll>
std::map<std::string, double> SharesOf(Roll roll) {
    constexpr int kRolls = 4000;
    std::map<std::string, double> shares;
    for (int i = 0; i < kRolls; ++i)
        shares[roll()] += 1.0 / kRolls;
    return shares;
}
