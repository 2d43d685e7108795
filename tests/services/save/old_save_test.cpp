// A game saved by an earlier build, a week into play, made by fixtures/week_one.play (`scripts/playtest --data DIR`)
// and read out of the store. It loads with everything in it, and what the game writes back and what a cloud backup
// carries stay the same, key for key and byte for byte.

#include "economy/currencies.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"
#include "events/event_open_system.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/points/activity_system_grape_harvest.h"
#include "game/game.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "progress/daily/sign_in_activity.h"
#include "services/cloud/cloud_backup.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"
#include "ui/hud/common_ui_system.h"

#include <fstream>
#include <sstream>

using engine::Json;

namespace {

constexpr const char* kFolder = "tests/services/save/fixtures/";

std::string ReadFile(const std::string& name) {
    std::ifstream file(kFolder + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("No fixture " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const Json& Fixture() {
    static const Json fixture = Json::Parse(ReadFile("week_one.json"));
    return fixture;
}

// Puts the saved game into the store as the host keeps it: bools and numbers of both sizes as 64-bit integers.
void WriteFixture() {
    for (const auto& [key, value] : Fixture()["game"].Members()) {
        if (value.IsString())
            SaveUtils::SetString(key, value.AsString());
        else
            SaveUtils::SetLong(key, value.AsLong());
    }
    for (const auto& [key, value] : Fixture()["preferences"].Members()) {
        if (value.IsString())
            engine::Preferences::SetString(key, value.AsString());
        else
            engine::Preferences::SetInt(key, value.AsInt());
    }
}

// The keys of the save whose stored value is no longer the one saved, with what they hold now.
std::vector<std::string> Changed(const std::set<std::string>& allowed) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : Fixture()["game"].Members()) {
        if (allowed.contains(key))
            continue;
        if (!SaveUtils::HasKey(key)) {
            changed.push_back(key + " is gone");
        } else if (value.IsString() ? SaveUtils::GetString(key) != value.AsString()
                                    : SaveUtils::GetLong(key) != value.AsLong()) {
            changed.push_back(key + " = " +
                              (value.IsString() ? SaveUtils::GetString(key) : std::to_string(SaveUtils::GetLong(key))));
        }
    }
    return changed;
}

using OldSave = GameTest;

TEST_F(OldSave, BacksUpToTheSameText) {
    WriteFixture();
    EXPECT_EQ(CloudBackup::BuildText(), ReadFile("week_one_backup.json"));
}

TEST_F(OldSave, LoadsWithEveryFeaturesStateAndSavesTheSameKeysAndBytes) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, which would reload on this save, where a "
                        "start reads the mirror of its wallet too";
    engine::DeviceClock::Set({2026, 3, 9, 6, 0, 7});
    WriteFixture();
    BootToHome();
    EventOpenSystem::Instance().LoadSchedule(EventOpenSystem::ParseSchedule(ReadFile("week_one_schedule.json")));
    CommonUISystem::Instance()->InitRemoteActivity(true);
    RunFor(2);

    EXPECT_EQ(Currencies::Emblems(), 420);
    EXPECT_EQ(Currencies::Premium(), 77);
    EXPECT_EQ(Currencies::Stone(), 13);
    EXPECT_EQ(match3::LevelController::CurrentLevel(), 6);
    EXPECT_EQ(Match3ItemManager::Instance().GetItemNum(match3::PropsType::HoriAndVert), 2);
    EXPECT_EQ(Match3ItemManager::Instance().GetItemNum(match3::PropsType::ColorBomb), 1);
    EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), 5);

    const ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 35);
    EXPECT_EQ(shop.Data_EventShopProgress.progress_Count, 1);

    const ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    EXPECT_EQ(harvest.currentEventNameID, "grape_1");
    EXPECT_TRUE(harvest.hasPreview);

    EXPECT_EQ(SignInActivity::Instance().CurrentDay, 1);
    EXPECT_FALSE(Game::ShakeOn);

    QzSaveLoad::SaveEssentials();
    Tick();
    // The game was saved on a day that it had started on before, so this is a new day of play: the daily goals, the
    // timed shop, the sign-in's showing and the showings of a harvest pack and the market's lucky pack are drawn or
    // marked anew.
    EXPECT_THAT(Changed({"LastLoginDate", "mk_dailytask", "timeshop_refreshtime", "SIGNIN_AutoShowUI",
                         "GH_ExtraPack1_AutoShow", "ES_ExtraPayPack_AutoShow", QzSaveLoad::kPlayerData}),
                testing::IsEmpty());
    // So is the player's record, but for its play time, the level it left from (a match-3 level then), the offers
    // of the timed shop, and the trading ship's quest, which this visit to the camp counts and which the ship that it
    // brings asks for.
    const auto withoutTheDay = [](const std::string& text) {
        Json player = Json::Parse(text);
        for (const char* member : {"3", "16", "17", "20", "32"})
            player.Remove(member);
        player.GetOrAdd("55").Remove("8");
        return player;
    };
    EXPECT_EQ(withoutTheDay(SaveUtils::GetString(QzSaveLoad::kPlayerData)),
              withoutTheDay(Fixture()["game"][QzSaveLoad::kPlayerData].AsString()));
}

// A relaunch of the game left off in its garden reads the garden's save once, for the question whether it can be
// resumed and for the garden's build alike, and lets go of that reading, its text and its tree, once the garden
// stands: a crowded garden's save is some megabytes of text.
TEST_F(OldSave, ARelaunchInTheGardenReadsItsSaveOnceAndKeepsNoReadingOfIt) {
    if (Game::Instance())
        GTEST_SKIP()
            << "an earlier test in this process left a game up, whose reload reads the records otherwise than a "
               "start";
    engine::DeviceClock::Set({2026, 3, 9, 6, 0, 7});
    WriteFixture();
    const Shared<SaveData_PlayerData> player = QzSaveLoad::LoadPlayerData(false);
    player->m_wasSavedInLevel = true;
    player->m_savedInLevelID = "Level_Home";
    QzSaveLoad::SavePlayerData(player);
    const QzSaveLoad::LevelReadings before = QzSaveLoad::CountLevelReadings("Level_Home");

    BootToHome();
    RunFor(1);
    const QzSaveLoad::LevelReadings after = QzSaveLoad::CountLevelReadings("Level_Home");
    EXPECT_EQ(after.made - before.made, 1);
    EXPECT_EQ(after.held, 0);
}

} // namespace
