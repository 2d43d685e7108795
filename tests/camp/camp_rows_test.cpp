#include "camp/alarm_clocks/qz_alarm_clock_manager.h"
#include "game/home_entry_rows.h"
#include "garden/creatures/sleep_reductions.h"
#include "services/save/player_data_record.h"
#include "services/save/player_data_rows.h"
#include "services/save/qz_save_load.h"

#include <gtest/gtest.h>

// The camp's features keep fields of the player's record, and hear of the entry into the home, from their own
// folders; the order is the one that the record and the entry had when the core called them.
TEST(CampRows, ThePlayersRecordIsFilledAndReadInTheOrderOfItsFields) {
    std::vector<int> places;
    for (const player_data_rows::PlayerDataRow& row : Registry<player_data_rows::PlayerDataRow>::All())
        places.push_back(row.place);
    // the alarm clocks, the daily chest, the victory chests
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3}));
}

TEST(CampRows, EnteringTheHomeRunsTheClocksFirstAndTheDailyChestAfterTheShip) {
    using enum home_entry_rows::Stage;
    std::vector<std::pair<home_entry_rows::Stage, int>> rows;
    for (const home_entry_rows::HomeEntryRow& row : Registry<home_entry_rows::HomeEntryRow>::All())
        rows.push_back(row.Order());
    EXPECT_EQ(rows, (std::vector<std::pair<home_entry_rows::Stage, int>>{{Entered, 1}, {AfterShipQuests, 1}}));
}

TEST(CampRows, TheClocksMergedShortenTheSleepAndTheirFieldsGoThroughTheRecord) {
    QzAlarmClockManager::totalSleepReduction = 15;
    EXPECT_EQ(sleep_reductions::TotalPercent(), 15);

    const auto record = MakeShared<SaveData_PlayerData>();
    player_data_rows::Save(record);
    EXPECT_EQ(record->totalSleepReduction, 15);
    QzAlarmClockManager::totalSleepReduction = 0;
    player_data_rows::Load(record, SaveData_PlayerData::Format);
    EXPECT_EQ(QzAlarmClockManager::totalSleepReduction, 15);
}

// The book's file keeps its place among the player's files, after the trips home and before the battle pass.
TEST(CampRows, TheBooksFileKeepsItsPlaceInTheBackup) {
    std::vector<std::string> keys;
    for (const auto& [key, make] : QzSaveLoad::DataTypes())
        keys.push_back(key);
    const auto book = std::ranges::find(keys, QzSaveLoad::kDragonBook);
    ASSERT_NE(book, keys.end());
    EXPECT_EQ(book - keys.begin(), 8);
    EXPECT_EQ(*std::next(book), QzSaveLoad::Activity_BattlePass);
}
