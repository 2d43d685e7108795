/*
 * Drives the match-3 managers for lives, boosters and level rewards through saved values and a
 * device clock set by hand, then checks their state and what they write back to the store. The
 * managers are singletons shared by the test process, so stored values reach them through a
 * loading call such as Init, LoadData or ReloadAction. The lives and booster fixtures set the
 * clock to 10:00 and count change events, which makes refill and expiry times exact. Reward rows
 * come from a generated table: content is written, the tables are loaded from it, and ReadConfig
 * then builds the rows.
 */
#include "events/battle_pass/battle_pass_activity.h"
// Lives, boosters and the reward rows of the match-3 levels.

#include "engine/values/json.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_reward_manager.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "support/platform_test.h"
#include "support/scratch_content.h"

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::TimeSpan;
using match3::PropsType;
using testing::ElementsAre;

namespace {

// The refill start is stored as the decimal text of its UTC ticks, so a test can compare the saved
// string directly.
std::string TicksOf(DateTimeOffset time) {
    return std::to_string(time.UtcTicks());
}

// All times fall on one day, so an hour and a minute are enough to tell them apart; the second is
// there to step just past an end, as in At(12, 0, 1).
DateTimeOffset At(int hour, int minute, int second = 0) {
    return {2026, 3, 4, hour, minute, second};
}

class Lives : public PlatformTest {
protected:
    Lives() {
        DeviceClock::Set(At(10, 0));
        EventManager::RegisterEvent("Match3EnergyChange", this, &Lives::OnChange);
    }
    // The lives are a new device's again, full and with no refill counting down from this test's clock, where a later
    // test in this process that gave lives found them refilled meanwhile. The refill that this test timed would fall
    // due in the next test, as its device starts, and write its lives into that device's store.
    ~Lives() override {
        // Both keys go before Init, which would otherwise take up this test's lives and refill
        // start again. The gold pass comes back last, so that Init still fills the lives to five
        // and not to eight.
        SaveUtils::DeleteKey("Match3_EnergyCount");
        SaveUtils::DeleteKey("Match3_StartCountDown");
        lives.Init();
        lives.ForgetRefillTimer();
        BattlePassActivity::Instance().m_isPayGoldPass = m_goldPass;
    }

    void OnChange() { ++changes; }

    // A save of `count` lives with a refill period that began at `start`.
    static void Saved(int count, DateTimeOffset start) {
        // This writes to the store alone; the manager takes the values up at the next Init or
        // ReloadAction.
        SaveUtils::SetInt("Match3_EnergyCount", count);
        SaveUtils::SetString("Match3_StartCountDown", TicksOf(start));
    }

    // A new device's five lives at most, where the gold pass that an earlier test in this process bought raised them
    // to eight; the game has its pass back as the test ends.
    const bool m_goldPass = std::exchange(BattlePassActivity::Instance().m_isPayGoldPass, false);
    // Declared after m_goldPass, so the pass is already off when the manager is fetched here.
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    int changes = 0;
};

TEST_F(Lives, SpendingFromTheMaximumStartsARefillNow) {
    lives.Init();
    ASSERT_EQ(lives.EnergyCount(), 5);
    lives.LoseEnergy();

    EXPECT_EQ(lives.EnergyCount(), 4);
    EXPECT_TRUE(lives.InCountDown());
    // A life takes 30 minutes: the loss at 10:00 makes the next one due at 10:30, and the stored
    // value is the start of the period, not its end.
    EXPECT_EQ(lives.NextFillTime, At(10, 30));
    EXPECT_EQ(SaveUtils::GetString("Match3_StartCountDown"), TicksOf(At(10, 0)));
    EXPECT_EQ(changes, 1);

    RunFor(2);
    // 29 minutes, even with the two seconds just run, end short of 10:30; the further minute
    // reaches it. The ticks after each step give the refill timer a frame in which to see the new
    // clock.
    DeviceClock::Advance(TimeSpan::FromMinutes(29));
    Tick(2);
    EXPECT_EQ(lives.EnergyCount(), 4);
    DeviceClock::Advance(TimeSpan::FromMinutes(1));
    Tick(2);
    EXPECT_EQ(lives.EnergyCount(), 5);
    EXPECT_FALSE(lives.InCountDown());
    // A stored start of "0" means that no refill is running.
    EXPECT_EQ(SaveUtils::GetString("Match3_StartCountDown"), "0");
}

TEST_F(Lives, LoadingCatchesUpOnTheGridOfTheFirstStart) {
    struct Case {
        int count;
        DateTimeOffset start;
        int expected;
        DateTimeOffset next; // unset when full
    };
    // At 10:10, two lives saved at 9:00 have had 70 minutes: two whole periods make four lives,
    // and the third period ends at 10:30, not 30 minutes after the load. Four lives from 7:00 have
    // had six periods but stop at five, with no next time. No lives from 9:55 have had 15 minutes,
    // so none is added and the next is due at 10:25.
    for (const Case& c :
         {Case{2, At(9, 0), 4, At(10, 30)}, Case{4, At(7, 0), 5, {}}, Case{0, At(9, 55), 0, At(10, 25)}}) {
        Saved(c.count, c.start);
        DeviceClock::Set(At(10, 10));
        changes = 0;
        lives.ReloadAction();
        EXPECT_EQ(lives.EnergyCount(), c.expected) << c.count;
        EXPECT_EQ(lives.NextFillTime, c.next) << c.count;
        // A load that adds no life sends no change event.
        EXPECT_EQ(changes, c.expected > c.count ? 1 : 0) << c.count;
    }
    // The last case completed no period, so its start stays as it was saved.
    EXPECT_EQ(SaveUtils::GetString("Match3_StartCountDown"), TicksOf(At(9, 55)));
}

// The timer that falls due after a long absence adds every life of the absence, as a restart would, and never one
// more than that.
TEST_F(Lives, ARefillAfterALongAbsenceCatchesUpOnce) {
    lives.Init();
    for (int i = 0; i < 4; ++i)
        lives.LoseEnergy();
    ASSERT_EQ(lives.EnergyCount(), 1);
    Tick(2);

    // The refill began with the first of the four losses. 105 minutes hold three whole periods, so
    // one life becomes four, and the gift makes five.
    DeviceClock::Advance(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(45));
    lives.AddEnergy(1, true); // in the same frame as the overdue timer
    EXPECT_EQ(lives.EnergyCount(), 5);
    Tick(3);
    EXPECT_EQ(lives.EnergyCount(), 5);

    // The same catch-up, now by the timer alone: no AddEnergy call comes first. Two hours are four
    // periods, which take one life to five.
    lives.SetEnergyCount(1);
    bool changed = false;
    lives.RefreshData(changed, true);
    Tick(2);
    DeviceClock::Advance(TimeSpan::FromHours(2));
    Tick(3);
    EXPECT_EQ(lives.EnergyCount(), 5);
}

TEST_F(Lives, GiftsAreNotCappedAndStopTheRefill) {
    // Ten minutes into a period nothing is due yet, so the gift of three takes four lives to
    // seven, above the five at which refilling stops.
    Saved(4, At(9, 50));
    lives.Init();
    lives.AddEnergy(3, true);
    EXPECT_EQ(lives.EnergyCount(), 7);
    EXPECT_FALSE(lives.InCountDown());
    // A gift of nothing must not trim the lives back to five.
    lives.AddEnergy(0, true);
    EXPECT_EQ(lives.EnergyCount(), 7);

    lives.SetEnergyCount(0);
    changes = 0;
    // With no life left the count stays at zero instead of going negative, yet one change event is
    // still sent.
    lives.LoseEnergy();
    EXPECT_EQ(lives.EnergyCount(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(Lives, InfiniteTimeFillsTheLivesAndExtendsFromItsEnd) {
    Saved(2, At(9, 50));
    lives.Init();
    lives.AddInfiniteTime(3600);
    EXPECT_EQ(lives.EnergyCount(), 5);
    EXPECT_EQ(lives.InfiniteEnergy_EndTime(), At(11, 0));
    EXPECT_TRUE(lives.InInfiniteEnergy());

    DeviceClock::Advance(TimeSpan::FromMinutes(30));
    // Half an hour of the first grant is left, and the new hour is added to its end: 12:00, where
    // counting from the present 10:30 would give 11:30.
    lives.AddInfiniteTime(3600);
    EXPECT_EQ(lives.InfiniteEnergy_EndTime(), At(12, 0));

    changes = 0;
    RunFor(1);
    // One second past the end, so that the expiry is due; it sends a single change event.
    DeviceClock::Set(At(12, 0, 1));
    Tick(2);
    EXPECT_FALSE(lives.InInfiniteEnergy());
    EXPECT_EQ(changes, 1);
}

TEST_F(Lives, AGrantFromAClockSetForwardIsCancelledAtLoad) {
    SaveUtils::SetLong("Match3_InfiniteEnergy_EndTime", At(11, 0).UtcTicks());
    // The stored check time stands for a clock reading from an earlier run. At 10:00 a reading
    // five minutes ahead cancels the grant, while 30 seconds ahead is tolerated. The end time is
    // stored once, before the loop, so the second case also needs the cancelled load to have left
    // that key alone.
    for (const auto& [ahead, kept] : {std::pair{TimeSpan::FromMinutes(5), false}, {TimeSpan::FromSeconds(30), true}}) {
        SaveUtils::SetLong("Match3_InfiniteEnergy_CheckTime", (At(10, 0) + ahead).UtcTicks());
        lives.LoadInfiniteEnergyData();
        EXPECT_EQ(lives.InInfiniteEnergy(), kept);
    }
}

// --- Boosters ---

class Boosters : public PlatformTest {
protected:
    Boosters() {
        DeviceClock::Set(At(10, 0));
        EventManager::RegisterEvent("Match3InfiniteHoriAndVertChange", this, &Boosters::OnHoriAndVert);
    }

    void OnHoriAndVert() { ++windowChanges; }

    Match3ItemManager& items = Match3ItemManager::Instance();
    int windowChanges = 0;
};

TEST_F(Boosters, ANewPlayerGetsThreeOfEachOnce) {
    items.LoadData();
    for (const PropsType type : {PropsType::Spoon, PropsType::Brush, PropsType::ColorBomb, PropsType::HoriAndVert,
                                 PropsType::BigBomb, PropsType::Glove, PropsType::Bell})
        EXPECT_EQ(items.GetItemNum(type), 3) << EnumName(type);
    EXPECT_TRUE(SaveUtils::GetBool("Match3Item_GiveFreshmanReward"));
    EXPECT_EQ(SaveUtils::GetInt("Match3ItemCount_5"), 3);
    // The flag saved with the first grant keeps the reload from granting again, which would make
    // six.
    items.ReloadAction();
    EXPECT_EQ(items.GetItemNum(PropsType::Bell), 3);
}

TEST_F(Boosters, TheChoiceIsRememberedInItsOwnOrder) {
    items.LoadData();
    items.SetReplaceItems({PropsType::ColorBomb, PropsType::BigBomb});
    items.SaveData();
    EXPECT_TRUE(SaveUtils::GetBool("Match3Item_ReplaceMemory_1"));
    EXPECT_FALSE(SaveUtils::GetBool("Match3Item_ReplaceMemory_2"));
    EXPECT_TRUE(SaveUtils::GetBool("Match3Item_ReplaceMemory_3"));

    // Saving an empty choice leaves the remembered flags set, so the load brings both boosters
    // back. They return in a fixed order, with BigBomb first, although ColorBomb was chosen first.
    items.SetReplaceItems({});
    items.SaveData();
    items.LoadData();
    EXPECT_THAT(items.replaceItems, ElementsAre(PropsType::BigBomb, PropsType::ColorBomb));
}

TEST_F(Boosters, OnlyStockedKindsCount) {
    items.LoadData();
    // The two bombs raise the first grant of three to five. Plane has no stock to add to, so it is
    // passed over and reads as zero.
    items.AddItems({PropsType::ColorBomb, PropsType::ColorBomb, PropsType::Plane});
    EXPECT_EQ(items.GetItemNum(PropsType::ColorBomb), 5);
    EXPECT_EQ(items.GetItemNum(PropsType::Plane), 0);

    items.ItemCount_Brush = 0;
    items.UseItem(PropsType::Brush);
    EXPECT_EQ(items.GetItemNum(PropsType::Brush), 0);
    EXPECT_EQ(SaveUtils::GetInt("Match3ItemCount_2"), 0);

    // Which kinds are drawn is left to chance and may repeat, so the sum over the three possible
    // kinds is checked: 5 + 3 + 3 before the draw and 4 from it.
    const auto drawn = items.AddRandomItems(4);
    EXPECT_EQ(drawn.size(), 4U);
    EXPECT_EQ(items.GetItemNum(PropsType::ColorBomb) + items.GetItemNum(PropsType::BigBomb) +
                  items.GetItemNum(PropsType::HoriAndVert),
              5 + 3 + 3 + 4);
}

TEST_F(Boosters, InfiniteUseExtendsARunningWindowAndAnnouncesItsEnd) {
    items.LoadData();
    items.AddInfiniteTime(PropsType::HoriAndVert, 300);
    // 300 and 600 seconds add up to 15 minutes from 10:00, and each of the two grants sends an
    // event.
    items.AddInfiniteTime(PropsType::HoriAndVert, 600);
    EXPECT_EQ(items.InfiniteHoriAndVert_EndTime, At(10, 15));
    EXPECT_EQ(windowChanges, 2);
    // Spoon has no infinite window, so the grant is ignored.
    items.AddInfiniteTime(PropsType::Spoon, 600);
    EXPECT_FALSE(items.InInfinite(PropsType::Spoon));
    EXPECT_EQ(items.GetItemNum(PropsType::HoriAndVert), 3);

    RunFor(1);
    DeviceClock::Set(At(10, 15, 1));
    Tick(2);
    EXPECT_FALSE(items.InInfiniteHoriAndVert());
    // Two events came from the grants and one from the end at 10:15. The first window's timer, due
    // at 10:05, would have made a fourth.
    EXPECT_EQ(windowChanges, 3); // the replaced timer stays quiet
}

// --- Reward rows ---

class RewardRows : public PlatformTest {
protected:
    using Json = engine::Json;

    // The game's own tables and rows again, where a game that an earlier test in this process left up, or one that a
    // later test boots, took this test's rows for the levels' rewards, which offer no timed chest.
    ~RewardRows() override {
        // A test that never called UseTable left the root unchanged, so there is nothing to load
        // again.
        if (engine::content::Root() == m_bakedRoot)
            return;
        // The order matters: the tables are loaded from the current root, and the rows are built
        // from the loaded tables.
        engine::content::SetRoot(m_bakedRoot);
        TestHost::LoadTables();
        rewards.ReadConfig();
    }

    // Builds rows for levels 1 to `levels`, marking every third as difficult, then appends `extra`
    // as given. With 30 levels, 6 is difficult and 7 is not.
    void UseTable(int levels, std::initializer_list<Json> extra = {}) {
        Json rows = Json::Array();
        for (int level = 1; level <= levels; ++level)
            rows.Add(Json::Object({{"Level", std::to_string(level)}, {"Difficulty", level % 3 == 0 ? "1" : "0"}}));
        for (const Json& row : extra)
            rows.Add(row);
        UseScratchContent({{"net_config.json", Json::Object({{"version", 1}, {"match3levelreward", rows}}).Dump()}});
        TestHost::LoadTables();
        Match3RewardManager::Instance().ReadConfig();
    }

    Match3RewardManager& rewards = Match3RewardManager::Instance();

private:
    const std::filesystem::path m_bakedRoot = engine::content::Root();
};

TEST_F(RewardRows, LevelsBeyondTheTableShareItsLastRowInTheTopBand) {
    UseTable(300);
    const auto row = rewards.GetRewardByIndex(301);
    ASSERT_TRUE(row);
    EXPECT_EQ(row.Get(), rewards.GetRewardByIndex(300).Get());
    // Asking again before the sizes are read would show up entries appended anew on each ask, as
    // longer lists.
    rewards.GetRewardByIndex(301);
    EXPECT_EQ(row->level, 301);
    EXPECT_EQ(row->RareReward.size(), 30U);
    EXPECT_EQ(row->RareReward.at(0).Weight, 20);
    EXPECT_EQ(row->FreeEggReward.size(), 4U);
}

TEST_F(RewardRows, TheBandsDecideTheLists) {
    // These rows hold nothing but a level and a difficulty, so the lists and ranges below are
    // derived from those two values and not read from the table.
    UseTable(30);
    const auto three = rewards.GetRewardByIndex(3);
    EXPECT_EQ(three->FreeObjReward.size(), 7U);
    EXPECT_EQ(three->FreeObjRangeI, RangeI(1, 1));
    EXPECT_TRUE(three->SPFreeReward.empty());
    EXPECT_EQ(three->rewardCoinsRangeI, RangeI(10, 25));
    EXPECT_EQ(three->FreeEggReward.at(1).Reward.Name, "GardenElf_Vulture_Egg");
    EXPECT_EQ(three->FreeEggRangeI, RangeI(0, 1));
    EXPECT_TRUE(three->RareReward.empty());

    const auto ten = rewards.GetRewardByIndex(10);
    EXPECT_EQ(ten->FreeObjRangeI, RangeI(1, 2));
    EXPECT_EQ(ten->SPFreeReward.at(0).Reward.Name, "Fallen_Star_0");
    EXPECT_EQ(ten->SPFreeReward.at(0).Weight, 1200);
    ASSERT_EQ(ten->RareReward.size(), 6U);
    EXPECT_EQ(ten->RareReward.at(5).Reward.Name, "GardenElf_003_Lv2");
    EXPECT_EQ(ten->RareReward.at(5).Gems, 35);
    EXPECT_EQ(rewards.GetRewardByIndex(1)->FreeObjReward.at(0).Reward.Name, "Life_Essence_Root");
}

TEST_F(RewardRows, AHardLevelKeepsItsExtraBoosterUntilAnotherIsAsked) {
    UseTable(30);
    const PropsType first = rewards.GetDifficultyExtraReward(6);
    EXPECT_THAT(first, testing::AnyOf(PropsType::BigBomb, PropsType::HoriAndVert));
    // Were the booster drawn afresh with even odds, ten more asks would all agree with the first
    // about once in 1024 runs.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rewards.GetDifficultyExtraReward(6), first);
    // Level 7 has no extra booster, but asking for it still replaces the remembered level.
    EXPECT_EQ(rewards.GetDifficultyExtraReward(7), PropsType::None);
    EXPECT_EQ(SaveUtils::GetInt("Match3_DifficultyExtraReward_Level"), 7);

    SaveUtils::SetInt("Match3_DifficultyExtraReward_Level", 9);
    SaveUtils::SetInt("Match3_DifficultyExtraReward", 6);
    rewards.LoadDifficultyExtraReward();
    EXPECT_EQ(rewards.GetDifficultyExtraReward(9), PropsType::BigBomb);
}

TEST_F(RewardRows, ChestNamesComeFromThePrefixAndABadRowEndsTheReading) {
    // The second row for level 4 is a duplicate: it is reported and stops the reading, so the row
    // for level 5 is never reached and four rows remain, levels 1 to 4.
    UseTable(2, {Json::Object({{"Level", "3"}, {"Timed Chest Prefix", "P"}}),
                 Json::Object({{"Level", "4"}, {"Timed Chest Prefix", ""}}), Json::Object({{"Level", "4"}}),
                 Json::Object({{"Level", "5"}})});
    EXPECT_THAT(rewards.GetRewardByIndex(3)->TimedChests_BasicSize, ElementsAre("PT1", "PT2", "PT3"));
    EXPECT_THAT(rewards.GetRewardByIndex(3)->TimedChests_BigSize, ElementsAre("PT1_Big", "PT2_Big", "PT3_Big"));
    EXPECT_TRUE(rewards.GetRewardByIndex(4)->TimedChests_BasicSize.empty());
    EXPECT_EQ(rewards.LevelRewardDic().Count(), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("level 4 comes twice")));
}

// The shipped table has a row for every level from the first, with no gap.
TEST_F(RewardRows, TheShippedTableHasNoGap) {
    TestHost::LoadTables();
    rewards.ReadConfig();
    int expected = 1;
    // A gap fails at the level after it. After n rows `expected` stands at n + 1, so the last
    // check asks for at least 60 rows.
    for (const auto& [level, row] : rewards.LevelRewardDic())
        EXPECT_EQ(level, expected++);
    EXPECT_GE(expected, 61);
}

} // namespace
