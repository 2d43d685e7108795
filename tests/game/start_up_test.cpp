#include "economy/currencies.h"
#include "engine/canvas/ui.h"
#include "engine/scene/world.h"
#include "engine/values/date_time.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "game/load_rows.h"
#include "game/scenes/game_loader.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using engine::World;
using testing::Contains, testing::HasSubstr;

namespace {

class StartUp : public GameTest {
protected:
    static std::string Label(std::string_view path) {
        return World::Find(path)->GetComponent<engine::Text>()->GetText();
    }

    static void SaveLevelOfVersion(const std::string& levelID, int version) {
        const auto level = MakeShared<SaveData_Level>();
        level->m_mapVersion = version;
        QzSaveLoad::SaveLevelData(level, levelID);
    }
};

// The features add what they start to the steps of the load from their own folders; the order is the load's.
TEST(LoadRows, TheFeaturesStartInTheStepsAndOrderOfTheLoad) {
    using enum load_rows::Sequence;
    std::vector<std::tuple<load_rows::Sequence, int, int>> rows;
    for (const load_rows::LoadRow& row : Registry<load_rows::LoadRow>::All())
        rows.push_back(row.Order());
    EXPECT_EQ(rows, (std::vector<std::tuple<load_rows::Sequence, int, int>>{
                        {Load, 24, 10},   // the battle pass's table
                        {Load, 26, 10},   // the battle pass, with the player's data
                        {Load, 37, 10},   // the schedule of the events
                        {Load, 37, 20},   // the sign-in
                        {Load, 37, 30},   // the daily goals
                        {Load, 37, 40},   // the daily trade pass's stored record, read ahead
                        {Load, 38, 10},   // the piggy bank
                        {Load, 38, 20},   // the daily orders
                        {Reload, 8, 10},  // the timed shop's stock, with the daily quest
                        {Reload, 8, 20},  // the daily trade's deals and quest pool, read ahead
                        {Reload, 9, 10},  // the daily goals, with the levels
                        {Reload, 10, 10}, // the battle pass, with the creatures
                        {Reload, 12, 0},  // the player's restored profile, before the home tells the friends
                        {Reload, 12, 10}, // the advert chest of the chest room
                        {Reload, 20, 10}, // the daily trade
                        {Reload, 20, 15}, // the lifetime cards of the gem shop
                        {Reload, 20, 20}, // the storehouse and the match-3 stock
                        {Reload, 20, 30}, // the sign-in
                        {Reload, 20, 35}, // the card album, built again from the restored record
                        {Reload, 20, 40}, // the scheduled events
                        {Reload, 20, 45}, // the pushed offers, read from the restored store
                        {Reload, 20, 50}, // the piggy bank, read from the restored store
                        {Reload, 20, 55}, // the fog chests' counts, read from the restored store
                    }));
}

TEST_F(StartUp, TipsChangeDuringASlowLoadAndTheBarIsFullOnlyAtTheEnd) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, which a second start would load again";
    World::LoadScene("Scene__AppLoader");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Game::Instance()); }));
    const std::string first = Label("Tip");
    World::Tick(2);
    EXPECT_EQ(Label("Tip"), first);
    World::Tick(2);
    EXPECT_NE(Label("Tip"), first);
    EXPECT_NE(Label("Tip"), "");

    std::string lastShown;
    ASSERT_TRUE(RunUntil([&] {
        if (!Game::IsLoaded())
            lastShown = Label("Bar/Label");
        return Game::IsLoaded();
    }));
    EXPECT_EQ(lastShown, "97%");
    EXPECT_EQ(Label("Bar/Label"), "100%");
    EXPECT_FALSE(FirebaseSystem::Instance().IsUploadForbidden());
}

TEST_F(StartUp, ARecordThatFailsToLoadIsNeverWrittenOver) {
    if (Game::Instance())
        GTEST_SKIP()
            << "an earlier test in this process left a game up, whose reload reads the records otherwise than a start";
    // Every entry is a text, whatever it should be.
    std::string damagedPlayer = R"({"0":"5")";
    for (int key = 1; key < 40; ++key)
        damagedPlayer += fmt::format(R"(,"{}":"x")", key);
    damagedPlayer += "}";
    const std::string damagedMonsters = R"({"0":{"5":)" + damagedPlayer + "}}";
    SaveUtils::SetString("_playerData", damagedPlayer);
    SaveUtils::SetString("_ownedMonsters", damagedMonsters);
    BootToHome();
    const Texts errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("load step 26")));
    EXPECT_THAT(errors, Contains(HasSubstr("load step 28")));
    EXPECT_TRUE(FirebaseSystem::Instance().IsUploadForbidden());

    World::NotifyPause(true);
    QzSaveLoad::SaveMonsters(MakeShared<SaveData_OwnedMonsters>());
    EXPECT_TRUE(SaveUtils::HasKey("Level_Home"));
    EXPECT_EQ(SaveUtils::GetString("_playerData"), damagedPlayer);
    EXPECT_EQ(SaveUtils::GetString("_ownedMonsters"), damagedMonsters);
    EXPECT_FALSE(SaveUtils::HasKey("play_base_emblems"));
}

TEST_F(StartUp, ASaveOfAnOldMapIsDroppedInsteadOfResumedOrEntered) {
    if (Game::Instance())
        GTEST_SKIP()
            << "an earlier test in this process left a game up, whose reload reads the records otherwise than a start";
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_wasSavedInLevel = true;
    player->m_savedInLevelID = "Level_1_2";
    QzSaveLoad::SavePlayerData(player);
    SaveLevelOfVersion("Level_1_2", 99);
    BootToHome();
    EXPECT_EQ(Game::CurrentLevelID(), "Level_Home");
    EXPECT_FALSE(Level::LevelSaveFileExists("Level_1_2"));

    SaveLevelOfVersion("Level_1_2", 99);
    EXPECT_FALSE(LevelManager::Instance()->EnterLevelAndChargeEnergy("Level_1_2"));
    EXPECT_FALSE(Level::LevelSaveFileExists("Level_1_2"));
    EXPECT_TRUE(Game::IsLevelUp());
}

// The weekend's map is entered from its event's button only: the game opens at home, and the map keeps its save.
TEST_F(StartUp, AnEventLevelLeftAtTheLastSaveIsNotResumedAndKeepsItsSave) {
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_wasSavedInLevel = true;
    player->m_savedInLevelID = "Level_Sidejob6";
    QzSaveLoad::SavePlayerData(player);
    SaveLevelOfVersion("Level_Sidejob6", 1);
    const std::string saved = SaveUtils::GetString("Level_Sidejob6");
    BootToHome();
    EXPECT_EQ(Game::CurrentLevelID(), "Level_Home");
    EXPECT_EQ(SaveUtils::GetString("Level_Sidejob6"), saved);
}

TEST_F(StartUp, ALevelWhoseMapIsMissingKeepsItsSaveAndLeadsHome) {
    BootToHome();
    const auto row = MakeShared<LevelData>();
    row->LevelID = "Level_Lost";
    row->Saves = true;
    LevelDataManager::LevelData_.Set(row->LevelID, row);
    SaveLevelOfVersion(row->LevelID, 1);
    const std::string saved = SaveUtils::GetString(row->LevelID);

    Game::Instance()->LoadLevel(row->LevelID);
    WaitForLevel("Level_Home");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("its map is missing")));
    EXPECT_EQ(SaveUtils::GetString(row->LevelID), saved);
    EXPECT_TRUE(FirebaseSystem::Instance().IsUploadForbidden());
}

TEST_F(StartUp, EnteringTheHomeSettlesTheShopsRefreshAndStoredMatch3Wins) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose shops were read at its own start";
    SaveUtils::SetString("timeshop_refreshtime", engine::DateTimeOffset::UtcNow().AddDays(9).ToString());
    SaveUtils::SetInt("Goal_Match3_FinishLevelTimes", 3);
    BootToHome();
    const auto refresh = engine::DateTimeOffset::Parse(SaveUtils::GetString("timeshop_refreshtime"));
    EXPECT_EQ(refresh.UtcDateTime(), engine::DateTime::UtcNow().Date().AddDays(1));
    EXPECT_EQ(SaveUtils::GetInt("Goal_Match3_FinishLevelTimes"), 0);
}

// A match-3 win is counted while the garden is away, and reported to the home's goals once it is back. The count is
// cleared in the save that holds what it gave, so that a game killed at any moment after finds the win either still to
// report or reported.
TEST_F(StartUp, AStoredMatch3WinIsClearedInTheSaveOfTheGoalThatItAdvanced) {
    BootToHome();
    for (const Shared<Goal>& goal : Game::CurrentLevelData()->GoalChainB()) {
        if (goal->LocalID == "home_b3")
            break;
        goal->ForceComplete();
    }
    World::NotifyPause(true);
    World::NotifyPause(false);
    SaveUtils::SetInt("Goal_Match3_FinishLevelTimes", 1);
    Game::Instance()->LoadLevel("Level_Home");
    WaitForLevel("Level_Home");

    const Shared<Goal> reached = Game::CurrentLevelData()->AllGoalsIDMap["home_b3"];
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->TimesDoneSoFar, 1);
    EXPECT_EQ(SaveUtils::GetInt("Goal_Match3_FinishLevelTimes"), 0);
    const Shared<SaveData_Level> home = QzSaveLoad::LoadLevelData("Level_Home");
    ASSERT_TRUE(home);
    const auto saved = std::ranges::find(home->m_goals, "home_b3", &SaveData_Goal::m_localID);
    ASSERT_NE(saved, home->m_goals.end());
    EXPECT_EQ((*saved)->m_timesDoneSoFar, 1);
}

// A scene asked for while another is still to come, or while its garden is being built, comes instead: the goals of the
// scenes after it are held back as far as after a scene that came whole, neither further nor less.
TEST_F(StartUp, ASceneLeftWhileItIsBuiltLeavesTheGoalsProgressing) {
    BootToHome();
    const int heldBack = GoalManager::s_progressAllowedLock;
    const std::function<bool()> moments[] = {
        [] { return Game::IsChangingScenes && !Game::IsLevelUp(); },
        [] { return !Game::IsChangingScenes && !Game::IsLevelUp(); }, // the cleanup is done and the garden is building
    };
    for (const std::function<bool()>& moment : moments) {
        for (int change = 0; change < 3; ++change) {
            Game::Instance()->LoadLevel("Level_Home");
            ASSERT_TRUE(RunUntil(moment, 5));
            Game::Instance()->LoadLevel("Level_Home");
            WaitForLevel("Level_Home");
        }
        EXPECT_EQ(GoalManager::s_progressAllowedLock, heldBack);
    }
}

TEST_F(StartUp, TheWayToAFriendsCampEndsInTheLevelScene) {
    BootToHome();
    Game::Instance()->LoadFriendCamp(nullptr, nullptr);
    ASSERT_TRUE(RunUntil([] { return Game::GameState == GameStateID::InFriendCamp; }));
    EXPECT_EQ(World::ActiveScene(), "Scene_Level");
    EXPECT_FALSE(Game::IsChangingScenes);

    // The scene has no board of the player's, so nothing may be stored as the home.
    const std::string home = SaveUtils::GetString("Level_Home");
    World::NotifyPause(true);
    EXPECT_EQ(SaveUtils::GetString("Level_Home"), home);

    // The game comes back and goes home without the cover that the camp's build takes down, and this camp has none to
    // build: in a shared test process it stood over the toasts of every later test.
    World::NotifyPause(false);
    Game::Instance()->HideScreenTransition();
    Game::Instance()->Request_LoadHome(false);
    WaitForLevel("Level_Home");
}

} // namespace
