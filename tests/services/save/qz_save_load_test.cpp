/*
 * Stores records or raw text under save keys, loads them back by several routes and compares what
 * comes out. For levels, the load done in one call is the yardstick: loads spread over frames or
 * started ahead must give the same exported text or the same goals, even when the stored text
 * changes between the reading ahead and its taking up. Other tests cover the player's mirrored
 * values, waiting event rewards, purchase counts and the mark of the day's first level. Damage is
 * followed through the logged errors, which a test collects with TakeErrors after the loads that
 * cause them. State lives in the store and in a few process-wide objects, so the order of saves,
 * loads and restarts within a test matters.
 */
#include "services/save/qz_save_load.h"

#include "economy/shop_bookkeeping.h"
#include "engine/async/frame_budget.h"
#include "engine/async/waits.h"
#include "platform/storage/save_utils.h"
#include "services/cloud/server_manager.h"
#include "services/save/board_records.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/mm_helper.h"
#include "services/save/player_data_record.h"
#include "services/save/profile_records.h"
#include "support/engine_test.h"
#include "support/test_host.h"
#include "support/work_aside_held.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

using testing::ElementsAre, testing::HasSubstr;

namespace {

class SaveLoad : public EngineTest {
protected:
    // Appends to what is already waiting rather than replacing it: it loads the stored record,
    // makes a new one when there is none, and writes the whole back. Two calls with no level save
    // between them therefore leave two objects.
    static void AddEventReward(std::uint64_t guid) {
        auto waiting = QzSaveLoad::LoadBringEventLevelData();
        waiting = waiting ? waiting : MakeShared<SaveData_BringEventLevel>();
        waiting->m_drawnObjectsData.emplace_back(MakeShared<SaveData_DrawnObject>())->m_guid = guid;
        QzSaveLoad::SaveBringEventLevel(waiting);
    }

    TestHost device;
};

} // namespace

// Follows one record and its separate play_base_ keys, the mirror, as they come to disagree. The
// flag given to LoadPlayerData decides which side wins.
TEST_F(SaveLoad, TheMirrorWinsAtStartUpButNotInAReload) {
    EXPECT_FALSE(QzSaveLoad::LoadPlayerData(false));
    const auto player = MakeShared<SaveData_PlayerData>();
    player->m_premium = 20;
    player->m_stone = -5;
    player->m_energy = 3;
    player->Export();
    // The fallback of 1 tells a stored 0 from a missing key: after Export the key is there and
    // holds 0, although the record's stone count is -5.
    EXPECT_EQ(SaveUtils::GetInt("play_base_stone", 1), 0);

    // Saving with true as the second argument brings the mirror up to the record, negative amounts
    // included, so the key goes from 0 to -5.
    QzSaveLoad::SavePlayerData(player, true);
    EXPECT_EQ(SaveUtils::GetInt("play_base_stone"), -5);
    // From here the two sides differ: premium is 500 in the mirror and 20 in the record, and
    // energy is left in the record alone.
    SaveUtils::SetInt("play_base_premium", 500);
    SaveUtils::DeleteKey("play_base_energy");
    device.Restart();
    // With false the mirror's 500 replaces the record's 20, while energy, having no mirror key,
    // keeps the record's 3. With true the record's own 20 stands.
    EXPECT_EQ(QzSaveLoad::LoadPlayerData(false)->m_premium, 500);
    EXPECT_EQ(QzSaveLoad::LoadPlayerData(false)->m_energy, 3);
    EXPECT_EQ(QzSaveLoad::LoadPlayerData(true)->m_premium, 20);
}

TEST_F(SaveLoad, ADamagedRecordIsLoggedAndKeepsTheGameOutOfTheCloud) {
    TestHost::SignIn();
    SaveUtils::SetString("_Settings", "");
    EXPECT_FALSE(QzSaveLoad::LoadSettings());
    ASSERT_TRUE(ServerManager::IsCanSend());

    // The text breaks off inside its second member. Settings still come back as a record, not
    // null, so the caller can go on, but from then on sending to the cloud is refused.
    SaveUtils::SetString("_Settings", R"({"0":true,"1")");
    EXPECT_FALSE(QzSaveLoad::LoadSettings()->m_soundOn);
    EXPECT_FALSE(ServerManager::IsCanSend());
    // This text is well-formed JSON with a value of the wrong type. Unlike the settings, a level's
    // record does not fall back to defaults here: the error is logged and also thrown to the
    // caller.
    SaveUtils::SetString("Level_1_1", R"({"7":"True"})");
    EXPECT_THROW(QzSaveLoad::LoadLevelData("Level_1_1"), SyncCastError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'_Settings'"), HasSubstr("'Level_1_1'")));
}

// A level's record read ahead and made on a worker is the one that LoadLevelData makes of the text stored when it is
// taken up, damage and all.
TEST_F(SaveLoad, ALevelReadOverFramesIsTheOneReadAtOnce) {
    constexpr auto kLevel = "Level_1_1";
    // Takes up a reading under a budget of 1 and ticks until the task is done, returning the
    // record with the number of frames it took. The limit of 100 frames keeps a load that never
    // finishes from hanging the test.
    const auto loadInSteps = [&](Shared<QzSaveLoad::LevelReading> ahead) {
        const Task<Shared<SaveData_Level>> loading =
            QzSaveLoad::LoadLevelData(kLevel, ahead, MakeShared<engine::FrameBudget>(1));
        int frames = 0;
        for (; !loading.IsDone() && frames < 100; ++frames)
            Tick();
        // An EXPECT and not an ASSERT, because a failing ASSERT returns without a value, which a
        // lambda with a result cannot do.
        EXPECT_TRUE(loading.IsDone());
        return std::pair(loading.Result(), frames);
    };
    // Stores a level and returns the text of its reloaded copy, not of the record built here, so
    // that the tests compare one load with another.
    const auto saved = [&](int objects, int points) {
        const auto level = MakeShared<SaveData_Level>();
        level->m_currentPoints = points;
        level->m_mapVersion = 3;
        level->m_boardData = MakeShared<SaveData_Board>();
        for (int i = 0; i < objects; ++i) {
            const auto& cell = level->m_boardData->m_cellsData.emplace_back(MakeShared<SaveData_Cell>());
            // Cells fill rows of five: number 7 lands at x 2, y 1.
            cell->m_xIndex = i % 5;
            cell->m_yIndex = i / 5;
        }
        for (int i = 0; i < objects; ++i) {
            const auto& object = level->m_drawnObjectsData.emplace_back(MakeShared<SaveData_DrawnObject>());
            // The names run from 1 to 8 and start over, so number 8 is Dreamflower_1 again; the
            // guids, from 100 up, do not repeat.
            object->m_prefabName = "Dreamflower_" + std::to_string(i % 8 + 1);
            object->m_guid = 100 + i;
        }
        QzSaveLoad::SaveLevelData(level, kLevel);
        return QzSaveLoad::LoadLevelData(kLevel)->ExportText();
    };

    EXPECT_EQ(loadInSteps(QzSaveLoad::ReadLevelAhead(kLevel)).first, nullptr) << "nothing is stored";

    const std::string whole = saved(40, 7);
    const auto reading = QzSaveLoad::ReadLevelAhead(kLevel);
    const auto [record, frames] = loadInSteps(reading);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ExportText(), whole);
    // Eighty things in at least eight frames means ten or fewer a frame on average; a build that
    // ignored its budget would finish sooner and fail here.
    EXPECT_GE(frames, 8) << "the build keeps the pace of forty cells and forty objects made a few a frame";
    // The worker that made the record let go of the tree; a reading taken up again is read again.
    EXPECT_FALSE(reading->tree.valid()) << "the reading still holds the tree";
    const auto [readAgain, ____] = loadInSteps(reading);
    ASSERT_TRUE(readAgain);
    EXPECT_EQ(readAgain->ExportText(), whole);

    // This reading is begun on the save of forty objects, then a save of three replaces the text
    // before the reading is taken up. The result must have three objects and 9 points, not 7.
    const auto early = QzSaveLoad::ReadLevelAhead(kLevel);
    const std::string later = saved(3, 9);
    const auto [again, _] = loadInSteps(early);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ExportText(), later) << "a save stored after the reading ahead is read again";
    EXPECT_EQ(again->m_currentPoints, 9);

    // An array is valid JSON but no record: it gives an empty record and a logged error, where the
    // wrongly typed member below makes the load fail.
    SaveUtils::SetString(kLevel, "[1]");
    const auto [defaults, __] = loadInSteps(QzSaveLoad::ReadLevelAhead(kLevel));
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->m_drawnObjectsData.empty());
    SaveUtils::SetString(kLevel, R"({"7":"True"})");
    const Task<Shared<SaveData_Level>> damaged =
        QzSaveLoad::LoadLevelData(kLevel, nullptr, MakeShared<engine::FrameBudget>(1));
    // No Tick has run since the load began, so the failure is already known when the task is
    // returned. It stays in the task until Result is called, which throws it.
    ASSERT_TRUE(damaged.IsDone());
    EXPECT_ANY_THROW(damaged.Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a JSON object"), HasSubstr("'Level_1_1'")));

    // What the worker logs as it makes the record is written as the record is taken.
    SaveUtils::SetString(kLevel, R"({"2":{"a":{"0":"abc","1":"Dreamflower_1"}}})");
    const auto [badGuid, ___] = loadInSteps(QzSaveLoad::ReadLevelAhead(kLevel));
    ASSERT_TRUE(badGuid);
    // The object with the unreadable guid is kept, not dropped; the fault shows in the log alone.
    EXPECT_EQ(badGuid->m_drawnObjectsData.size(), 1u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("guid: 'abc'")));
}

// On a screen, where a frame does not wait for another thread's late result, the frames go on while the worker makes
// the record, and the record is the same.
TEST_F(SaveLoad, ALevelsRecordMadeOnAWorkerLetsTheFramesGoOn) {
    constexpr auto kLevel = "Level_1_1";
    const auto level = MakeShared<SaveData_Level>();
    level->m_boardData = MakeShared<SaveData_Board>();
    for (int i = 0; i < 3000; ++i) {
        const auto& object = level->m_drawnObjectsData.emplace_back(MakeShared<SaveData_DrawnObject>());
        object->m_prefabName = "Dreamflower_1";
        object->m_guid = 100 + i;
    }
    QzSaveLoad::SaveLevelData(level, kLevel);
    const std::string whole = QzSaveLoad::LoadLevelData(kLevel)->ExportText();

    // The tree is read first; the record's making then waits for the threads aside, held, while the frames go on.
    const auto ahead = QzSaveLoad::ReadLevelAhead(kLevel);
    ahead->tree.wait();
    // This switch outlives the test unless it is put back, so it is restored below before the
    // first ASSERT, whose failure would leave the function early.
    engine::Waits::SetLateResultsWaited(false);
    WorkAsideHeld held;
    const Task<Shared<SaveData_Level>> loading =
        QzSaveLoad::LoadLevelData(kLevel, ahead, MakeShared<engine::FrameBudget>(1000));
    for (int frame = 0; frame < 5; ++frame)
        Tick();
    // Noted while the work aside is still held: a load finished by now could not have waited for a
    // worker.
    const bool madeHere = loading.IsDone();
    held.LetGo();
    // The wait goes by the clock and not by a count of frames, since how many ticks pass depends
    // on how fast the worker is. The short sleep leaves it time to run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!loading.IsDone() && std::chrono::steady_clock::now() < until) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Waits::SetLateResultsWaited(true);
    EXPECT_FALSE(madeHere) << "the record is made on the game's thread";
    ASSERT_TRUE(loading.IsDone());
    EXPECT_EQ(loading.Result()->ExportText(), whole);
}

// A level's goals read ahead are those of its whole record, taken from the text stored when they are asked for.
TEST_F(SaveLoad, ALevelsGoalsReadAheadAreThoseOfItsWholeRecord) {
    constexpr auto kLevel = "Level_Home";
    // Stores a level with the given goals, each completed when done more than twice: 1 gives
    // false, 4 gives true. The board and the drawn object are there so that a load of the goals
    // alone has something to leave out.
    const auto save = [&](std::initializer_list<std::pair<const char*, int>> goals) {
        const auto level = MakeShared<SaveData_Level>();
        level->m_currentPoints = 5;
        level->m_boardData = MakeShared<SaveData_Board>();
        level->m_drawnObjectsData.emplace_back(MakeShared<SaveData_DrawnObject>())->m_prefabName = "Dreamflower_1";
        for (const auto& [id, done] : goals) {
            const auto& goal = level->m_goals.emplace_back(MakeShared<SaveData_Goal>());
            goal->m_localID = id;
            goal->m_timesDoneSoFar = done;
            goal->m_completed = done > 2;
        }
        QzSaveLoad::SaveLevelData(level, kLevel);
    };
    // Copies the goals' fields into tuples, because comparing the shared pointers would compare
    // identities, and two loads make different objects.
    const auto goalsOf = [](const Shared<SaveData_Level>& record) {
        std::vector<std::tuple<std::string, int, bool>> goals;
        for (const Shared<SaveData_Goal>& goal : record->m_goals)
            goals.emplace_back(goal->m_localID, goal->m_timesDoneSoFar, goal->m_completed);
        return goals;
    };

    EXPECT_EQ(QzSaveLoad::LoadLevelGoals(kLevel, QzSaveLoad::ReadLevelGoalsAhead(kLevel)), nullptr) << "no save";

    save({{"Home_Goal_3", 1}, {"Home_Goal_1", 4}});
    const auto goals = QzSaveLoad::LoadLevelGoals(kLevel, QzSaveLoad::ReadLevelGoalsAhead(kLevel));
    ASSERT_TRUE(goals);
    EXPECT_EQ(goalsOf(goals), goalsOf(QzSaveLoad::LoadLevelData(kLevel)));
    EXPECT_EQ(goals->m_goals.size(), 2u);
    EXPECT_TRUE(goals->m_drawnObjectsData.empty()) << "the goals alone";

    // The reading begins while goals 3 and 1 are stored, and the next save leaves goal 2 alone.
    // The result must hold just that one, with nothing from the earlier text.
    const auto early = QzSaveLoad::ReadLevelGoalsAhead(kLevel);
    save({{"Home_Goal_2", 3}});
    EXPECT_THAT(goalsOf(QzSaveLoad::LoadLevelGoals(kLevel, early)), ElementsAre(std::tuple("Home_Goal_2", 3, true)))
        << "a save stored after the reading ahead is read again";
    // Without a reading ahead, the goals are read from the store on the spot.
    EXPECT_THAT(goalsOf(QzSaveLoad::LoadLevelGoals(kLevel, nullptr)), ElementsAre(std::tuple("Home_Goal_2", 3, true)));

    SaveUtils::SetString(kLevel, "[1]");
    EXPECT_TRUE(QzSaveLoad::LoadLevelGoals(kLevel, nullptr)->m_goals.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a JSON object")));
}

// A reward stays in the store after a level has taken it, until that same level is saved. A kill
// between the taking and the save thus does not lose it.
TEST_F(SaveLoad, EventRewardsLeaveWithTheSaveThatHoldsThem) {
    const auto level = MakeShared<SaveData_Level>();
    AddEventReward(1);
    QzSaveLoad::TakeBringEventLevelData("Level_Event");
    AddEventReward(2);
    // Saving another level removes nothing: reward 1, taken for Level_Event, and reward 2, added
    // since, are both still waiting.
    QzSaveLoad::SaveLevelData(level, "Level_1_1");
    EXPECT_EQ(QzSaveLoad::LoadBringEventLevelData()->m_drawnObjectsData.size(), 2U);

    // This save holds what Level_Event had taken, so reward 1 leaves the store. Reward 2 came
    // after the taking and must remain for the next one.
    QzSaveLoad::SaveLevelData(level, "Level_Event");
    const auto late = QzSaveLoad::TakeBringEventLevelData("Level_Event")->m_drawnObjectsData;
    ASSERT_EQ(late.size(), 1U);
    EXPECT_EQ(late[0]->m_guid, 2U);
    // Once reward 2 is taken and saved too, nothing waits, and the key itself goes rather than
    // holding an empty record.
    QzSaveLoad::SaveLevelData(level, "Level_Event");
    EXPECT_FALSE(SaveUtils::HasKey("_BringEventLevel"));
}

TEST_F(SaveLoad, LoadingThePurchaseHistoryReplacesTheLiveCounts) {
    auto& counts = PurchaseHistoryManager::PurchaseHistory;
    // The live counts are this test's alone, where a game left up by an earlier test in this process counted its
    // purchases there.
    counts.Clear();
    counts.Set("Old", 2);
    SaveUtils::SetString("PurchaseHistory", R"({"0":{"Egg":3}})");
    // The generic load makes a record without touching the live counts, so Old is still there.
    QzSaveLoad::Load<SaveData_PurchaseHistory>("PurchaseHistory");
    EXPECT_THAT(counts.Keys(), ElementsAre("Old"));

    // This load does change the live counts, and replaces them rather than merging: Old is gone
    // and Egg is the one key left.
    QzSaveLoad::LoadPurchaseHistory();
    EXPECT_THAT(counts.Keys(), ElementsAre("Egg"));
    EXPECT_EQ(SaveData_PurchaseHistory::GetSaveDataObject()->PurchasedItems["Egg"], 3);
}

TEST_F(SaveLoad, TheFirstLevelOfEachDayIsNoticed) {
    EXPECT_TRUE(MMHelper::IsTodayDailyFirstLevel());
    MMHelper::SetTodayDailyFirstTime();
    EXPECT_FALSE(MMHelper::IsTodayDailyFirstLevel());
    // A whole day forward reaches the next date at whatever hour the test runs, so the mark set
    // for the day before no longer counts.
    engine::DeviceClock::Advance(engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(MMHelper::IsTodayDailyFirstLevel());
}
