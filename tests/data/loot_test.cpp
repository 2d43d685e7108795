/*
 * Exercises loot tables, the bundles that carry their drops and the list of chances shown to the
 * player, all from small JSON tables written in each test. Rows go into the configuration, the
 * loader turns them into named tables, and the tests then roll, print or list those. The registry
 * of tables is static, so the fixture sets its contents aside and each test sees just the rows it
 * loads. Order matters in the data too: of the rows in a table, entries are tried from the first
 * on, and a name refers to another table only if that one was read earlier.
 */
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_table.h"
#include "data/tables_test.h"
#include "services/save/drawn_object_record.h"
#include "support/platform_test.h"
#include "ui/rewards/component_ngui_loot_info_button.h"

#include <gmock/gmock.h>

using testing::ElementsAre, testing::HasSubstr;

class Loot : public PlatformTest {
protected:
    // The rows must be in the configuration before the loader runs, so a test that also wants the
    // event table gives that one before calling this.
    static void Load(std::string_view rows) {
        GiveTable("LootTables", rows);
        LootTable::LoadLootTables();
    }
    // A name without a row still yields a table, one that drops the name itself, as "Carrot" shows
    // below, so the tests dereference the result unchecked.
    static Shared<LootTable> Table(const std::string& name) { return LootTable::GetLoot_CreateIfNecessary(name); }

private:
    TablesAside m_tables;
};

TEST_F(Loot, EntriesAreTrialsInOrderNotWeights) {
    // Item 2 has no chance and never drops; the missing Item 4 ends the list, so Item 5 is not
    // reached despite its chance of 1. A takes 0.5, B half of the remaining 0.5, and the default
    // what is left, 0.25.
    Load(R"([{"Loot Table Name": "T", "Default Item": "D", "Item 1": "A", "Chance 1": "0.5", "Item 2": "Never",
              "Item 3": "B", "Chance 3": "0.5", "Item 5": "AfterTheGap", "Chance 5": "1"}])");
    auto shares = SharesOf([] { return Table("T")->DropPrefab(); });
    // Counted before the lookups below, since indexing a map adds the key it does not find.
    EXPECT_EQ(shares.size(), 3u);
    EXPECT_NEAR(shares["A"], 0.5, 0.03);
    EXPECT_NEAR(shares["B"], 0.25, 0.03);
    EXPECT_NEAR(shares["D"], 0.25, 0.03);
}

TEST_F(Loot, OnlyAnEarlierTableIsASubTable) {
    GiveTable("LootTables_Event", R"([{"Loot Table Name": "Early", "Default Item": "Loser"}])");
    Load(R"([{"Loot Table Name": "Early", "Default Item": "Late"}, {"Loot Table Name": "Late", "Default Item": "X"},
             {"Loot Table Name": "User", "Default Item": "Late"}])");
    // The main table's row replaces the event's, so not "Loser"; "Late" stays a plain name here
    // because its table is read after this row, whereas User's row comes after it and nests it.
    EXPECT_EQ(Table("Early")->DropPrefab(), "Late");
    EXPECT_EQ(Table("User")->ToString(), "[Loot: User] Default: ([Loot: Late] Default: (X @ 1) @ 1)");
    EXPECT_EQ(Table("User")->DropPrefab(), "X");
    EXPECT_EQ(Table("Carrot")->DropPrefab(), "Carrot");
    EXPECT_EQ(Table("#LevelLoot_Chest")->DropPrefab(), "") << "there is no level";
}

TEST_F(Loot, AVaultGivesItsDefaultAndRollsItsEntriesApart) {
    Load(R"([{"Loot Table Name": "Vault", "tag": "vault", "Default Item": "D", "Item 1": "A", "Chance 1": "1"},
             {"Loot Table Name": "Plain", "tag": "noraml", "Default Item": "D", "Item 1": "A", "Chance 1": "1"},
             {"Loot Table Name": "Bad", "tag": "normal", "Default Item": "D"}])");
    // The loader takes the spelling "noraml" and reports "normal" by its row.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LootTables, row 3")));
    // A's chance of 1 would win an ordinary roll, yet the vault's plain drop is D and A comes from
    // the vault roll; the Plain table gives A and then an empty name.
    EXPECT_EQ(Table("Vault")->DropPrefab() + Table("Vault")->DropVaultPrefab(), "DA");
    EXPECT_EQ(Table("Plain")->DropPrefab() + Table("Plain")->DropVaultPrefab(), "A");
}

TEST_F(Loot, ABundleCountsNamesBeforeSavedItems) {
    DefineObjects(R"([{"Prefab": "Coin", "Categories": "Coins", "Strength": "25.9", "iLvl": "1"},
                      {"Prefab": "Nest", "Categories": "Nests", "Sell Value": "4", "iLvl": "6"}])");
    const auto nest = MakeShared<SaveData_DrawnObject>();
    nest->m_prefabName = "Nest";
    LootBundle bundle;
    bundle.AddLoot(nest);
    bundle.AddLoot(
        MakeShared<LootListDefinition>(LootListDefinition{{{"Coin", 2}, {"", 1}, {"Nest", 0}, {"Unknown", 1}}}));

    const LootBundle restored(bundle.GetSaveDataObject());
    // The empty name and the zero count add nothing, and the name without a definition is kept.
    EXPECT_THAT(restored.PrefabLoot, ElementsAre("Coin", "Coin", "Unknown"));
    EXPECT_EQ(restored.GetPrefabAtIndex(3), "Nest");
    // An index past the four items does not wrap round: 7 modulo 4 would be 3, the Nest.
    EXPECT_EQ(restored.GetPrefabAtIndex(7), "Coin");
    // Each Coin is worth its strength cut to 25, so 2 * 25 + 4 for the Nest, with nothing for
    // Unknown; the levels add up as 1 + 1 + 6.
    EXPECT_EQ(restored.GetSellValueOfLoot(), 54);
    EXPECT_EQ(restored.GetItemLevelSumOfLoot(), 8);
    EXPECT_TRUE(restored.CheckContentsFor_Tier2Nest());
}

TEST_F(Loot, TheInfoListsEachEntrysRealShare) {
    Load(R"([{"Loot Table Name": "Sub", "Default Item": "B", "Item 1": "A", "Chance 1": "0.25"},
             {"Loot Table Name": "T", "Default Item": "D", "Item 1": "Sub", "Chance 1": "0.5", "Item 2": "C", "Chance 2": "0.5"}])");
    Texts lines;
    Component_NGUI_LootInfoButton::AddLootTable(Table("T"), lines, 1);
    // Sub is rolled half the time, so its A shows 0.5 * 0.25 and its B 0.5 * 0.75; C has half of
    // the other half, and D the rest.
    EXPECT_THAT(lines, ElementsAre("12.5% A ", "37.5% B ", "25.0% C ", "25.0% D "));
}
