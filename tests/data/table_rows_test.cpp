#include "data/definitions/table_row.h"
#include "data/tables_test.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class TablesRead : public PlatformTest {
private:
    TablesAside m_tables;
};

namespace {

std::vector<std::string> Places(const std::vector<TableRow>& rows) {
    std::vector<std::string> places;
    for (const TableRow& row : rows)
        places.push_back(row.Place() + " " + row["Id"].String());
    return places;
}

} // namespace

// Tables made into rows ahead are taken from the configuration as they begin, and give the rows that it held then,
// each counted within its own table; any other is taken when asked for.
TEST_F(TablesRead, TablesAheadAreTakenAsTheyBeginAndGiveTheRowsOfThen) {
    GiveTable("Levels", R"([{"Id": "A"}, {"Id": "B"}])");
    GiveTable("Goals", R"([{"Id": "C"}])");
    GiveTable("Tips", R"([{"Id": "D"}])");
    const char* const tables[] = {"Levels", "Goals"};
    TablesAhead ahead(tables);
    EXPECT_EQ(ConfigService::GetJson("Levels"), "");
    EXPECT_EQ(ConfigService::GetJson("Goals"), "");
    GiveTable("Levels", R"([{"Id": "later"}])");

    EXPECT_THAT(Places(ahead.Take("Goals")), ElementsAre("Goals, row 1 C"));
    EXPECT_THAT(Places(ahead.Take("Levels")), ElementsAre("Levels, row 1 A", "Levels, row 2 B"));
    EXPECT_THAT(Places(ahead.Take("Tips")), ElementsAre("Tips, row 1 D"));
    EXPECT_EQ(ConfigService::GetJson("Tips"), "");
    // A table asked for again is the configuration's now, as TakeAll would give it.
    EXPECT_THAT(Places(ahead.Take("Levels")), ElementsAre("Levels, row 1 later"));
    EXPECT_TRUE(ahead.Take("Goals").empty());
}

// A table's maker makes something of each of its rows with them, in their order, and what one row's making throws is
// kept with that row alone; a table without a maker, or taken from the configuration, has none.
TEST_F(TablesRead, TablesAheadMakeWhatTheirMakersMakeOfEachRow) {
    GiveTable("Levels", R"([{"Id": "A"}])");
    GiveTable("Goals", R"([{"Id": "C"}, {"Id": "bad"}, {"Id": "E"}])");
    const char* const tables[] = {"Levels", "Goals"};
    const TablesAhead::Maker makers[] = {{"Goals", [](const TableRow& row) -> std::shared_ptr<void> {
                                              if (row["Id"].String() == "bad")
                                                  throw std::invalid_argument("no such goal");
                                              return std::make_shared<std::string>(row.Place());
                                          }}};
    TablesAhead ahead(tables, makers);

    const auto [rows, made] = ahead.TakeWithMade("Goals");
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(*std::static_pointer_cast<std::string>(made[0].made), "Goals, row 1");
    EXPECT_FALSE(made[0].failure);
    EXPECT_FALSE(made[1].made);
    EXPECT_THROW(std::rethrow_exception(made[1].failure), std::invalid_argument);
    EXPECT_EQ(*std::static_pointer_cast<std::string>(made[2].made), "Goals, row 3");
    EXPECT_TRUE(ahead.TakeWithMade("Levels").made.empty());
    GiveTable("Goals", R"([{"Id": "later"}])");
    const auto later = ahead.TakeWithMade("Goals");
    EXPECT_THAT(Places(later.rows), ElementsAre("Goals, row 1 later"));
    EXPECT_TRUE(later.made.empty());
}
