/*
 * Drives the running game's own singletons through a season of the battle pass: a test sets the
 * clock and the table's rows, plays actions or delivers a purchase, and reads the level, steps,
 * claims and buffs that follow. The season comes from the clock, the pass compares its saved month
 * with it, and a record of another month is wound up before the new one opens. The singletons
 * outlive a test within one process, so the fixtures put the table, clock and flags they rely on
 * back first. The clock has to be set before the season is updated, and the season updated before
 * the pass is reset or loaded.
 */
#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item_buff.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_record.h"
#include "events/battle_pass/competition_season.h"
#include "game/game.h"
#include "game/load_rows.h"
#include "garden/buffs/buff_improve_info.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/config/config_service.h"
#include "platform/storage/save_utils.h"
#include "platform/time/server_clock.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal_manager.h"
#include "services/config/remote_config.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/battle_pass_rows.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using testing::ElementsAre;
using Action = GameActionTypeID;

namespace {

// Gives a stamp as UTC text to the second, so that a season's bounds can be compared as plain
// strings.
std::string Month(const TimeStamp& stamp) {
    return stamp.ConvertUtcTime().ToString("yyyy-MM-dd HH:mm:ss");
}

// Level n of these rows gives n coins free and n energy on the gold side in every month, so a
// reward's count tells which level it came from.
std::vector<Json> Rows(int levels, int count, const std::string& task = "Match", const std::string& category = "ANY") {
    return BattlePassRows(levels, count, task, category);
}

// Only replaces the stored table. The pass goes on with the rows it has until LoadBattlePassConfig
// reads the new ones, which lets a test watch that load by itself.
void SetTable(const std::vector<Json>& rows) {
    ConfigService::ConfigInfo.Set("battlepass", Json::ArrayOf(rows));
}

// Glues name and count together and keeps the order: three energy from level 3 read "Energy3". One
// comparison then checks the kind, the number and the sequence of the rewards.
std::vector<std::string> Names(const std::vector<Shared<RewardItem>>& rewards) {
    std::vector<std::string> names;
    for (const auto& reward : rewards)
        names.push_back(reward->prefabName + std::to_string(reward->num));
    return names;
}

} // namespace

using SeasonTest = GameTest;

// The cases sit on the edges: the last second of a year, whose season ends in the next year, the
// first instant of a month, which already belongs to the new season, and a leap day, whose season
// still ends on 1 March.
TEST_F(SeasonTest, RunsFromThisMonthsFirstInstantToTheNextsWithTheYearTurning) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-31T23:59:59Z", "2026-12-01 00:00:00 2027-01-01 00:00:00"},
        {"2027-02-01T00:00:00Z", "2027-02-01 00:00:00 2027-03-01 00:00:00"},
        {"2028-02-29T12:00:00Z", "2028-02-01 00:00:00 2028-03-01 00:00:00"},
    };
    for (const auto& [now, season] : cases) {
        DeviceClock::Set(DateTimeOffset::Parse(now));
        // The start and end are stored values, so they are worked out anew after each change of
        // the clock and before they are read.
        CompetitionSeason::Instance().UpdateSeason();
        EXPECT_EQ(Month(CompetitionSeason::Instance().SeasonStartTime) + " " +
                      Month(CompetitionSeason::Instance().SeasonEndTime),
                  season)
            << now;
    }
}

TEST_F(SeasonTest, FollowsTheServersClockNotTheDevicesOnceItIsKnown) {
    DeviceClock::Set(DateTimeOffset::Parse("2026-05-20T12:00:00Z"));
    TimerSystem::InitSystem();
    // The server's time comes in only after some frames. The device's clock may be moved only
    // after that, or the jump would take place before there is a server time to hold against it.
    ASSERT_TRUE(RunUntil([] { return TimerSystem::IsGetServerUtcSuccess(); }));
    // Twenty days on from 20 May is 9 June on the device, so a season read from the device would
    // start in June and give month 6 below.
    DeviceClock::Advance(engine::TimeSpan::FromDays(20));
    CompetitionSeason::Instance().UpdateSeason();
    EXPECT_EQ(Month(CompetitionSeason::Instance().SeasonStartTime), "2026-05-01 00:00:00");
    BattlePassActivity::Instance().ResetBattlePassData();
    EXPECT_EQ(BattlePassActivity::Instance().MonthlyIndex(), 5);
}

// The countdowns to the season's end read the clock that the season follows, so that a device set a week on shows
// the time that is really left.
TEST_F(SeasonTest, ItsTimeLeftFollowsTheServersClockToo) {
    DeviceClock::Set(DateTimeOffset::Parse("2026-05-20T12:00:00Z"));
    TimerSystem::InitSystem();
    ASSERT_TRUE(RunUntil([] { return TimerSystem::IsGetServerUtcSuccess(); }));
    CompetitionSeason::Instance().UpdateSeason();
    // From noon on 20 May to the first instant of June is eleven and a half days, about 993,600
    // seconds. A countdown on the device's clock would lose 604,800 of them by the week's jump
    // below.
    const int left = CompetitionSeason::Instance().SecondsLeft();
    EXPECT_GT(left, 0);
    DeviceClock::Advance(engine::TimeSpan::FromDays(7));
    // The one second allowed is for real time that passes between the two readings.
    EXPECT_NEAR(CompetitionSeason::Instance().SecondsLeft(), left, 1);
}

// Tests of the pass with rows of their own, in a season fixed to June 2026. The constructor sets
// the clock before it updates the season, so month 6 is the current one and a record of month 5 is
// out of date.
class BattlePassTest : public GameTest {
protected:
    BattlePassTest() {
        TestHost::LoadTables();
        DeviceClock::Set(DateTimeOffset::Parse("2026-06-10T12:00:00Z"));
        CompetitionSeason::Instance().UpdateSeason();
    }

    static BattlePassActivity& Pass() { return BattlePassActivity::Instance(); }

    // Puts a fresh pass on the given rows. The state is set by hand at the end, because game
    // actions count only while the pass is open.
    static void Load(const std::vector<Json>& rows) {
        SetTable(rows);
        BattlePassActivity::LoadBattlePassConfig();
        Pass().ResetBattlePassData();
        Pass().ActivityState_ = BattlePassState::Open;
    }

    // Sets the stored flag alone, with no purchase delivered. The quarter steps come into force,
    // but not the 500 steps that the bought pass brings.
    static void Premium() { BattlePassKeys::PremiumPass.Set(true); }

    // The level reached, the whole steps and the fraction.
    static std::string Progress() {
        return fmt::format("{} {} {:.2f}", Pass().GetCurrentLevel(), Pass().TimesDoneSoFar(),
                           Pass().TimesDecimalPart());
    }

    // The load subscribes the pass to the game's actions; these tests do not boot, unless an earlier one did.
    static void Match(int times = 1) {
        // Runs at each call, several times in some tests. The counts expected there hold only
        // because subscribing again does not make an action count twice.
        Pass().InitGameAction();
        for (int i = 0; i < times; ++i)
            GameActionHandler::RegisterAction(Action::Match, nullptr);
    }
};

TEST_F(BattlePassTest, ReadsEachMonthsRewardsAndBuffsFromItsRow) {
    std::vector<Json> rows = Rows(2, 5);
    // The column's number is the month, counted from 1, while the lists count from 0: the buffs of
    // month 7 are found at index 6. The semicolon parts two buffs, hence the list of two.
    rows[0].Set("buff7", "Dragon_Build_Speed,5;Dragon_Move_Speed,5");
    rows[1].Remove("Object Target Category");
    // A count below zero is read as 0 rather than kept, and a row without a category gets NONE,
    // not ANY.
    rows[1].Set("Count", "-3");
    Load(rows);

    const auto first = BattlePassConfig::GetData(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->payRewardMonthly[6]->IsBuff());
    EXPECT_FALSE(first->payRewardMonthly[5]->IsBuff());
    ASSERT_EQ(first->payRewardMonthly[6].As<RewardItemBuff>()->configBuffList.size(), 2u);
    EXPECT_EQ(first->normalRewardMonthly[0]->source, "battlepass");
    EXPECT_EQ(first->TargetCategory(), CategoryID::ANY);

    const auto second = BattlePassConfig::GetData(2);
    EXPECT_EQ(second->TargetCategory(), CategoryID::NONE);
    EXPECT_EQ(second->TimesToComplete(), 0);
    EXPECT_FALSE(BattlePassConfig::GetData(3));
}

// The rows now stand for levels 1, 1 and 3. The load throws at the second, so the first row stays
// in place and the third is never reached.
TEST_F(BattlePassTest, ASecondRowOfALevelStopsTheLoadThere) {
    std::vector<Json> rows = Rows(3, 5);
    rows[1].Set("Level", "1");
    SetTable(rows);
    EXPECT_THROW(BattlePassActivity::LoadBattlePassConfig(), std::runtime_error);
    EXPECT_TRUE(BattlePassConfig::GetData(1));
    EXPECT_FALSE(BattlePassConfig::GetData(3));
}

TEST_F(BattlePassTest, GameActionsCountOnlyOnAnOpenPassWithAMatchingTask) {
    std::vector<Json> rows = Rows(3, 2);
    // Takes the category from level 3 only, so that levels 1 and 2 still count matches and the
    // difference shows within one run.
    rows[2].Set("Object Target Category", "");
    Load(rows);

    Pass().ActivityState_ = BattlePassState::Preview;
    Match();
    EXPECT_EQ(Progress(), "0 0 0.00");
    Pass().ActivityState_ = BattlePassState::Open;
    GameActionHandler::RegisterAction(Action::HarvestFrom, nullptr);
    Match(3);
    // Of three matches two fill level 1 and one goes to the next. The harvest before them left no
    // trace, as it is not the level's task, and neither did the match made in the preview.
    EXPECT_EQ(Progress(), "1 1 0.00");
    EXPECT_EQ(Pass().UITimesProgress(), "1/2");
    Match(3);
    // The third level's task has no category: game actions never count on it.
    EXPECT_EQ(Progress(), "2 0 0.00");
    // This call adds its step without looking at the category, so it moves the level on which the
    // matches above were lost.
    Pass().GenericSatisfyOnce_GoalChecker(Action::Match);
    EXPECT_EQ(Progress(), "2 1 0.00");
}

// With the premium pass an action is worth 1.25 steps. Three give 3.75, and the fourth makes 5
// whole steps and leaves no fraction.
TEST_F(BattlePassTest, ThePremiumPassCarriesQuarterStepsInSinglePrecision) {
    Load(Rows(3, 10));
    Premium();
    Match(3);
    EXPECT_EQ(Progress(), "0 3 0.75");
    EXPECT_EQ(Pass().UITimesProgress(), "3.75/10");
    Match();
    EXPECT_EQ(Progress(), "0 5 0.00");

    // Points given by number add as they are, without the quarter: 5 and 4 make 9, where four
    // actions would have made 10 and filled the level.
    Pass().SatisfyPointNum(4);
    BattlePassKeys::TimesDecimalPart.Set("0.5");
    // The fraction is kept under a key of its own, as text, and is read only with the load. The
    // whole steps come back from the saved record, so 9 and 0.5 meet again here.
    Pass().ReLoadGameFromSave();
    Pass().ActivityState_ = BattlePassState::Open;
    EXPECT_EQ(Progress(), "0 9 0.50");
    Match();
    // 9.5 and 1.25 make 10.75, which passes the 10 needed. The level goes up, the whole steps
    // start again at 0 and the fraction of 0.75 is carried over. The next action brings it to
    // exactly 2.
    EXPECT_EQ(Progress(), "1 0 0.75");
    Match();
    EXPECT_EQ(Progress(), "1 2 0.00");
    EXPECT_EQ(BattlePassKeys::TimesDecimalPart.Get(), "0");
}

// This task reports a total, not single events, so the progress is replaced and may fall. The
// quarter applies to the whole total: 8 gives 10 and 7 gives 8.75. With 17 it is 21.25, over the
// 20 needed, and what is over is dropped with the level, unlike the fraction of a single action.
TEST_F(BattlePassTest, AHealedLandTotalSetsTheProgressBackAndForth) {
    Load(Rows(2, 20, "HaveHealedLand", "~"));
    Premium();
    Pass().SetSatisfactionCount(8);
    EXPECT_EQ(Progress(), "0 10 0.00");
    Pass().SetSatisfactionCount(7);
    EXPECT_EQ(Progress(), "0 8 0.75");
    Pass().SetSatisfactionCount(17);
    EXPECT_EQ(Progress(), "1 0 0.00");
}

// The level's goals tell what they have counted, and the pass hears it from its own folder.
TEST_F(BattlePassTest, HearsOfABeatenRodevorFromTheGoals) {
    Load(Rows(2, 5, "KillRodevors", "~"));
    GoalManager::RodevorKilled();
    GoalManager::RodevorKilled();
    EXPECT_EQ(Progress(), "0 2 0.00");
}

TEST_F(BattlePassTest, BoughtPointsLevelUpBeforeTheyAddAndOutlastTheLastLevel) {
    Load(Rows(30, 20));
    // 500 points fill exactly 25 levels of 20, and no step is left on the next.
    Pass().SatisfyPointNum(500);
    EXPECT_EQ(Progress(), "25 0 0.00");
    // Five levels take 100 of the 200 points. The other 100 stay in the count of steps, although
    // no level is left to need them, which the total of -1 tells.
    Pass().SatisfyPointNum(200);
    EXPECT_EQ(Pass().GetCurrentLevel(), 30);
    EXPECT_EQ(Pass().GetNextLevelTotalTimes(), -1);
    EXPECT_EQ(Pass().TimesDoneSoFar(), 100);
}

TEST_F(BattlePassTest, ClaimsFollowTheLevelReachedAndTheGoldPass) {
    BootToLoaded();
    // The rows go in after the boot and so replace the table it came up with. One step a level
    // makes points and levels the same number.
    Load(Rows(30, 1));
    Pass().SatisfyPointNum(2);
    EXPECT_EQ(Pass().CanReceiveCount(), 2);
    EXPECT_FALSE(Pass().ReceiveNormal(3));
    EXPECT_FALSE(Pass().ReceivePay(1));
    ASSERT_TRUE(Pass().ReceiveNormal(1));
    EXPECT_FALSE(Pass().ReceiveNormal(1));
    EXPECT_EQ(Pass().GetFirstCanReceiveLevel(), 2);

    Pass().OnPayGoldPass();
    // One free reward is left, that of level 2, and the purchase opens the gold rewards of both
    // levels reached, also those passed before it was bought.
    EXPECT_EQ(Pass().CanReceiveCount(), 3);
    EXPECT_EQ(Pass().ReceivePay(2)->num, 2);
    EXPECT_TRUE(Pass().GetReceivePayState(2));

    Pass().SatisfyPointNum(28);
    for (int level = 1; level <= 30; ++level) {
        Pass().ReceiveNormal(level);
        // Leaves a single gold reward behind, to show that one unclaimed reward is enough to hold
        // the finish back. Levels claimed earlier just refuse again in this loop.
        if (level != 7)
            Pass().ReceivePay(level);
    }
    EXPECT_FALSE(Pass().CanShowBattlePassFinish());
    Pass().ReceivePay(7);
    EXPECT_TRUE(Pass().CanShowBattlePassFinish());
    // Marks the finish as shown, so it comes up once and not at each later look.
    Pass().SetBattlePassFinishShow();
    EXPECT_FALSE(Pass().CanShowBattlePassFinish());
}

class GoldPassTest : public GameTest {};

// Bought at full lives, the pass's higher most starts the refill at once; a purchase delivered before the lives are
// read leaves the stored count alone, and the load then catches up against the new most.
TEST_F(GoldPassTest, RaisesTheMostLivesAtOnceButOnlyOnceTheyAreRead) {
    // The lives' manager lasts as long as the process, and once it has read the lives the state
    // before the load cannot be had again.
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, which has read the lives";
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    // Written straight to the store, past the manager, as an earlier run of the game would have
    // left it.
    Match3EnergyManager::SaveString_EnergyCount.Set(5);
    BattlePassActivity::Instance().OnPayGoldPass();
    EXPECT_EQ(Match3EnergyManager::SaveString_EnergyCount.Get(), 5);
    EXPECT_FALSE(lives.InCountDown());

    BootToLoaded();
    EXPECT_EQ(lives.EnergyCount(), 5);
    EXPECT_TRUE(lives.InCountDown());
    // Five lives were full under the old most and are three short of the new one, so the load
    // starts a countdown whose first life is due after thirty minutes.
    EXPECT_EQ(lives.NextFillTime, lives.StartCountDownTime + engine::TimeSpan::FromMinutes(30));
}

// The buffs' table is read when the buffs are first asked for after it came in, though the buffs' manager came before
// it, as for a purchase delivered as the game starts: a pass bought then at home counts its buffs in hundredths.
TEST_F(GoldPassTest, ItsBuffsCountInHundredthsThoughTheBuffsCameBeforeTheirTable) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose buffs came after their table";
    (void)BuffImproveManager::Instance();
    BootToLoaded();
    BattlePassActivity::Instance().OnPayGoldPass();
    EXPECT_FLOAT_EQ(BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Build_Speed), 0.05f);
    // The storage capacity is a whole number of places and is not taken in hundredths, unlike the
    // speeds.
    EXPECT_FLOAT_EQ(BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Storage_Capacity), 1);
}

TEST_F(GoldPassTest, BoughtAtFullLivesStartsTheRefillToEight) {
    BootToLoaded();
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    ASSERT_EQ(lives.EnergyCount(), 5);
    ASSERT_FALSE(lives.InCountDown());
    BattlePassActivity::Instance().OnPayGoldPass();
    EXPECT_EQ(Match3EnergyManager::MaxEnergyCount(), 8);
    EXPECT_TRUE(lives.InCountDown());
    // No frame runs between the purchase and this line, so the two times can be compared exactly.
    EXPECT_EQ(lives.StartCountDownTime, TimerSystem::ServerUtcNow());
}

TEST_F(GoldPassTest, ItsBuffsLastToTheMonthsEnd) {
    // Set before the boot, so that the pass is bought in April and its buffs take April's end. The
    // checks below stand one minute before that end and one minute after it.
    DeviceClock::Set(DateTimeOffset::Parse("2026-04-30T12:00:00Z"));
    BootToLoaded();
    BattlePassActivity::Instance().OnPayGoldPass();
    EXPECT_TRUE(BattlePassActivity::Instance().IsPayGoldPass());
    using enum BuffImproveID;
    BuffImproveManager& buffs = BuffImproveManager::Instance();
    for (BuffImproveID id : {Dragon_Build_Speed, Dragon_Move_Speed, Dragon_Collection_Speed, Dragon_Reduce_Sleep_Time,
                             Dragon_Energe_Recovery})
        EXPECT_FLOAT_EQ(buffs.GetBuffValue(id), 0.05f) << EnumName(id);
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(Dragon_Storage_Capacity), 1);

    DeviceClock::Set(DateTimeOffset::Parse("2026-04-30T23:59:00Z"));
    // The buffs' sums are brought up to date by this call. Moving the clock alone would not show
    // whether a buff has run out.
    buffs.UpdateSceneBuffTimeOut();
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(Dragon_Build_Speed), 0.05f);
    DeviceClock::Set(DateTimeOffset::Parse("2026-05-01T00:01:00Z"));
    buffs.UpdateSceneBuffTimeOut();
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(Dragon_Build_Speed), 0);
}

// A record of May, loaded in June with the gold and premium passes and a buff of the pass in force.
class BattlePassSeasonEnd : public BattlePassTest {
protected:
    // Stores a pass of the given month and level and loads it in June. Load resets the pass, so
    // the record and the premium flag have to be written after it.
    void Save(int month, int levels) {
        BootToLoaded();
        Load(Rows(30, 1));
        const auto record = MakeShared<SaveData_BattlePassActivity>();
        record->curentLevel = levels;
        record->monthly = month;
        record->isPayGoldPass = true;
        QzSaveLoad::SaveBattlePassActivity(record);
        Premium();
        // The buff has no end of its own, so if it is gone later, the reset took it away and not
        // the clock.
        BuffImproveManager::Instance().AddBuff(MakeShared<BuffImproveInfo>(
            BuffImproveID::Dragon_Build_Speed, 5, BuffTimeTypeID::Forever, 0, 0, true, "battlePass"));
        BuffImproveManager::Instance().UpdateSceneBuffTimeOut();
        Pass().ShowBattlePassPreviewFinish();
        Pass().ReLoadGameFromSave();
    }
};

TEST_F(BattlePassSeasonEnd, OffersTheLevelsNotReachedGoldFirstBeforeTheReset) {
    Save(5, 27);
    EXPECT_EQ(Pass().ActivityState_, BattlePassState::LastEnd);
    std::vector<Shared<RewardItem>> items;
    // Asking for the offer changes nothing: the gold pass still holds afterwards, and the old
    // month's progress goes only with the reset below.
    ASSERT_TRUE(Pass().TryGetLastBuyItems(items));
    EXPECT_THAT(Names(items), ElementsAre("Energy28", "Energy29", "Energy30", "Coins28", "Coins29", "Coins30"));
    EXPECT_TRUE(Pass().IsPayGoldPass());

    Pass().ResetDataAfterShowLast();
    EXPECT_EQ(Pass().ActivityState_, BattlePassState::Preview);
    EXPECT_EQ(Progress(), "0 0 0.00");
    EXPECT_FALSE(Pass().IsPayGoldPass());
    EXPECT_FALSE(Pass().IsPayPremiumGoldPass());
    EXPECT_EQ(Pass().MonthlyIndex(), 6);
    BuffImproveManager::Instance().UpdateSceneBuffTimeOut();
    EXPECT_FLOAT_EQ(BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Build_Speed), 0);
}

// With level 30 reached there is nothing to sell, so the state of the last offer is passed over
// and the load does the reset itself.
TEST_F(BattlePassSeasonEnd, APassCompletedResetsAtOnceAndOpensWithItsPreview) {
    Save(5, 30);
    EXPECT_EQ(Pass().ActivityState_, BattlePassState::Preview);
    EXPECT_EQ(Pass().GetCurrentLevel(), 0);
    EXPECT_FALSE(Pass().IsPayGoldPass());
}

// Only months are compared, so a record of June, of whatever year, is this season.
TEST_F(BattlePassSeasonEnd, AReloadInTheSameMonthKeepsThePass) {
    Save(6, 4);
    EXPECT_EQ(Pass().ActivityState_, BattlePassState::Open);
    EXPECT_EQ(Pass().GetCurrentLevel(), 4);
    EXPECT_TRUE(Pass().IsPayGoldPass());
    EXPECT_TRUE(Pass().IsPayPremiumGoldPass());
}

// The game ran on from May; a cloud download brings a record of June, where the gold pass was bought.
TEST_F(BattlePassSeasonEnd, AReloadRecomputesTheSeasonBeforeThePassLoads) {
    BootToLoaded();
    Pass().ShowBattlePassPreviewFinish();
    const auto record = MakeShared<SaveData_BattlePassActivity>();
    record->curentLevel = 3;
    record->monthly = 6;
    record->isPayGoldPass = true;
    QzSaveLoad::SaveBattlePassActivity(record);
    // Puts the season back to May, as if the game had not noticed the new month. Were the pass
    // loaded before the season is updated, its month 6 would not match May and the gold pass
    // bought in June would be lost.
    CompetitionSeason::Instance().SeasonStartTime = TimeStamp(int64_t{1'777'593'600}); // 1 May 2026

    load_rows::Run(load_rows::Sequence::Reload, load_rows::kCreaturesStep);
    EXPECT_EQ(Pass().ActivityState_, BattlePassState::Open);
    EXPECT_EQ(Pass().GetCurrentLevel(), 3);
    EXPECT_TRUE(Pass().IsPayGoldPass());
    EXPECT_EQ(Month(CompetitionSeason::Instance().SeasonStartTime), "2026-06-01 00:00:00");
}

using BattlePassContent = GameTest;

TEST_F(BattlePassContent, EveryLevelHasATaskAndRewardsThatExistInEveryMonth) {
    BootToLoaded();
    // The shipped table, which a game that an earlier test left up read before that test gave it rows of its own.
    TestHost::LoadTables();
    BattlePassActivity::LoadBattlePassConfig();
    // These are paid out as amounts and need no definition of an object. A reward with another
    // name has to be found among the definitions, so a misspelt one fails here.
    const std::set<std::string> currencies{"Coins", "Energy", "gems"};
    for (int level = 1; level <= BattlePassConfig::LEVEL_MAX; ++level) {
        const auto row = BattlePassConfig::GetData(level);
        ASSERT_TRUE(row) << level;
        EXPECT_GT(row->TimesToComplete(), 0) << level;
        EXPECT_NE(row->TaskType(), Action::None) << level;
        for (int month = 0; month < BattlePassConfig::kMonths; ++month) {
            for (const auto& reward : {row->normalRewardMonthly[month], row->payRewardMonthly[month]}) {
                EXPECT_GT(reward->num, 0) << level;
                EXPECT_TRUE(currencies.contains(reward->prefabName) ||
                            MatchObjectDefinition::GetDefinition(reward->prefabName))
                    << level << " " << reward->prefabName;
            }
        }
    }
    EXPECT_FALSE(BattlePassConfig::GetData(BattlePassConfig::LEVEL_MAX + 1));
}

// Purchases on a fully started home with the game's own table, since the levels expected depend on
// its counts. Gems start at 0, and the cleared card marks are saved too, because one test reads
// them from the store.
class BattlePassPurchases : public GameTest {
protected:
    BattlePassPurchases() {
        // The pass's table may be one that an earlier test in this process wrote: the game's own comes home with it.
        TestHost::LoadTables();
        BattlePassActivity::LoadBattlePassConfig();
        BootToHome();
        Currencies::SetPremium(0);
        // The game may be one that an earlier test left up, with its last cards bought.
        Pass().LastPayCardHasPaid_Normal = Pass().LastPayCardHasPaid_Pay = false;
        Pass().SaveData();
    }
    static BattlePassActivity& Pass() { return BattlePassActivity::Instance(); }
    // Takes a pack down the same path as a real purchase and lets the game run on for its effects.
    // A missing pack ends only this helper, not the test that called it.
    void Deliver(const Shared<PremiumCurrencyPackDefinition>& pack) {
        ASSERT_TRUE(pack);
        Billing::Instance().postProcessPurchase(pack);
        RunFor(1);
    }
};

// 500 steps over levels of 5, 10, 15, 20 and 25 steps, five of each, then 30.
TEST_F(BattlePassPurchases, ThePremiumPassIsTheGoldOneWithFiveHundredStepsAndQuarterSteps) {
    Deliver(PremiumCurrencyPackDefinition::GetBattlePassPremiumDefinition());
    EXPECT_TRUE(Pass().IsPayGoldPass());
    EXPECT_TRUE(Pass().IsPayPremiumGoldPass());
    // The first 25 levels take 5 times 75, or 375 steps. Of the 125 left, four levels of 30 take
    // 120, which gives level 29 and 5 steps on the last.
    EXPECT_EQ(Pass().GetCurrentLevel(), 29);
    EXPECT_EQ(Pass().TimesDoneSoFar(), 5);
    EXPECT_FLOAT_EQ(BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Move_Speed), 0.05f);
}

TEST_F(BattlePassPurchases, TheGoldPassAloneGivesNoSteps) {
    Deliver(PremiumCurrencyPackDefinition::GetBattlePassDefinition());
    EXPECT_TRUE(Pass().IsPayGoldPass());
    EXPECT_FALSE(Pass().IsPayPremiumGoldPass());
    EXPECT_EQ(Pass().GetCurrentLevel(), 0);
}

// Paid for before the month ran out and delivered once it has, while the game runs on, the white-gold pass is kept for
// the next season and comes with its reset, once; a gold pass delivered after it does not lower it.
TEST_F(BattlePassPurchases, APassDeliveredOnceTheSeasonIsOverGoesWithTheNextOnce) {
    // Taken before the clock moves, since the season is updated further down and its end is then
    // another month's.
    const DateTimeOffset nextMonth(CompetitionSeason::Instance().SeasonEndTime.ConvertUtcTime());
    Qelm::Timer::ServerClock::Instance().Forget(); // the device's clock then tells the time
    DeviceClock::Set(nextMonth + engine::TimeSpan::FromSeconds(5));
    ASSERT_TRUE(Pass().SeasonOver());
    // The better pass comes first on purpose: the gold one after it would show if the later
    // delivery simply replaced what is kept.
    Deliver(PremiumCurrencyPackDefinition::GetBattlePassPremiumDefinition());
    Deliver(PremiumCurrencyPackDefinition::GetBattlePassDefinition());
    EXPECT_FALSE(Pass().IsPayGoldPass());
    EXPECT_FALSE(Pass().IsPayPremiumGoldPass());
    EXPECT_EQ(Pass().GetCurrentLevel(), 0);

    // Has to come before the reset, which takes its month from the season. The second reset below
    // finds nothing kept and gives an ordinary empty pass.
    CompetitionSeason::Instance().UpdateSeason();
    Pass().ResetDataAfterShowLast();
    EXPECT_EQ(Pass().MonthlyIndex(), nextMonth.UtcDateTime().Month());
    EXPECT_TRUE(Pass().IsPayGoldPass());
    EXPECT_TRUE(Pass().IsPayPremiumGoldPass());
    EXPECT_EQ(Pass().GetCurrentLevel(), 29);
    Pass().ResetDataAfterShowLast();
    EXPECT_FALSE(Pass().IsPayGoldPass());
    EXPECT_EQ(Pass().GetCurrentLevel(), 0);
}

// The free side's last card costs 300 gems and gives this month's reward.
TEST_F(BattlePassPurchases, ALastCardForGemsIsChargedOnlyWhenItCanBePaid) {
    // The first offer is the free side's. It holds a reward for each month, so month 1 is at index
    // 0.
    const auto reward = RemoteConfig::Instance().TryGetBattlePassLastPayOffer().at(0).rewardItems.at(
        static_cast<std::size_t>(Pass().MonthlyIndex() - 1));
    ASSERT_TRUE(reward);
    const auto count = [&] {
        return static_cast<int>(
            DrawnObject::DrawnObjectLists[MatchObjectDefinition::GetDefinition(reward->prefabName)].size());
    };
    const int before = count();
    // One gem short of the price. The purchase has to end by itself, with the gems and the card's
    // mark untouched.
    Currencies::SetPremium(299);
    const Task<> refused = Pass().BuyLastCard_Normal();
    ASSERT_TRUE(RunUntil([&] { return refused.IsDone(); }));
    EXPECT_FALSE(Pass().LastPayCardHasPaid_Normal);
    EXPECT_EQ(Currencies::Premium(), 299);

    Currencies::SetPremium(300);
    const Task<> bought = Pass().BuyLastCard_Normal();
    ASSERT_TRUE(RunUntil([&] { return bought.IsDone(); }, 20));
    EXPECT_TRUE(Pass().LastPayCardHasPaid_Normal);
    EXPECT_EQ(Currencies::Premium(), 0);
    EXPECT_EQ(count(), before + reward->num);
}

namespace {

// What a launch after a kill finds of a last card bought for gems: the card's mark, the gems and how many of its
// reward lie on the home's board.
struct LastCardFound {
    bool paid = false;
    int gems = -1;
    int rewards = 0;
};

// Works from the stored text alone and never asks the running game. A record that does not load
// leaves its defaults, so a missing pass reads as not bought and a missing home as holding no
// reward.
LastCardFound LastCardIn(const StoredAfterAKill& stored, const std::string& rewardName) {
    LastCardFound found;
    if (const auto pass = QzSaveLoad::LoadFromString(
                              []() -> Shared<ISyncObject> { return MakeShared<SaveData_BattlePassActivity>(); },
                              QzSaveLoad::Activity_BattlePass, stored.text(QzSaveLoad::Activity_BattlePass))
                              .As<SaveData_BattlePassActivity>())
        found.paid = pass->hasPayLastCard_Normal;
    found.gems = stored.number("play_base_premium");
    if (const auto level =
            QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                       "Level_Home", stored.text("Level_Home"))
                .As<SaveData_Level>())
        found.rewards = static_cast<int>(std::ranges::count_if(
            level->m_drawnObjectsData, [&](const auto& object) { return object->m_prefabName == rewardName; }));
    return found;
}

} // namespace

// The gems, the reward and the card's mark reach the store in one commit: a launch after a kill in any frame of the
// purchase finds the card bought and paid for, or not bought and the gems still there.
TEST_F(BattlePassPurchases, ALastCardForGemsIsWholeAfterAKillAtAnyMoment) {
    const auto reward = RemoteConfig::Instance().TryGetBattlePassLastPayOffer().at(0).rewardItems.at(
        static_cast<std::size_t>(Pass().MonthlyIndex() - 1));
    ASSERT_TRUE(reward);
    Currencies::SetPremium(300);
    // Brings the 300 gems and the home as it stands into the file before the purchase starts.
    // Otherwise the first frames would be compared with an older state.
    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    Tick(2);
    const LastCardFound before = LastCardIn(InTheFile(device), reward->prefabName);
    ASSERT_EQ(std::tuple(before.paid, before.gems), std::tuple(false, 300));

    const Task<> bought = Pass().BuyLastCard_Normal();
    bool stored = false;
    // The limit makes a purchase that never ends fail at the check after the loop instead of
    // hanging the run.
    for (int frame = 0; frame < 600 && !stored; ++frame) {
        // Looks at two moments in each frame: what the file holds now, and what it would hold once
        // this frame's writes are in. A kill may fall on either side of the commit.
        for (const LastCardFound& found : {LastCardIn(InTheFile(device), reward->prefabName),
                                           LastCardIn(OnceThisFrameCommits(), reward->prefabName)}) {
            // Gems and reward are both measured against the card's mark, so a half-done purchase
            // fails whichever part came first.
            EXPECT_EQ(found.gems, found.paid ? 0 : 300) << "frame " << frame;
            EXPECT_EQ(found.rewards, before.rewards + (found.paid ? reward->num : 0)) << "frame " << frame;
        }
        // The task's end is not enough to stop, as its writes may still be on their way. The loop
        // goes on until the file itself shows the card as bought.
        stored = bought.IsDone() && LastCardIn(InTheFile(device), reward->prefabName).paid;
        Tick();
    }
    EXPECT_TRUE(stored);
    EXPECT_TRUE(Pass().LastPayCardHasPaid_Normal);
    EXPECT_EQ(Currencies::Premium(), 0);
}

TEST_F(BattlePassPurchases, ALastCardForMoneyIsAStorePackOfThisMonthsReward) {
    const auto pack = Pass().GetLastCardPackDef_Pay();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->SaveID, "battlePassPayOffer_pay");
    // The free side is sold for gems, so there is no store pack for it.
    EXPECT_FALSE(Pass().GetLastCardPackDef_Normal());
    Deliver(pack);
    EXPECT_TRUE(Pass().LastPayCardHasPaid_Pay);
}
