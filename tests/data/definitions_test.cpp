/*
 * Checks how the game's tables of JSON rows become definitions, and the rules those definitions
 * then follow. A test hands over its rows as text, runs the loader that the game uses, and looks
 * into the static registries that the loader filled. The tests cover loading in slices, defaults
 * and errors by row, as well as recipes, chains, discovery records, sleep tiers, the shop and
 * daily chests.
 */
#include "data/catalogues/daily_chest_definition.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_recipe.h"
#include "data/definitions/rarity.h"
#include "data/definitions/sleeping_time_data.h"
#include "data/tables_test.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "game/game.h"
#include "garden/creatures/creature_definitions.h"
#include "services/save/profile_records.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

// Each test reads its own tables into the registries that the game reads its into, which it finds empty.
class Definitions : public PlatformTest {
private:
    // GoogleTest builds a new fixture for each test, so this member lives for exactly one test and
    // nothing has to be cleared by hand.
    TablesAside m_tables;
};

TEST_F(Definitions, LongTablesAreReadInSlices) {
    // One row short of two slices. The single row of the second table completes them, so the
    // progress is a half after the first call and 1 after the second.
    GiveTable("Object_Definitions",
              "[" + engine::Join(",", Texts(2 * MatchObjectDefinition::k_rowsToLoadPerFrame - 1, "{}")) + "]");
    GiveTable("Sidejob_Definitions", R"([{"Prefab": "Last", "Categories": "Nonsense"}])");

    DataLoadStateID state{};
    std::vector<float> progress;
    // The loader reports through both arguments. The state changes only on the third call, which
    // is why 1 appears twice, so a caller must go by the state and not by the progress.
    while (state == DataLoadStateID::MoreDataToLoad)
        MatchObjectDefinition::LoadMatchObjectDefs(state, progress.emplace_back());
    EXPECT_THAT(progress, ElementsAre(0.5f, 1, 1));
    // Rows without a prefab define nothing, while "Last" is kept in spite of its unknown category.
    EXPECT_THAT(MatchObjectDefinition::Definitions.Keys(), ElementsAre("Last"));
    // Each row is counted within its own table, and the tables are taken from the configuration.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sidejob_Definitions, row 1")));
    // Loading takes the text out of the configuration, so a second load would need the table to be
    // given again.
    EXPECT_EQ(ConfigService::GetJson("Object_Definitions"), "");
}

// The friendly creatures are read a share a frame as well, and the loading bar hears of them once all are read.
TEST_F(Definitions, TheCreaturesAreReadInSlicesAndCreditedAtTheEnd) {
    // This row has no prefab and adds no definition, but it still uses up a place in the first
    // slice. That is why the first count below is one less than the slice.
    std::vector<std::string> rows{R"({"Harvests": "x"})"};
    // Counting from 1 to the limit inclusive makes the table one row longer than a slice, which
    // forces a second call.
    for (int i = 1; i <= MonsterDefinition::k_rowsToLoadPerFrame; ++i)
        rows.push_back(fmt::format(R"({{"Prefab": "Elf{}", "Walk Speed": "2"}})", i));
    GiveTable("Monster_Definitions", "[" + engine::Join(",", rows) + "]");

    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    std::vector<float> progress;
    std::vector<int> read;
    while (state == DataLoadStateID::MoreDataToLoad) {
        MonsterDefinition::LoadMonsterDefs(state, progress.emplace_back());
        read.push_back(MatchObjectDefinition::Definitions.Count());
    }
    EXPECT_THAT(progress, ElementsAre(0, 1));
    EXPECT_THAT(read,
                ElementsAre(MonsterDefinition::k_rowsToLoadPerFrame - 1, MonsterDefinition::k_rowsToLoadPerFrame));
    // The last creature is the only one read in the second call, so finding it shows that the
    // second slice went on from the right row.
    const auto last = Kind(fmt::format("Elf{}", MonsterDefinition::k_rowsToLoadPerFrame)).As<MonsterDefinition>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Type, MatchObjectDefinitionTypeID::Monster);
    EXPECT_EQ(last->WalkSpeed, 2 * MonsterDefinition::WalkSpeed_Multiplier);
    EXPECT_EQ(ConfigService::GetJson("Monster_Definitions"), "");
}

TEST_F(Definitions, SomeColumnsActByBeingPresentOrOnlyBesideAnother) {
    // The second "Bare" row repeats a prefab. The first row wins and the second is dropped whole,
    // so neither its width nor its code is found below.
    DefineObjects(R"([
        {"Prefab": "Bare", "Code": "1", "Harvest Seconds": "4", "Confirm Sell?": "x", "On Tap: Gem Cost": "3"},
        {"Prefab": "Bare", "Code": "2", "W": "2"},
        {"Prefab": "Full", "Can Drag": "x", "Lifetime Range": "", "On Tap: Num Taps": "2,5", "On Tap: Die": "0",
         "Break: Breaks Into": "Bare", "Unlock Hours": "1.5", "Level Egg Home Proxy": "", "Egg Proxy - Min DP": "2.5",
         "Sell Value": "0", "Dupe Chance": "0.95", "Rarity": "Epic", "OT: BL2": "Bare"}])");

    const auto bare = Kind("Bare");
    EXPECT_EQ(bare->WidthInTiles, 1);
    EXPECT_FALSE(MatchObjectDefinition::ObjCodeDict.Contains(2));
    EXPECT_EQ(bare->ItemLevel, 0);
    // The column says 4, but harvest seconds count only beside the column for the harvests
    // themselves. The sell confirmation without a sell value and the gem cost without a tap action
    // are ignored in the same way.
    EXPECT_EQ(bare->HarvestSeconds, 0);
    EXPECT_TRUE(bare->InfiniteTaps);
    EXPECT_FALSE(bare->ConfirmSell || bare->GetIsSellable(false) || bare->DiesAfterTimeout() || bare->TapBehavior);
    EXPECT_EQ(bare->Rarity_->Rareness, RarityID::Common);

    const auto full = Kind("Full");
    // An empty lifetime range still makes the object time out, since the column's presence is
    // enough. A sell value of 0 likewise makes it sellable for one form of the question, though
    // not for the other, asked below.
    EXPECT_TRUE(full->Selectable && full->DiesAfterTimeout() && full->GetIsSellable(false));
    // Presence is not enough for every column: "On Tap: Die" is there, but its 0 is read as no.
    EXPECT_FALSE(full->InfiniteTaps || full->TapBehavior->DieOnTap || full->GetIsSellable(true));
    // No count was given for the pieces, so the default of exactly two applies.
    EXPECT_EQ(full->BreakIntoCountRange, RangeI(2, 2));
    // 1.5 hours times 3600 is 5400 seconds.
    EXPECT_EQ(full->TimedUnlockSeconds, 5400);
    // The minimum is a whole number, and 2.5 loses its fraction.
    EXPECT_EQ(full->LEVEL_EGG_Proxy_MinDragonPower, 2);
    EXPECT_EQ(full->TapBehavior->BonusLoot_2_Chance, 1);
    EXPECT_GT(*full->Rarity_, *bare->Rarity_);
    // Until the object is discovered its own chance of 0.95 is not used, and the answer is 1.
    EXPECT_EQ(full->GetDupeChance(false), 1);
    full->SetDiscoveryState(DiscoveryItemStateID::Discovered);
    EXPECT_EQ(full->GetDupeChance(false), 0.95f);
}

TEST_F(Definitions, AMistakeIsToldWithItsTableAndRow) {
    DefineObjects(R"([{"Prefab": "A"}, {"Prefab": "B", "Categories": "Eggs, nests"},
                      {"Prefab": "C", "On Tap: Custom Script": "CustomCall_Nonsense"}])");
    // Both rows are reported in one load, so a bad value does not stop the rows after it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Object_Definitions, row 2"), HasSubstr("row 3")));
    // Within a list only the unknown name is lost, and the valid one before it stays.
    EXPECT_THAT(Kind("B")->Categories, ElementsAre(CategoryID::Eggs));

    GiveTable("Combos",
              R"([{"Match Input Item": "A"}, {"Match Input Item": "B", "Chance Item 1": "A", "Weight 1": "x"}])");
    // Recipes are stricter than objects: a weight that is not a number ends the load with an
    // exception. The rows before it stay registered, as the next check shows.
    EXPECT_THAT(MatchRecipe::LoadRecipes, ThrowsMessage<std::exception>(HasSubstr("Combos, row 2")));
    EXPECT_THAT(MatchRecipe::MatchRecipes.Keys(), ElementsAre("A"));
}

TEST_F(Definitions, RecipesRollTheirChanceOutputsByWeight) {
    GiveTable("Combos", R"([
        {"Match Input Item": "Weighted", "Default Output": "D", "Chance of a Chance Drop": "0.4", "Chance Item 1": "A",
         "Chance Item 2": "B", "Weight 2": "3", "Chance Item 4": "AfterTheGap"},
        {"Match Input Item": "Both", "Default Output": "D", "Chance of a Chance Drop": "1", "Chance Item 1": "A",
         "Drop Count 1": "2", "Also Drop Default Even if Chance Drops": "x"},
        {"Match Input Item": "None", "Default Output": "D", "Chance of a Chance Drop": "1", "Chance Item 1": "A",
         "Drop Count 1": "0"}])");
    // The recipes are loaded before the objects they name, so a recipe's input need not be defined
    // yet at this point.
    MatchRecipe::LoadRecipes();
    DefineObjects(R"([{"Prefab": "Weighted"}, {"Prefab": "Both"}, {"Prefab": "None"}])");
    MatchRecipe::CleanUp();

    auto shares = SharesOf([] { return engine::Join("+", Kind("Weighted")->GetMatchOutputList()); });
    // Three outcomes, because chance items are read up to the first missing number: there is no
    // item 3, so item 4 never drops.
    EXPECT_EQ(shares.size(), 3u);
    // A has no weight of its own and counts as 1 against 3 for B. Of the 0.4 chance, A gets a
    // quarter, 0.1, and B the rest, 0.3. The shares come from random rolls, hence the tolerance.
    EXPECT_NEAR(shares["A"], 0.1, 0.03);
    EXPECT_NEAR(shares["B"], 0.3, 0.03);
    EXPECT_THAT(Kind("Both")->GetMatchOutputList(), ElementsAre("D", "A", "A"));
    // The chance drop succeeds but yields zero items, and the default output takes its place, so a
    // merge does not end with nothing.
    EXPECT_THAT(Kind("None")->GetMatchOutputList(), ElementsAre("D"));
}

TEST_F(Definitions, AChainEndsAtAGapAndIsNotDiscoveredByItsEgg) {
    DefineObjects(R"([{"Prefab": "Egg", "Key - Chain": "c", "Chain Order": "1", "Is Egg": "x", "Prediscovered?": "x"},
                      {"Prefab": "Two", "Key - Chain": "c", "Chain Order": "2"},
                      {"Prefab": "Five", "Key - Chain": "c", "Chain Order": "5", "Prediscovered?": "x"},
                      {"Prefab": "Far", "Key - Chain": "c", "Chain Order": "19"}])");
    const auto chain = Kind("Far")->ChainObj;
    EXPECT_EQ(chain->ChainSize, 3);
    EXPECT_EQ(chain->GetNextAfter(Kind("Egg")), Kind("Two"));
    // The next item is the one whose order is higher by exactly one. Nothing stands at 3, so Two
    // has no successor even though Five is in the chain.
    EXPECT_FALSE(chain->GetNextAfter(Kind("Two")) || chain->GetNextAfter(Kind("Five")));
    // Egg and Five are both discovered from the start, yet the breed is not: the one is an egg and
    // the other stands beyond the gap.
    EXPECT_FALSE(DiscoveryChain::IsDiscoveredBreed("c"));
    Kind("Two")->SetDiscoveryState(DiscoveryItemStateID::Discovered);
    EXPECT_TRUE(DiscoveryChain::IsDiscoveredBreed("c"));
}

// Each save gives the discoveries' last record until one changes, and then a record that holds the change.
TEST_F(Definitions, TheDiscoveriesAreListedAgainOnlyOnceOneChanges) {
    DefineObjects(R"([{"Prefab": "Egg", "Key - Chain": "c", "Chain Order": "1", "Prediscovered?": "x"},
                      {"Prefab": "Two", "Key - Chain": "c", "Chain Order": "2"}])");
    const auto first = SaveData_ObjectDefState::GetSaveDataObject();
    EXPECT_THAT(first->m_discoveredItems, ElementsAre("Egg"));
    // Setting the state that the kind already has is no change, so the same record comes back.
    Kind("Egg")->SetDiscoveryState(DiscoveryItemStateID::Discovered);
    EXPECT_EQ(SaveData_ObjectDefState::GetSaveDataObject().Get(), first.Get());

    Kind("Two")->SetDiscoveryState(DiscoveryItemStateID::JustDiscoveredAndUnlockable);
    const auto found = SaveData_ObjectDefState::GetSaveDataObject();
    EXPECT_THAT(found->m_justDiscoveredItems, ElementsAre("Two"));
    // The earlier record keeps its old contents: a change makes a new record and does not write
    // into one that a caller may still hold.
    EXPECT_THAT(first->m_justDiscoveredItems, ElementsAre());

    // The list is filled directly, without a setter that could announce the change, and the next
    // record must hold it all the same.
    MatchObjectDefinition::TapArrow_EverTappedList.emplace_back("Two");
    EXPECT_THAT(SaveData_ObjectDefState::GetSaveDataObject()->m_everTappedForTapArrows, ElementsAre("Two"));
    MatchObjectDefinition::TapArrow_EverTappedList.clear();
    // So do kinds that come with the registry's tables, and go from it.
    DefineObjects(R"([{"Prefab": "Three", "Key - Chain": "d", "Chain Order": "1", "Prediscovered?": "x"}])");
    EXPECT_THAT(SaveData_ObjectDefState::GetSaveDataObject()->m_discoveredItems, ElementsAre("Egg", "Three"));
    // Removing a kind straight from the registry must also be noticed, or its name would stay in
    // later records.
    MatchObjectDefinition::Definitions.Remove("Egg");
    EXPECT_THAT(SaveData_ObjectDefState::GetSaveDataObject()->m_discoveredItems, ElementsAre("Three"));
}

TEST_F(Definitions, SleepTiersFollowTheStars) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose tiers of sleep these would stand in for";
    GiveTable("SleepingTime",
              R"([{"STAR AMOUNT": "0"}, {"STAR AMOUNT": "10"}, {"STAR AMOUNT": "30", "MID COST": "7"}])");
    SleepingTimeData::LoadData();
    const auto tier = [](int stars) {
        // In order: the level counted from 1, the stars gained since that level began, and the
        // stars between it and the next.
        std::array<int, 3> data{};
        SleepingTimeData::GetMasteryLevelDataFromStarCount(stars, data[0], data[1], data[2]);
        return data;
    };
    // 15 stars are past the row for 10, so the level is 2, with 15 - 10 = 5 gained out of 30 - 10
    // = 20.
    EXPECT_THAT(tier(15), ElementsAre(2, 5, 20));
    // Above the last row there is no next level, so the width is 0. A caller that divides by it
    // has to check for that.
    EXPECT_THAT(tier(40), ElementsAre(3, 10, 0));
    EXPECT_EQ(SleepingTimeData::GetGemSkipCost(15, WorkCapacityVariant::Mid), 7);
    // Only the row for 30 stars gives a middle cost, and it answers both below that row, at 15,
    // and beyond it, at 40.
    EXPECT_EQ(SleepingTimeData::GetGemSkipCost(40, WorkCapacityVariant::Mid), 7);
}

TEST_F(Definitions, TheShopListsAnItemOnceUnderEachOfItsTags) {
    constexpr auto kRows = R"([
        {"Save ID": "a", "Prefab": "Egg", "Tag": "home, event", "Cost Increment": "5", "Perma-Increment": "2"},
        {"Save ID": "a", "Prefab": "Twin", "Tag": "home"}])";
    // A reference to the static registry, so it shows the result of both loads below.
    const auto& listed = Component_NGUI_ShopMenu::MenuItemDefinitionsPerTag;
    GiveTable("Catalog_Shop", kRows);
    ShopMenu_ItemDefinition::Init_LoadDefinitions();
    EXPECT_TRUE(listed.IsEmpty()) << "both tables need a row";

    GiveTable("Catalog_Shop", kRows);
    GiveTable("Sidejob_Shop", R"([{"Save ID": "b", "Prefab": "Untagged"}])");
    ShopMenu_ItemDefinition::Init_LoadDefinitions();
    // Two rows share the save ID "a" and the tag "home", but only the first is listed, so "Twin"
    // never appears.
    ASSERT_EQ(listed["home"].size(), 1u);
    EXPECT_EQ(listed["event"], listed["home"]);
    // The base increment of 5 and the permanent one of 2 are added together.
    EXPECT_EQ(listed["home"][0]->PermaCostIncrement, 7);
    EXPECT_EQ(listed["home"][0]->PermaIncrementTag, "PermInc_Egg");
}

TEST_F(Definitions, DailyChestsGoRound) {
    // Before any table is loaded the answer is empty, so a caller has to test it before use.
    EXPECT_FALSE(DailyChestDefinition::GetChestDefinitionAfterDays(0));
    GiveTable("DailyChests", R"([{"Step": "1", "Chest ID": "A"}, {"Step": "2"}, {"Step": "3", "Chest ID": "B"}])");
    DailyChestDefinition::LoadDailyChestDefinitions();
    // Five days is past the last step, so the lookup goes round to the start again instead of
    // finding nothing.
    EXPECT_EQ(DailyChestDefinition::GetChestDefinitionAfterDays(5)->ChestId, "B");
}
