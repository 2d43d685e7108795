// The game's real tables, read by the code that reads them at start-up. A logged error fails the test.

#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/daily_chest_definition.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_recipe.h"
#include "data/definitions/projectile_definition.h"
#include "data/definitions/sleeping_time_data.h"
#include "data/definitions/table_row.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "game/game.h"
#include "game/load_script.h"
#include "support/game_test.h"

// The tables are read by the game's own start, as the game reads them: a test that read them itself left what it read
// to a later test's game, whose start adds only the objects that are not there yet and appends its catalogues to those
// read before, and that game's creatures had the plain definitions of the test and its shop the test's items.
class ObjectTables : public GameTest {
protected:
    void SetUp() override { BootToLoaded(); }

    static void ExpectOnlyObjectsIn(const Shared<LootTable>& table, const std::string& user) {
        if (!table)
            return;
        for (const LootItemChancePair& entry : table->GetAllLootPairs()) {
            const std::string& name = entry.LootItemPrefabName();
            EXPECT_TRUE(name.empty() || MatchObjectDefinition::ContainsKey(name)) << user << " drops " << name;
            ExpectOnlyObjectsIn(entry.m_subLootTable(), user);
        }
    }
};

TEST_F(ObjectTables, EverythingThatDropsOrMergesIsAnObject) {
    ASSERT_GT(MatchObjectDefinition::Definitions.Count(), 400);
    for (const auto& [name, kind] : MatchObjectDefinition::Definitions) {
        for (const auto& table :
             {kind->BreaksInto(), kind->HarvestLoot(), kind->DeathLootTable(), kind->ChainBonusLootTable(),
              kind->TransformOnLevelWinLootTable(), kind->OnDefeated_Loot1(), kind->OnDefeated_Loot2()})
            ExpectOnlyObjectsIn(table, name);
        for (const std::string& output : kind->GetMatchOutputList())
            EXPECT_TRUE(MatchObjectDefinition::ContainsKey(output)) << name << " merges into " << output;
        if (kind->TapBehavior) {
            const auto& tap = *kind->TapBehavior;
            for (const auto& table : {tap.CreateOnTap(), tap.BonusLoot(), tap.BonusLoot_2()})
                ExpectOnlyObjectsIn(table, name);
        }
    }
}

TEST_F(ObjectTables, EveryKindHasANameAndAPlaceInItsChain) {
    for (const auto& [name, kind] : MatchObjectDefinition::Definitions) {
        EXPECT_FALSE(engine::Contains(kind->Name(), '{')) << name;
        EXPECT_EQ(kind->Name().empty(), kind->m_locKey_Name.empty()) << name;
        if (kind->HasChain)
            EXPECT_EQ(DiscoveryChain::GetChainSiblingAtIndex(kind, kind->ChainPosition), kind) << name;
    }
}

// Read again, the objects are new definitions and each chain holds those read last, where a chain keeps the first of
// each place. The registry that the game started with goes back as the test ends: that game's objects, and a later
// test's game in this process, hold its definitions.
TEST_F(ObjectTables, ReadAgainTheChainsHoldTheKindsReadLast) {
    struct PutBack {
        decltype(MatchObjectDefinition::Definitions) definitions = MatchObjectDefinition::Definitions;
        decltype(MatchObjectDefinition::ObjCodeDict) codes = MatchObjectDefinition::ObjCodeDict;
        decltype(MatchObjectDefinition::CategoryObjects) categories = MatchObjectDefinition::CategoryObjects;
        decltype(DiscoveryChain::DiscoveryChains) chains = DiscoveryChain::DiscoveryChains;
        ~PutBack() {
            MatchObjectDefinition::Definitions = definitions;
            MatchObjectDefinition::ObjCodeDict = codes;
            MatchObjectDefinition::CategoryObjects = categories;
            DiscoveryChain::DiscoveryChains = chains;
        }
    } const before;

    TestHost::LoadTables(); // the game lets go of them once it has read them
    MatchObjectDefinition::ReloadGameData();
    int chained = 0;
    for (const auto& [name, kind] : MatchObjectDefinition::Definitions) {
        const auto* const first = before.definitions.Find(name);
        EXPECT_TRUE(first && *first != kind) << name;
        if (!kind->HasChain)
            continue;
        ++chained;
        EXPECT_EQ(DiscoveryChain::GetChainSiblingAtIndex(kind, kind->ChainPosition), kind) << name;
    }
    EXPECT_GT(chained, 100);
}

TEST_F(ObjectTables, NoTapIsEmptyOrGivesForEverWithoutAWait) {
    for (const auto& [name, kind] : MatchObjectDefinition::Definitions) {
        const auto& tap = kind->TapBehavior;
        if (!tap || !tap->CreateOnTap())
            continue;
        EXPECT_GE(tap->CreationCount_Range.Min, 1) << name;
        EXPECT_FALSE(kind->InfiniteTaps) << name;
    }
}

TEST_F(ObjectTables, TheShopsSellObjects) {
    ASSERT_FALSE(Component_NGUI_BuildMenu::MenuItemDefinitions.empty());
    for (const auto& item : Component_NGUI_BuildMenu::MenuItemDefinitions)
        EXPECT_TRUE(item->ObjectDef && MatchObjectDefinition::ContainsKey(item->BuildSitePrefabName())) << item->SaveID;
    ASSERT_FALSE(Component_NGUI_ShopMenu::MenuItemDefinitionsPerTag["home"].empty());
    for (const auto& [tag, items] : Component_NGUI_ShopMenu::MenuItemDefinitionsPerTag) {
        for (const auto& item : items)
            EXPECT_TRUE(item->ObjectDef && item->GetCurrentCost() > 0) << item->SaveID;
    }
    EXPECT_FALSE(Component_NGUI_TimedShopMenu::SlotMysteryMenuItemDefinitions.empty());
    EXPECT_TRUE(MatchObjectDefinition::ContainsKey(DailyChestDefinition::GetChestDefinitionAfterDays(0)->ChestId));
}
