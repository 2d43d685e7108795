/*
 * Checks the jigsaw event from its JSON and saved records to its pieces, tasks and packs, then the
 * task panel's order, words and go button. The Jigsaw fixture builds a run by hand: Load sets the
 * dates, parses the configs, reads the records back from the save and lets CheckResetActivity keep
 * or clear them. Time is the device clock that the tests set, and the day of the run decides which
 * tasks count and which packs show. What is saved outlives a Load or a second
 * ActivitySystem_Jigsaw, so both can stand for a new start.
 */
#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/json.h"
#include "events/activity/activity_base.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "events/jigsaw/panels/ui_panel_jigsaw_task.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "services/save/home_records.h"
#include "support/game_test.h"
#include "support/platform_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

#include <algorithm>

using engine::DateTimeOffset;
using engine::DeviceClock;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

// The reward keys stand out of order (30, 10, 20) so that a test can tell the written order from
// the sorted one. Tips exist at 10 and 20 but not at 30, and the number among the asset labels
// must come back as text.
constexpr auto kEvent = R"({"id": "jigsaw2_test", "total_jigsaw": 30, "title": "T", "desc": "D",
    "config_goals": "g", "config_goals_rewards": "gr", "UIPanel_Jigsaw": "UIPanel_Jigsaw",
    "UIPanel_Pack": "UIPanel_Pack", "UIPanel_CyclePack": "UIPanel_CyclePack_Jigsaw",
    "UIPanel_ThreeAddOnePack": "three", "asset_label": ["jigsaw", 2],
    "unlock_tips": {"10": "tip10", "20": "tip20"},
    "rewards": {"30": [{"name": "gems", "num": 3}], "10": [{"name": "gems", "num": 1}],
                "20": [{"name": "gems", "num": 2}]},
    "extra_pack": {"ui": "UIPanel_Pack", "title": "PT", "desc": "PD"}})";

// The points in Reward1 add up to 10 + 25 + 20 + 5 + 5 = 65, the total that the task test expects.
// Just one row, "late", opens after the first day.
constexpr auto kGoals = R"([
    {"Goal ID": "b", "Objective Type": "Match", "Count": 5, "Reward1": 10, "UnlockDay": 1},
    {"Goal ID": "a", "Objective Type": "Match", "Count": 5, "Reward1": 25, "UnlockDay": 1},
    {"Goal ID": "late", "Objective Type": "Match", "Count": 5, "Reward1": 20, "UnlockDay": 3},
    {"Goal ID": "coins", "Objective Type": "CoinSpend", "Count": 1000, "Reward1": 5, "UnlockDay": 1},
    {"Goal ID": "streak", "Objective Type": "PuzzlePlus", "Count": 9, "Reward1": 5, "UnlockDay": 1}])";
// The thresholds are out of order here too; the points track must still run 10, 20, 40.
constexpr auto kGoalRewards = R"({"title": "t", "rewards": {"10": {"item": "gems", "num": 1},
    "40": {"item": "gems", "num": 3}, "20": {"item": "Jigsaw", "num": 2}}})";
// Three packs, so the index goes 0, 1, 2 and back to 0. The last has no rewards and must still be
// claimable, or the round would stop there.
constexpr auto kCycle = R"({"title": "c", "packages": [{"type": "free", "rewards": [{"name": "gems", "num": 1}]},
    {"type": "pay", "pay_id": 7, "rewards": [{"name": "gems", "num": 2}]}, {"type": "free", "rewards": []}]})";

// A jigsaw with a run loaded by hand, against a clock the test moves.
class Jigsaw : public PlatformTest {
protected:
    Jigsaw() : m_home(LevelDataManager::LevelData_[Level::LevelHomeID]), m_power(DrawnObject::TotalDragonPower) {
        // Noon on the second day of the run that Load makes by default: rows of UnlockDay 1 count,
        // the one of day 3 does not yet.
        SetNow("2026-03-10T12:00:00Z");
        const auto home = MakeShared<LevelData>();
        home->HomeStats = MakeShared<SaveData_HomeStats>();
        // Fifteen is the least power at which IsUnlock says yes.
        home->HomeStats->m_dragonPower = 15;
        LevelDataManager::LevelData_.Set(Level::LevelHomeID, home);
        // The camp's power is then the saved one, even where a game that an earlier test in this process left up is
        // at home and counts its own.
        DrawnObject::TotalDragonPower = 0;
    }
    // That game has its own home and power back for the tests that follow.
    ~Jigsaw() override {
        if (m_home)
            LevelDataManager::LevelData_.Set(Level::LevelHomeID, m_home);
        DrawnObject::TotalDragonPower = m_power;
    }

    static void SetNow(std::string_view text) { DeviceClock::Set(At(text)); }

    // A fourteen-day run whose results show for a day after it ends.
    void Load(std::string_view start = "2026-03-09T00:00:00Z") {
        // With the default start the run ends on 23 March at 00:00 and its results show until 24
        // March at 00:00. The event id is the same in every call, so two runs differ by their
        // dates alone.
        auto run = MakeShared<OpenEventDate>();
        run->eventID = "jigsaw2_test";
        run->time_Start = At(start);
        run->time_End = run->time_Start.AddDays(14);
        run->time_ShowResult = run->time_End.AddDays(1);
        jigsaw.openEvent.CurrentOpenEvent = run;
        jigsaw.Config_Jigsaw = ActivityConfig_Jigsaw(kEvent);
        jigsaw.Config_JigsawTask = ActivityConfig_JigsawTask(kGoals, kGoalRewards);
        // The record is emptied before it is read, so that what a test finds after a second Load
        // comes from the save and not from memory.
        jigsaw.Data_Jigsaw = {};
        jigsaw.Data_Jigsaw.LoadFromLocal();
        jigsaw.Data_JigsawTask = {};
        jigsaw.Data_JigsawTask.LoadFromLocal();
        // Needs the run and both records in place: it keeps the records of a run that was merely
        // moved and clears those of another run.
        jigsaw.CheckResetActivity();
        // Set by hand, so neither the elf power nor an asset download stands in the way of a
        // loaded run.
        jigsaw.ActivityState_ = ActivityState::Playing;
        jigsaw.remoteAssetState = RemoteAssetState::Ready;
        jigsaw.InitCyclePack(kCycle);
    }

    void Act(GameActionTypeID type, int count = 1) {
        jigsaw.AddJigsawTaskAction(type, nullptr, "", count, CategoryID::NONE);
    }

    // Writes the count straight into the record in memory, past the day and the cap that
    // AddJigsawTaskAction applies.
    void SetProgress(const std::string& id, int count) { jigsaw.Data_JigsawTask.progressDic.Set(id, count); }

    ActivitySystem_Jigsaw jigsaw;

private:
    // Both are read in the initialiser list, before the constructor's body replaces the home and
    // zeroes the power; read any later, they would hold the test's own values.
    const Shared<LevelData> m_home;
    const int m_power;
};

// --- Configuration and saved state ---

TEST(JigsawConfig, ReadsThePictureItsTipsAndItsRewardsInTheOrderWritten) {
    const ActivityConfig_Jigsaw config(kEvent);
    ASSERT_EQ(config.LoadState, ActivityModuleState::Success);
    // No key of kEvent holds this name; the config supplies it itself.
    EXPECT_EQ(config.Config_CyclePack, "jigsaw_cycle_pack");
    EXPECT_EQ(config.TotalJigsaw, 30);
    EXPECT_THAT(config.Asset_Labels, ElementsAre("jigsaw", "2"));
    std::vector<int> written;
    for (const auto& [threshold, rewards] : *config.Rewards)
        written.push_back(threshold);
    // Rewards keeps the order of the JSON, while RewardThresholds gives the same keys sorted.
    EXPECT_THAT(written, ElementsAre(30, 10, 20));
    EXPECT_THAT(config.RewardThresholds(), ElementsAre(10, 20, 30));
    EXPECT_EQ(config.RewardAt(20)->Source, "Jigsaw");
    EXPECT_EQ(config.ExtraPack2->title, "PT");

    EXPECT_EQ(ActivityConfig_Jigsaw("").LoadState, ActivityModuleState::Closed);
    // An object with nothing in it is no error, but no success either, unlike the cycle pack's
    // config below, which succeeds without any packs.
    EXPECT_EQ(ActivityConfig_Jigsaw("{}").LoadState, ActivityModuleState::None);
    // In turn: a list where an object is due, a tip key that is no whole number, two keys that are
    // both the number 5, and a reward that is no list.
    for (const char* text : {"[1]", R"({"unlock_tips": {"10": "a", "10.5": "b"}})",
                             R"({"rewards": {"5": [], "05": []}})", R"({"rewards": {"5": 3}})"})
        EXPECT_EQ(ActivityConfig_Jigsaw(text).LoadState, ActivityModuleState::Error) << text;

    EXPECT_EQ(ActivityConfig_JigsawTask(kGoals, kGoalRewards).LoadState, ActivityModuleState::Success);
    EXPECT_EQ(ActivityConfig_JigsawTask("", kGoalRewards).LoadState, ActivityModuleState::Closed);
    EXPECT_EQ(ActivityConfig_JigsawTask(kGoals, "{broken").LoadState, ActivityModuleState::Error);

    const ActivityConfig_JigsawCyclePack noPacks(R"({"title": "x"})");
    EXPECT_EQ(noPacks.LoadState, ActivityModuleState::Success);
    EXPECT_TRUE(noPacks.GiftPacks.empty());
    const ActivityConfig_JigsawCyclePack drawn(
        R"({"packages": [{"type": "free", "rewards": [{"name": "random_warehouse_elf_lv2", "num": 1}]}]})");
    ASSERT_EQ(drawn.GiftPacks.size(), 1u);
    // The name in the JSON stands for a draw, which is made while the config is read: the pack
    // already holds the drawn item's name.
    EXPECT_NE(drawn.GiftPacks[0].rewards.Rewards[0].Name(), "random_warehouse_elf_lv2");
    EXPECT_EQ(drawn.GiftPacks[0].rewards.Source, "cycle_pack");
}

TEST_F(Jigsaw, RecordsReadTheirListsStrictlyAndAnUnreadableDateStartsAfresh) {
    ActivityData_Jigsaw picture;
    picture.LoadFromLocal();
    EXPECT_EQ(picture.LoadState, ActivityModuleState::Success);
    EXPECT_EQ(picture.EndDate, DateTimeOffset::MinValue());

    SaveUtils::SetString("JIGSAW_UnlockPos", "7,3,12");
    SaveUtils::SetString("JIGSAW_EndDate", "not a date");
    picture.LoadFromLocal();
    EXPECT_THAT(picture.UnlockPos, ElementsAre(7, 3, 12));
    // A date that cannot be read falls back to the least date, and the positions beside it are
    // still read.
    EXPECT_EQ(picture.EndDate, DateTimeOffset::MinValue());
    // A gap in the list fails the whole load rather than being skipped or read as 0.
    SaveUtils::SetString("JIGSAW_UnlockPos", "7,,12");
    picture.LoadFromLocal();
    EXPECT_EQ(picture.LoadState, ActivityModuleState::Error);

    // Counts must be whole numbers; 1.5 is neither rounded nor cut.
    SaveUtils::SetString("JIGSAW_GOALS_Progress", R"({"a": 1.5})");
    ActivityData_JigsawTask tasks;
    tasks.LoadFromLocal();
    EXPECT_EQ(tasks.LoadState, ActivityModuleState::Error);

    // With nothing saved the cloud copy has no entries, not one with index 0.
    EXPECT_EQ(ActivityData_JigsawCyclePack::GetLocalDataForCloudData().Count(), 0);
    ActivityData_JigsawCyclePack cycle;
    cycle.currentIndex = 2;
    cycle.SaveToLocal();
    const engine::Json cloud = ActivityData_JigsawCyclePack::GetLocalDataForCloudData();
    EXPECT_EQ(cloud["JIGSAW_CyclePack_Index"].AsInt(), 2);
    // Wiping the save and then the object in memory leaves the cloud copy as the sole source of
    // the 2 read at the end.
    SaveUtils::DeleteAll();
    ActivityData_JigsawCyclePack::SetCloudDataToLocalData(cloud);
    cycle = {};
    cycle.LoadFromLocal();
    EXPECT_EQ(cycle.currentIndex, 2);
}

// --- Runs ---

TEST_F(Jigsaw, ANewRunClearsEverythingAMovedRunAndTheResultDaysKeepIt) {
    Load();
    jigsaw.TryAddJigsawCount(12);
    std::vector<int> positions;
    std::string tip;
    jigsaw.TryUnlockJigsaw(positions, tip);
    jigsaw.TryClaimReward(10);
    SetProgress("a", 5);
    jigsaw.ClaimJigsawTask("a");
    jigsaw.SaveExtraPayPack_Buy();
    JigsawPackKeys::Match3_ContinueWinTimes.Set(3);
    // Twelve pieces but ten positions: the batch stops at the tip of 10, and the other two pieces
    // wait for the next unlock. Both numbers must survive, as must the claims and the bought pack.
    const auto kept = [&] {
        return jigsaw.Data_Jigsaw.JigsawCount == 12 && jigsaw.Data_Jigsaw.UnlockPos.Count() == 10 &&
               jigsaw.HasClaimReward(10) && jigsaw.HasClaimedJigsawTask("a") && JigsawPackKeys::ExtraPayPack.Get();
    };

    Load("2026-03-09T06:00:00Z"); // the same run, moved
    EXPECT_TRUE(kept());
    // The tasks' saved end moves with the run, from 00:00 to 06:00, so the next load compares
    // against the new date.
    EXPECT_EQ(Qelm::Activity::ActivityText::ReadDate(SaveUtils::GetString("JIGSAW_GOALS_EndDate")),
              At("2026-03-23T06:00:00Z"));

    // Past the end, while the results still show, the same run is loaded again and again.
    SetNow("2026-03-23T12:00:00Z");
    Load("2026-03-09T06:00:00Z");
    // The second load reads what the first one saved, which would show a first load that kept the
    // record but stored something wrong with it.
    Load("2026-03-09T06:00:00Z");
    EXPECT_TRUE(kept());

    // This run starts at 08:00, after the kept one ended at 06:00, so it is another run although
    // its id is the same.
    Load("2026-03-23T08:00:00Z");
    EXPECT_EQ(jigsaw.Data_Jigsaw.JigsawCount, 0);
    EXPECT_TRUE(jigsaw.Data_Jigsaw.UnlockPos.Count() == 0 && jigsaw.Data_Jigsaw.ClaimedReward.Count() == 0);
    EXPECT_EQ(jigsaw.Data_JigsawTask.claimedTasks.Count(), 0);
    EXPECT_FALSE(JigsawPackKeys::ExtraPayPack.Get());
    EXPECT_EQ(JigsawPackKeys::Match3_ContinueWinTimes.Get(), 0);

    // A closed event refuses pieces and leaves the count alone; the next test shows that one not
    // yet started takes them.
    jigsaw.ActivityState_ = ActivityState::Closed;
    EXPECT_FALSE(jigsaw.TryAddJigsawCount(3));
    EXPECT_EQ(jigsaw.Data_Jigsaw.JigsawCount, 0);
}

// Pieces that come before the jigsaw has read its run, as what waits at home does at a start, are the run's once it is
// read; another run clears them with the rest.
TEST_F(Jigsaw, PiecesGivenBeforeTheRunIsReadAreItsOnceItIs) {
    Load();
    jigsaw.TryAddJigsawCount(4);
    // A system that has loaded nothing, as at a start. Its six pieces join the four in the save,
    // and the Load that follows reads 10.
    ActivitySystem_Jigsaw starting;
    EXPECT_TRUE(starting.TryAddJigsawCount(6));
    Load();
    EXPECT_EQ(jigsaw.Data_Jigsaw.JigsawCount, 10);

    ActivitySystem_Jigsaw later;
    later.TryAddJigsawCount(5);
    SetNow("2026-03-24T12:00:00Z");
    // The saved run ended on 23 March at 00:00, eight hours before this one starts, so the five
    // early pieces go with the ten.
    Load("2026-03-23T08:00:00Z");
    EXPECT_EQ(jigsaw.Data_Jigsaw.JigsawCount, 0);
}

// The run opens from fifteen elf power; the tutorials of the nests and of the first level count as started from
// five and eleven at home, so they are passed by then.
TEST_F(Jigsaw, OpensFromFifteenElfPower) {
    LevelDataManager::LevelData_.Get(Level::LevelHomeID)->HomeStats->m_dragonPower = 14;
    EXPECT_FALSE(jigsaw.IsUnlock());
    // Below the needed power InitActivity leaves the state at None, as if it had not been called.
    jigsaw.InitActivity();
    EXPECT_EQ(jigsaw.ActivityState_, ActivityState::None);
    LevelDataManager::LevelData_.Get(Level::LevelHomeID)->HomeStats->m_dragonPower = 15;
    EXPECT_TRUE(jigsaw.IsUnlock());
}

// --- The picture ---

TEST_F(Jigsaw, PiecesUncoverInBatchesThatStopOnEachTip) {
    Load();
    jigsaw.TryAddJigsawCount(25);
    std::vector<int> positions;
    std::string tip;
    std::vector<int> all;
    // With 25 pieces the batches go 0 to 10, 10 to 20 and 20 to 25. The first two end on a tip and
    // return its text; the last ends where the pieces run out and clears the tip left from the
    // batch before.
    for (const auto& [count, expected] :
         std::initializer_list<std::pair<int, std::string>>{{10, "tip10"}, {10, "tip20"}, {5, ""}}) {
        ASSERT_TRUE(jigsaw.TryUnlockJigsaw(positions, tip));
        EXPECT_EQ(static_cast<int>(positions.size()), count);
        EXPECT_EQ(tip, expected);
        all.insert(all.end(), positions.begin(), positions.end());
    }
    EXPECT_FALSE(jigsaw.TryUnlockJigsaw(positions, tip));
    // Once sorted, a position uncovered twice would stand beside itself. Positions count from 1,
    // not from 0.
    std::ranges::sort(all);
    EXPECT_TRUE(std::ranges::adjacent_find(all) == all.end());
    EXPECT_TRUE(std::ranges::all_of(all, [](int p) { return p >= 1 && p <= 30; }));

    // More pieces than positions: the last ones wait for nothing.
    jigsaw.TryAddJigsawCount(10);
    ASSERT_TRUE(jigsaw.TryUnlockJigsaw(positions, tip));
    EXPECT_EQ(positions.size(), 5u);
    // With 35 pieces added and all 30 positions uncovered, CanUnlock still says yes. Whether
    // anything was uncovered is told by the result of TryUnlockJigsaw.
    EXPECT_TRUE(jigsaw.CanUnlock());
    EXPECT_FALSE(jigsaw.TryUnlockJigsaw(positions, tip));

    // A fresh record shows that the unlocks saved themselves, with no call to save from here.
    ActivityData_Jigsaw stored;
    stored.LoadFromLocal();
    EXPECT_EQ(stored.UnlockPos.Count(), 30);
}

TEST_F(Jigsaw, FinalRewardsAreClaimedOnceEachInAnyOrder) {
    Load();
    // Nineteen is one short of the threshold 20; six more make 25, which reaches 10 and 20 but not
    // 30.
    jigsaw.TryAddJigsawCount(19);
    EXPECT_FALSE(jigsaw.CanClaimReward(20));
    jigsaw.TryAddJigsawCount(6);
    EXPECT_TRUE(jigsaw.TryClaimReward(20));
    EXPECT_FALSE(jigsaw.TryClaimReward(20));
    EXPECT_FALSE(jigsaw.TryClaimReward(15)); // no threshold
    int current = 0, next = 0;
    EXPECT_TRUE(jigsaw.CanClaim(current, next));
    // The pair is the pieces held and the lowest threshold not yet claimed: 10, even though 20 was
    // claimed first.
    EXPECT_EQ(std::pair(current, next), std::pair(25, 10));
    jigsaw.TryClaimReward(10);
    EXPECT_FALSE(jigsaw.CanClaim(current, next));
    EXPECT_EQ(next, 30);
    jigsaw.TryAddJigsawCount(5);
    jigsaw.TryClaimReward(30);
    EXPECT_FALSE(jigsaw.CanClaim(current, next));
    // With everything claimed, next stays on the last threshold instead of running past it.
    EXPECT_EQ(next, 30);
}

// --- Tasks ---

TEST_F(Jigsaw, TasksCountFromTheirDayAndTheStreakFromItsSecondWin) {
    Load();
    Act(GameActionTypeID::Match, 3);
    EXPECT_EQ(jigsaw.Data_JigsawTask.progressDic.Find("late"), nullptr); // day 2
    Act(GameActionTypeID::Match, 3);
    EXPECT_EQ(*jigsaw.Data_JigsawTask.progressDic.Find("a"), 5); // capped
    // Days turn at the run's own start time, so this very instant begins day 3. The six matches
    // made before it are not counted for "late" afterwards.
    SetNow("2026-03-11T00:00:00Z");
    Act(GameActionTypeID::Match);
    EXPECT_EQ(*jigsaw.Data_JigsawTask.progressDic.Find("late"), 1);

    Act(GameActionTypeID::CoinSpend, 250);
    EXPECT_EQ(*jigsaw.Data_JigsawTask.progressDic.Find("coins"), 250);

    // The first win of a streak adds nothing, not even an entry of 0, so three wins give 2. A
    // reset starts the streak again but leaves the progress already earned.
    jigsaw.RecordJigsawTaskContinueWin();
    EXPECT_EQ(jigsaw.Data_JigsawTask.progressDic.Find("streak"), nullptr);
    jigsaw.RecordJigsawTaskContinueWin();
    jigsaw.RecordJigsawTaskContinueWin();
    EXPECT_EQ(*jigsaw.Data_JigsawTask.progressDic.Find("streak"), 2);
    jigsaw.ResetJigsawTaskContinueWin();
    jigsaw.RecordJigsawTaskContinueWin();
    EXPECT_EQ(*jigsaw.Data_JigsawTask.progressDic.Find("streak"), 2);

    EXPECT_TRUE(jigsaw.CanClaimJigsawTask_Task());
    EXPECT_TRUE(jigsaw.ClaimJigsawTask("a"));
    EXPECT_FALSE(jigsaw.ClaimJigsawTask("a"));
    EXPECT_FALSE(jigsaw.ClaimJigsawTask("late"));
    // Points come from claimed rows, not finished ones: "b" is full as well, but only the 25 of
    // "a" count.
    EXPECT_EQ(jigsaw.GetCurrentJigsawTaskPoint(), 25);
    EXPECT_EQ(jigsaw.GetJigsawTaskTotalPoints(), 65);

    ActivityData_JigsawTask stored;
    stored.LoadFromLocal();
    EXPECT_THAT(stored.claimedTasks, ElementsAre("a"));
}

TEST_F(Jigsaw, ThePointsTrackGivesTheLevelAndTheStepInProgress) {
    Load();
    // The first two lists set up the claims; level to levelPoint are what
    // GetJigsawTask_PointsProgress gives, and the rest what CanClaimJigsawTask_PointsReward gives.
    struct Case {
        std::vector<std::string> claimedRows;
        std::vector<int> claimedPoints;
        int level, total, inLevel, levelPoint;
        bool claimable;
        int inStep, step;
    };
    // Thresholds 10, 20 and 40; rows a 25, b 10, coins 5, streak 5.
    for (const Case& c : std::initializer_list<Case>{
             {{"a", "b"}, {10, 20}, 2, 3, 15, 20, false, 15, 20},
             {{"a", "b", "coins", "streak"}, {10, 20, 40}, 3, 3, 25, 20, false, 0, 1},
             {{"a"}, {10}, 2, 3, 5, 20, true, 0, 1},
             {{}, {}, 0, 3, 0, 10, false, 0, 10},
         }) {
        jigsaw.Data_JigsawTask.claimedTasks.Clear();
        for (const std::string& id : c.claimedRows)
            jigsaw.Data_JigsawTask.claimedTasks.Add(id);
        jigsaw.Data_JigsawTask.claimedPoints.Clear();
        for (const int point : c.claimedPoints)
            jigsaw.Data_JigsawTask.claimedPoints.Add(point);
        int level = 0, total = 0, inLevel = 0, levelPoint = 0;
        jigsaw.GetJigsawTask_PointsProgress(level, total, inLevel, levelPoint);
        EXPECT_EQ(std::tuple(level, total, inLevel, levelPoint), std::tuple(c.level, c.total, c.inLevel, c.levelPoint))
            << c.claimedRows.size();
        int inStep = 0, step = 0;
        EXPECT_EQ(jigsaw.CanClaimJigsawTask_PointsReward(inStep, step), c.claimable) << c.claimedRows.size();
        EXPECT_EQ(std::pair(inStep, step), std::pair(c.inStep, c.step)) << c.claimedRows.size();
    }
    jigsaw.Data_JigsawTask.claimedTasks.Clear();
    jigsaw.Data_JigsawTask.claimedTasks.Add("b");
    jigsaw.Data_JigsawTask.claimedPoints.Clear();
    EXPECT_TRUE(jigsaw.CanClaimJigsawTaskPointsReward(7)); // the panels only ever ask of thresholds
    EXPECT_TRUE(jigsaw.ClaimJigsawTaskPointReward(10));
    EXPECT_FALSE(jigsaw.ClaimJigsawTaskPointReward(10));
    EXPECT_FALSE(jigsaw.ClaimJigsawTaskPointReward(20));
}

// --- Packs ---

TEST_F(Jigsaw, EachPackShowsInItsWindowOfDays) {
    Load();
    struct Case {
        const char* now;
        bool pay, gems, lucky, three, cycle;
    };
    // The first pack still shows at the instant its two days end, so at 00:00 on 11 March it
    // overlaps the gems pack, and a minute later it is gone. The cycle pack starts on 13 March and
    // still shows on 23 March, when the run itself has ended.
    for (const Case& c : std::initializer_list<Case>{
             {"2026-03-10T23:59:00Z", true, false, true, false, false},
             {"2026-03-11T00:00:00Z", true, true, true, false, false},
             {"2026-03-11T00:01:00Z", false, true, true, false, false},
             {"2026-03-12T00:00:00Z", false, true, true, true, false},
             {"2026-03-13T00:00:00Z", false, true, false, true, true},
             {"2026-03-23T00:00:00Z", false, false, false, false, true},
         }) {
        SetNow(c.now);
        DateTimeOffset end;
        EXPECT_EQ(jigsaw.CanShowPayPack(end), c.pay) << c.now;
        EXPECT_EQ(jigsaw.CanShowGemsPack(end), c.gems) << c.now;
        EXPECT_EQ(jigsaw.CanShowPayPack2(end), c.lucky) << c.now;
        EXPECT_EQ(jigsaw.CanShowThreeAddOnePack(end), c.three) << c.now;
        EXPECT_EQ(jigsaw.CanShowCyclePack(end), c.cycle) << c.now;
    }
    // Back inside the first pack's window, which the last row of the table had left.
    SetNow("2026-03-10T00:00:00Z");
    Shared<UIPanelDataBase> panel;
    ASSERT_TRUE(jigsaw.TryGetShowExtraPayPack(panel));
    const auto& pack = static_cast<const UIPanelData_Pack&>(*panel);
    EXPECT_EQ(std::tuple(pack.saveID, pack.payID, pack.discount), std::tuple("Jigsaw_Pack", 182, "-75%"));
    EXPECT_EQ(pack.packContainer.Count(), 5);
    // The purchase callback alone ends the offer, at once and without a reload.
    pack.buyCB();
    DateTimeOffset end;
    EXPECT_FALSE(jigsaw.CanShowPayPack(end));

    // The clock has not moved, so it is the missing assets that hide the pack.
    jigsaw.remoteAssetState = RemoteAssetState::Downloading;
    EXPECT_FALSE(jigsaw.CanShowPayPack2(end));
}

TEST_F(Jigsaw, TheLuckyPackGrowsWithEachPurchaseFromTheNextStart) {
    Load();
    Shared<UIPanelDataBase> panel;
    ASSERT_TRUE(jigsaw.TryGetShowExtraPayPack2(panel));
    auto* pack = static_cast<UIPanelData_Pack_EventShop*>(panel.Get());
    EXPECT_EQ(std::pair(pack->saveID, pack->payID), std::pair(std::string("luckypack1"), 188));
    EXPECT_TRUE(jigsaw.CanAutoShow_ExtraPayPack2());
    jigsaw.SaveExtraPayPack2_AutoShow();
    EXPECT_FALSE(jigsaw.CanAutoShow_ExtraPayPack2());
    pack->buyCB();
    // Within the same start no next pack follows a purchase; it takes a new system to offer one.
    EXPECT_FALSE(jigsaw.TryGetShowExtraPayPack2(panel));

    for (int bought = 1; bought <= 7; ++bought) {
        // Just the run, the config and the states are handed over. How many packs were bought has
        // to come from the save.
        ActivitySystem_Jigsaw restarted; // the next start of the game
        restarted.openEvent = jigsaw.openEvent;
        restarted.Config_Jigsaw = jigsaw.Config_Jigsaw;
        restarted.ActivityState_ = ActivityState::Playing;
        restarted.remoteAssetState = RemoteAssetState::Ready;
        ASSERT_TRUE(restarted.TryGetShowExtraPayPack2(panel));
        pack = static_cast<UIPanelData_Pack_EventShop*>(panel.Get());
        // One purchase gives pack 2 with pay id 189, five give pack 6 with 193, and from there the
        // number stays at 6.
        const int number = std::min(bought + 1, 6);
        EXPECT_EQ(pack->payID, 187 + number);
        EXPECT_TRUE(restarted.CanAutoShow_ExtraPayPack2());
        pack->buyCB();
    }
}

TEST_F(Jigsaw, TheThreeAddOneEndsWithAnyPurchaseAndTheCycleGoesRound) {
    Load();
    // The fifth day of the run, on which both the three-add-one pack and the cycle pack are in
    // their windows.
    SetNow("2026-03-13T00:00:00Z");
    Shared<UIPanelDataBase> panel;
    ASSERT_TRUE(jigsaw.TryGetShowThreeAddOnePack(panel));
    const auto& three = static_cast<const UIPanelData_ThreeAddOnePack&>(*panel);
    EXPECT_EQ(three.payIDs, (std::array{210, 211, 212, 213}));
    EXPECT_EQ(three.containers[2].Rewards[1].Num, 1000);
    three.buyCBs[1]();
    DateTimeOffset end;
    EXPECT_FALSE(jigsaw.CanShowThreeAddOnePack(end));

    EXPECT_EQ(jigsaw.CyclePackState, ActivityState::Playing);
    // Only the pack at the current index can be claimed, so 1 is refused until 0 is taken. After
    // the third claim the index wraps from 2 to 0.
    EXPECT_FALSE(jigsaw.ClaimReward(1));
    EXPECT_TRUE(jigsaw.ClaimReward(0));
    EXPECT_TRUE(jigsaw.ClaimReward(1));
    EXPECT_TRUE(jigsaw.ClaimReward(2));
    EXPECT_EQ(jigsaw.Data_CyclePack.currentIndex, 0);
    jigsaw.ClaimReward(0);
    jigsaw.InitCyclePack(kCycle); // the same run: the index stays
    EXPECT_EQ(jigsaw.Data_CyclePack.currentIndex, 1);
    // A config that cannot be read hides the pack, although the clock is still within its window.
    jigsaw.InitCyclePack("{broken");
    EXPECT_EQ(jigsaw.CyclePackState, ActivityState::Error);
    EXPECT_FALSE(jigsaw.CanShowCyclePack(end));
}

} // namespace

// --- The task panel's words and order ---

namespace {

// The puzzle's task panel and the event shop's order their rows alike.
TEST(TaskPanels, ListClaimableTasksFirstThenByIdAsEnglishOrdersThem) {
    const auto before = &task_track::ListsBefore;
    EXPECT_TRUE(before("a", true, "b", true));
    EXPECT_FALSE(before("b", true, "a", true));
    EXPECT_TRUE(before("z", true, "a", false));           // claimable first, whatever its id
    EXPECT_TRUE(before("apple", false, "Banana", false)); // case does not lead, as it would byte by byte
    EXPECT_TRUE(before("task", false, "Task", false));    // lower case first between equals
    EXPECT_TRUE(before("jg_10", false, "jg_2", false));   // digits one by one, not as numbers
    // Equal rows must give false both ways, as a sort needs a strict order.
    EXPECT_FALSE(before("a", false, "a", false));
}

TEST(JigsawTaskPanel, FillsTheCountAndLeavesTheObjectsWordsWithoutAnObject) {
    EXPECT_EQ(UI_JigsawTask_Task::DoSubstitutions("Merge {#} {NAME} {Lvl}", "", 3), "Merge 3 {NAME} {Lvl}");
    // A name that matches no object leaves its word in place, just as having no name does, while
    // the count is filled in regardless.
    EXPECT_EQ(UI_JigsawTask_Task::DoSubstitutions("Have {#} {PLURAL}", "NoSuchObject", 2), "Have 2 {PLURAL}");
}

using TaskGoButton = GameTest;

// The event shop's task rows lead the same way: to the shop, or to the match-3's entry and, with no energy, its
// energy panel; a task of the garden itself leads nowhere.
TEST_F(TaskGoButton, LeadsToTheShopOrTheMatch3AsTheTaskAsks) {
    BootToHome();
    struct Case {
        GameActionTypeID objective;
        int energy;
        const char* panel;
    };
    for (const Case& each : {Case{GameActionTypeID::Shop, 5, "UIPanel_UberShop"},
                             {GameActionTypeID::CoinSpend, 5, "UIPanel_UberShop"},
                             {GameActionTypeID::Puzzle, 5, "Match3Enter"},
                             {GameActionTypeID::PuzzlePlus, 0, "UIPanel_Match3_Energy"},
                             {GameActionTypeID::Match, 5, nullptr}}) {
        Match3EnergyManager::Instance().SetEnergyCount(each.energy);
        JigsawTaskGoal task;
        task.ObjectiveType = each.objective;
        // An empty function means that the task leads nowhere. It has to be tested before the
        // call, since calling an empty std::function throws.
        const std::function<void()> go = task.GoTo();
        if (!each.panel) {
            EXPECT_FALSE(go);
            continue;
        }
        ASSERT_TRUE(go) << each.panel;
        go();
        // The panel may take some frames to appear, so the test runs the game until it is found.
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(UISystem::Instance().TryGetUI<UIBase>(each.panel)); }))
            << each.panel;
        // Two cases in a row expect the same shop panel; left open, the first one's would satisfy
        // the second without its button doing anything.
        UISystem::Instance().HideAllUI();
        RunFor(1);
    }
}

} // namespace
