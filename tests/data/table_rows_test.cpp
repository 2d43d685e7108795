#include "data/definitions/table_row.h"
#include "data/tables_test.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

using TablesRead = PlatformTest;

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
