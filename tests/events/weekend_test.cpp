// The weekend event's model: its configuration, its saved state, its run, energy, the two tracks, packs and lands, and
// the way into its map.
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/canvas/button.h"
#include "engine/values/json.h"
#include "events/event_open_system.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/weekend_records.h"
#include "game/facts/wallet_facts.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/config_service.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"
#include "support/platform_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using engine::TimeSpan;
using testing::ElementsAre;

namespace {

const std::vector<int> kNeeds{100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700, 3250};

// A run with the given thresholds; tier i pays i+1 gems free and 10(i+1) gems with the pass.
std::string EventText(const std::vector<int>& needs = kNeeds, Json extra = Json::Object()) {
    Json tiers = Json::Array();
    for (std::size_t i = 0; i < needs.size(); ++i)
        tiers.Add(Json::Object({{"point", std::to_string(needs[i])},
                                {"free_item", "Gems"},
                                {"free_num", static_cast<int>(i + 1)},
                                {"item", "Gems"},
                                {"num", static_cast<int>(10 * (i + 1))}}));
    Json json = Json::Object({{"id", "Sidejob1"}, {"map", "Level_Sidejob6"}, {"rewards", tiers}});
    for (const auto& [key, value] : extra.Members())
        json.Set(key, value);
    return json.Dump();
}

std::string Names(const std::vector<Shared<RewardItem>>& rewards) {
    std::string names;
    for (const auto& reward : rewards)
        names += fmt::format("{}{}x{}", names.empty() ? "" : " ", reward->PrefabName(), reward->Num());
    return names;
}

DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

// The event playing its run, read by hand, against a clock that the test moves.
class Weekend : public PlatformTest {
protected:
    Weekend() {
        DeviceClock::Set(At("2026-03-14T12:00:00Z"));
        Currencies::Init();
        auto run = MakeShared<OpenEventDate>();
        run->eventID = "Sidejob1";
        run->time_Start = At("2026-03-13T00:00:00Z");
        run->time_End = At("2026-03-16T00:00:00Z");
        weekend.openEvent.eventType = "weekend";
        weekend.openEvent.CurrentOpenEvent = run;
        Use(EventText());
        weekend.Data_Weekend.LoadData();
        weekend.ResetData();
        weekend.ActivityState_ = ActivityState::Playing;
        weekend.remoteAssetState = RemoteAssetState::Ready;
    }

    void Use(const std::string& text) {
        weekend.Config_Weekend = ActivityConfig_Weekend(text);
        weekend.HasConfig = true;
    }

    static void Pass(double seconds) { DeviceClock::Advance(TimeSpan::FromSeconds(seconds)); }

    ActivitySystem_Weekend weekend;
    ActivityData_Weekend& data = weekend.Data_Weekend;
};

// --- Configuration ---

TEST(WeekendConfig, ReadsItsTiersInOrderOfNeedAndItsPacksAndLandsByTheirNames) {
    const ActivityConfig_Weekend config(EventText({300, 100, 200, 400, 500, 600, 700, 800, 900, 1000}, Json::Parse(R"({
        "match3": true, "match3_reward": {"Apple": "1,3", "Pear": "4,9"},
        "map_reward_position": {"x": "1.5", "y": 2},
        "premium_land": {"Key_B": {"index": 2, "fogGroupID": "Key_B", "gems": 90, "payID": 7}},
        "asset_label": ["weekend1", "shared"], "tiled_replace": {"Tile_A": "Tile_B"},
        "merge_pack": [{"target": "A", "duration": 60, "rate": "0.5", "pay_id": 1},
                       {"target": "B", "duration": 60, "rate": 1, "pay_id": 2},
                       {"target": "A", "duration": 90, "rate": "", "pay_id": 3,
                        "rewards": [{"name": "Gems", "num": 5}]}],
        "special_pack": [{"index": 1, "pay_id": 11}], "ui_loading": "UIPanel_Weekend_Loading"})")));
    ASSERT_EQ(config.LoadState, ActivityModuleState::Success);
    ASSERT_EQ(config.TierCount(), ActivityConfig_Weekend::TotalLevel);
    std::vector<int> needs;
    for (const WeekendReward& tier : *config.Rewards)
        needs.push_back(tier.needCount);
    EXPECT_THAT(needs, ElementsAre(100, 200, 300, 400, 500, 600, 700, 800, 900, 1000));
    EXPECT_EQ(config.Rewards->front().freeNum, 2); // the tier written second
    EXPECT_EQ(config.Match3RewardItem, "Pear");
    EXPECT_EQ(std::pair(config.Match3RewardNumMin, config.Match3RewardNumMax), std::pair(4, 9));
    EXPECT_EQ(config.mapRewardPosition, Vector2(1.5f, 2));
    ASSERT_TRUE(config.PremiumLandInfos.Find(FogGroupID::Key_B));
    EXPECT_EQ(config.PremiumLandInfos.Find(FogGroupID::Key_B)->SaveID(), "EventLand_Key_B");
    EXPECT_EQ(config.PremiumLandInfos.Find(FogGroupID::Key_B)->gems, 90);
    EXPECT_THAT(config.Asset_Labels, ElementsAre("weekend1", "shared"));
    EXPECT_EQ(config.TiledReplace.Get("Tile_A"), "Tile_B");
    ASSERT_EQ(config.MergePackDic.Count(), 2);
    const auto& groupA = *config.MergePackDic.Find("A");
    ASSERT_EQ(groupA.size(), 2u);
    EXPECT_EQ(groupA[0].pay_id, 1);
    EXPECT_EQ(groupA[1].pay_id, 3);
    EXPECT_EQ(groupA[0].rate, 0.5f);
    EXPECT_EQ(groupA[1].rate, 0);
    EXPECT_EQ(groupA[1].rewards.Count(), 1);
    // Bought on the map, a merge pack's rewards wait for the map, not for home.
    EXPECT_EQ(groupA[1].rewards.Rewards.at(0).Target(), "Level_Sidejob6");
    EXPECT_EQ(config.SpecialPacks.at(0).pay_id, 11);
    EXPECT_EQ(config.loadingUI, "UIPanel_Weekend_Loading");
    EXPECT_EQ(PremiumLandInfo{.fogGroupID = FogGroupID::B}.SaveID(), "EventLand_B");
}

TEST(WeekendConfig, ReportsHowItReadAndKeepsWhatCameBeforeAnError) {
    EXPECT_EQ(ActivityConfig_Weekend("").LoadState, ActivityModuleState::Closed);
    EXPECT_EQ(ActivityConfig_Weekend("{}").LoadState, ActivityModuleState::None);
    const ActivityConfig_Weekend half(R"({"id": "Sidejob3", "map": "Level_Sidejob6", "rewards": [3]})");
    EXPECT_EQ(half.LoadState, ActivityModuleState::Error);
    EXPECT_EQ(half.mapLevelID, "Level_Sidejob6");
    EXPECT_TRUE(half.loadingUI.empty());
    for (const char* text :
         {"[1]", "{broken", R"({"match3_reward": {"A": "x,2"}})", R"({"map_reward_position": {"x": "left", "y": 1}})",
          R"({"premium_land": {"Nowhere": {}}})"})
        EXPECT_EQ(ActivityConfig_Weekend(text).LoadState, ActivityModuleState::Error) << text;

    const ActivityConfig_Weekend odd(R"({"rewards": [{"point": "abc", "free_num": 1}],
                                         "map_reward_position": {"x": 4}})");
    ASSERT_EQ(odd.LoadState, ActivityModuleState::Success);
    EXPECT_EQ(odd.Rewards->at(0).needCount, 0);
    EXPECT_EQ(odd.mapRewardPosition, Vector2(0, 0));
}

TEST(WeekendGoalConfigs, ReadTheRowsOfTheirRunAndRefuseANumberForAnArea) {
    const std::string rows = R"([
        {"Event": "Sidejob1", "Fog": "Key_A", "TargetPrefab": "Shell", "Num": 3, "UnfogGroup": "g"},
        {"Event": "Sidejob1", "Fog": "Key_A", "TargetPrefab": "Stone", "Num": "2"},
        {"Event": "Sidejob2", "Fog": "Key_B", "TargetPrefab": "Shell", "Num": 1},
        {"Event": "Sidejob1", "Fog": "Key_C", "TargetPrefab": "", "Num": 1},
        {"Event": "Sidejob1", "Fog": "Key_D", "TargetPrefab": "Leaf", "Num": 4, "UnfogGroup": "g"}])";
    const ActivityConfig_WeekendFogGoal goals(rows, "Sidejob1");
    ASSERT_EQ(goals.LoadState, ActivityModuleState::Success);
    ASSERT_EQ(goals.weekendFogGoalDict.Count(), 2);
    EXPECT_EQ(goals.weekendFogGoalDict.Find(FogGroupID::Key_A)->needItems.Count(), 2);
    EXPECT_THAT(goals.GetFogGroupsInSameGroup(FogGroupID::Key_D), ElementsAre(FogGroupID::Key_D, FogGroupID::Key_A));
    EXPECT_EQ(ActivityConfig_WeekendFogGoal("", "Sidejob1").LoadState, ActivityModuleState::Closed);
    EXPECT_EQ(ActivityConfig_WeekendFogGoal("[]", "Sidejob1").LoadState, ActivityModuleState::Error);
    const ActivityConfig_WeekendFogGoal numbered(R"([{"Event": "S", "Fog": "3", "TargetPrefab": "x", "Num": 1}])", "S");
    EXPECT_EQ(numbered.LoadState, ActivityModuleState::Error);

    const ActivityConfig_TomatoTask tomatoes(R"({"title": "T", "rewards": [
        {"total": 30, "item": "EventEnergy", "num": 50}, {"total": 10, "item": "Gems", "num": 1}]})",
                                             "Sidejob2");
    ASSERT_EQ(tomatoes.LoadState, ActivityModuleState::Success);
    EXPECT_EQ(tomatoes.tomatoTaskPointReward.lastRewardPackItem, RewardPackItem("MatchEnergy_1", 2));
    EXPECT_EQ(ActivityConfig_TomatoTask(R"({"rewards": [{"total": 5}, {"total": 5}]})", "").LoadState,
              ActivityModuleState::Error);
    EXPECT_EQ(ActivityConfig_TomatoTask("", "").LoadState, ActivityModuleState::Closed);
}

// --- Saved state ---

using WeekendData = PlatformTest;

TEST_F(WeekendData, AFreshStoreLoadsNoEnergyAndTenOpenTiersAndEveryLoadStartsThePacksAfresh) {
    ActivityData_Weekend data;
    data.hasSpecialPackRestart = false;
    data.hasSpecialPackBuy = true;
    data.LoadData();
    EXPECT_EQ(data.LoadState, ActivityModuleState::Success);
    EXPECT_EQ(data.CurrentEnergy, 0);
    EXPECT_EQ(data.FreeCollectedArray, std::vector<bool>(10, false));
    EXPECT_EQ(data.startDate, DateTimeOffset::MinValue());
    EXPECT_TRUE(data.hasSpecialPackRestart);
    EXPECT_FALSE(data.hasSpecialPackBuy);

    data.FreeCollectedArray[1] = true;
    data.startDate = At("2026-03-13T00:00:00+02:00");
    data.SaveAll();
    EXPECT_EQ(SaveUtils::GetString("WEEKEND_FreeCollected"),
              "[false,true,false,false,false,false,false,false,false,false]");
    EXPECT_FALSE(SaveUtils::HasKey("WEEKEND_Energy_StartCountDown"));
    EXPECT_EQ(SaveUtils::GetLong("WEEKEND_StartDate"), At("2026-03-12T22:00:00Z").UtcTicks());
    data.Save_CurrentMergePack();
    EXPECT_EQ(SaveUtils::GetString("WEEKEND_CurrentMergePack"), "");
    EXPECT_EQ(SaveUtils::GetLong("WEEKEND_MergePack_CountDownEnd", -1), 0);

    SaveUtils::SetString("WEEKEND_GoldPassCollected", "[true,true,false]");
    SaveUtils::SetString("WEEKEND_FreeCollected", "[true,");
    ActivityData_Weekend reread;
    reread.LoadData();
    EXPECT_EQ(reread.startDate.UtcTicks(), data.startDate.UtcTicks());
    EXPECT_EQ(reread.GoldPassCollectedArray, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(reread.FreeCollectedArray, std::vector<bool>(10, false));
}

TEST(WeekendRecords, TheBackupCarriesTheTomatoAndFogGoalKeysButNotTheTutorialsFlag) {
    std::vector<std::string> carried;
    for (const auto& key : StoredKeyBase::BackedUpKeys())
        carried.push_back(key.name);
    for (const char* name :
         {"WEEKEND_FOGGOAL_GiveCount", "TOMATOTASK_Points", "TOMATOTASK_Claim", "WEEKEND_Points", "Level_Sidejob6"})
        EXPECT_THAT(carried, testing::Contains(name));
    EXPECT_THAT(carried, testing::Not(testing::Contains("WEEKEND_HasShowTutorDialog")));
}

// --- The run ---

TEST_F(Weekend, ANewRunStartsWithFullEnergyAndForgetsTheLastRunsPhotosLandsAndTutorial) {
    data.CurrentPoints = 500;
    data.Save_CurrentPoints();
    WeekendRecord::HasShowTutorDialog.Set(true);
    WeekendRecord::PhotoUnlock.Set("SideJob1_PA1");
    weekend.BuyPremiumLandCallBack("EventLand_Key_B");
    weekend.Data_TomatoTask.points = 12;
    weekend.Data_TomatoTask.SaveToLocal();

    weekend.ResetData();
    EXPECT_EQ(data.CurrentEnergy, ActivitySystem_Weekend::EnergyMax);
    EXPECT_EQ(data.currentEventNameID, "Sidejob1");
    EXPECT_FALSE(WeekendRecord::PhotoUnlock.Exists());
    EXPECT_EQ(WeekendRecord::PremiumLandBuyed.Get(), "");
    EXPECT_EQ(WeekendRecord::TomatoTaskPoints.Get(), 0);
    // The once-a-run dialogue must come back after the next start of the game, too.
    EXPECT_TRUE(WeekendRecord::HasShowTutorDialog.Exists());
    ActivityData_Weekend reread;
    reread.LoadData();
    EXPECT_FALSE(reread.hasShowTutorDialog);
    EXPECT_EQ(reread.CurrentPoints, 0);
    EXPECT_EQ(reread.CurrentEnergy, 50);
    EXPECT_EQ(reread.startDate.UtcTicks(), At("2026-03-13T00:00:00Z").UtcTicks());
}

TEST_F(Weekend, ThePreviewOpensThePlayOnlyInsideTheRunAndTheLastChanceOnlyFromItsOwnState) {
    weekend.ActivityState_ = ActivityState::Closed;
    weekend.ShowPreviewFinish();
    EXPECT_FALSE(data.hasPreview);
    weekend.RefreshActivityState();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Preview);
    weekend.ShowPreviewFinish();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Playing);
    EXPECT_TRUE(WeekendRecord::Preview.Get());
    DeviceClock::Set(At("2026-03-16T00:00:00Z"));
    weekend.RefreshActivityState();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Closed);
    weekend.ShowLastRewardFinish();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Closed);
    EXPECT_TRUE(data.hasPreview);
}

// --- Energy ---

TEST_F(Weekend, EnergyRefillsAPointEveryHundredAndFiftySecondsUpToFifty) {
    struct Case {
        int energy, secondsAgo, energyAfter, countedAfter; // countedAfter: seconds toward the next point, -1 for none
    };
    for (const Case& each : {Case{49, 449, 50, -1}, Case{10, 310, 12, 10}, Case{10, 149, 10, 149}}) {
        data.CurrentEnergy = each.energy;
        data.energy_StartCountDown = TimerSystem::ServerUtcNow().AddSeconds(-each.secondsAgo);
        SaveUtils::SetInt("WEEKEND_CurrentEnergy", -1);
        weekend.RefreshEnergyResume();
        EXPECT_EQ(data.CurrentEnergy, each.energyAfter) << each.secondsAgo;
        if (each.countedAfter < 0) {
            EXPECT_FALSE(data.CountdownRuns());
            EXPECT_FALSE(SaveUtils::HasKey("WEEKEND_Energy_StartCountDown"));
        } else {
            EXPECT_NEAR((TimerSystem::ServerUtcNow() - data.energy_StartCountDown).TotalSeconds(), each.countedAfter,
                        1e-3);
        }
        // Under a point's worth of time nothing is written.
        EXPECT_EQ(SaveUtils::GetInt("WEEKEND_CurrentEnergy"), each.secondsAgo < 150 ? -1 : each.energyAfter);
    }
}

TEST_F(Weekend, SpendingStartsTheCountdownAndEnergyBoughtAboveFiftyKeepsItStopped) {
    data.CurrentEnergy = 50;
    ASSERT_TRUE(weekend.CostEnergy());
    EXPECT_EQ(data.CurrentEnergy, 49);
    EXPECT_EQ(data.energy_StartCountDown, TimerSystem::ServerUtcNow());
    EXPECT_TRUE(SaveUtils::HasKey("WEEKEND_Energy_StartCountDown"));

    data.CurrentEnergy = 40;
    Currencies::SetPremium(100);
    ASSERT_TRUE(weekend.TryBuyEnergy120());
    EXPECT_EQ(data.CurrentEnergy, 160);
    EXPECT_EQ(Currencies::Premium(), 50);
    EXPECT_FALSE(data.CountdownRuns());
    weekend.CostEnergy();
    EXPECT_EQ(data.CurrentEnergy, 159);
    EXPECT_FALSE(data.CountdownRuns());

    data.CurrentEnergy = 0;
    EXPECT_FALSE(weekend.CostEnergy());
    weekend.AddEnergy(0);
    EXPECT_EQ(data.CurrentEnergy, 0);
}

TEST_F(Weekend, EnergyIsSoldOnlyWhileTheEventPlaysAndNothingIsChargedOtherwise) {
    Currencies::SetPremium(100);
    data.CurrentEnergy = 5;
    for (const ActivityState state : {ActivityState::Preview, ActivityState::Closed, ActivityState::ShowLastReward}) {
        weekend.ActivityState_ = state;
        EXPECT_FALSE(weekend.TryBuyEnergy50());
        EXPECT_FALSE(weekend.TryBuyEnergy120());
        weekend.AddEnergy(10);
    }
    EXPECT_EQ(Currencies::Premium(), 100);
    EXPECT_EQ(data.CurrentEnergy, 5);

    weekend.ActivityState_ = ActivityState::Playing;
    Currencies::SetPremium(24);
    EXPECT_FALSE(weekend.TryBuyEnergy50());
    EXPECT_EQ(Currencies::Premium(), 24);
    Currencies::SetPremium(25);
    EXPECT_TRUE(weekend.TryBuyEnergy50());
    EXPECT_EQ(Currencies::Premium(), 0);
    EXPECT_EQ(data.CurrentEnergy, 55);
}

// --- Points and the two tracks ---

TEST_F(Weekend, PointsFindTheirTierAndFillTheBar) {
    struct Case {
        int points, tier, inside, span;
        float slider;
    };
    for (const Case& each : {Case{0, 0, 0, 100, 0}, Case{175, 1, 75, 150, 0.15f}, Case{260, 2, 10, 200, 0.205f},
                             Case{3250, 10, 550, 550, 1}, Case{4000, 10, 1300, 550, 1}}) {
        data.CurrentPoints = each.points;
        int tier = -1, inside = -1, span = -1;
        ASSERT_TRUE(weekend.GetCurrentProgress(tier, inside, span));
        EXPECT_EQ(std::tuple(tier, inside, span), std::tuple(each.tier, each.inside, each.span)) << each.points;
        EXPECT_EQ(weekend.CurrentLevel, each.tier);
        EXPECT_NEAR(weekend.CalculateSliderProgress(), each.slider, 1e-5) << each.points;
    }
    Use(EventText({100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700}));
    EXPECT_EQ(weekend.CalculateSliderProgress(), 0);
    EXPECT_TRUE(weekend.IsFreeCanCollect(2));
}

TEST_F(Weekend, TheLastChanceOffersTheTiersNotReachedThePassesFirst) {
    data.CurrentPoints = 999; // into tier 4
    data.BuyGoldPass = true;
    EXPECT_FALSE(weekend.NeedShowLastEndBuy());
    weekend.ActivityState_ = ActivityState::ShowLastReward;
    std::vector<Shared<RewardItem>> offer;
    ASSERT_TRUE(weekend.TryGetLastBuyItems(offer));
    EXPECT_EQ(Names(offer),
              "Gemsx50 Gemsx60 Gemsx70 Gemsx80 Gemsx90 Gemsx100 Gemsx5 Gemsx6 Gemsx7 Gemsx8 Gemsx9 Gemsx10");
    data.CurrentPoints = 3250;
    EXPECT_FALSE(weekend.NeedShowLastEndBuy());
}

TEST_F(Weekend, AWonMatch3LevelPaysTheRunsItemOnItsMap) {
    Use(EventText(kNeeds, Json::Parse(R"({"match3": true, "match3_reward": {"Berry": "3,3"}})")));
    EXPECT_THAT(weekend.GetMatch3Reward(), ElementsAre(RewardPackItem("Berry", 3, "Level_Sidejob6")));
    Use(EventText(kNeeds, Json::Parse(R"({"id": "Sidejob2", "match3": false})")));
    const std::vector<RewardPackItem> fans = weekend.GetMatch3Reward();
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].Name, "SideJob2_Fan");
    EXPECT_GE(fans[0].Num, 6);
    EXPECT_LE(fans[0].Num, 14);
    Use(EventText(kNeeds, Json::Parse(R"({"match3": false, "match3_reward": {"Berry": "3,5"}})")));
    EXPECT_TRUE(weekend.GetMatch3Reward().empty());
}

// --- Packs and lands ---

TEST_F(Weekend, TheDoubledTomatoWindowGrowsFromItsEndOrFromNowAndAClockThatWentBackVoidsIt) {
    weekend.AddTomatoTaskAction(10);
    EXPECT_EQ(weekend.Data_TomatoTask.points, 10);
    weekend.AddInfiniteDoubleTomatoTime(3600);
    EXPECT_EQ(weekend.InfiniteDoubleTomato_EndTime, At("2026-03-14T13:00:00Z"));
    weekend.AddTomatoTaskAction(10);
    EXPECT_EQ(weekend.Data_TomatoTask.points, 30);
    Pass(50 * 60); // ten minutes are left
    weekend.AddInfiniteDoubleTomatoTime(3600);
    EXPECT_EQ(weekend.InfiniteDoubleTomato_EndTime, At("2026-03-14T14:00:00Z"));

    // Saved, it is found again; extended from a clock two minutes ahead, it is void.
    ActivitySystem_Weekend restarted;
    restarted.LoadInfiniteDoubleTomatoData();
    EXPECT_TRUE(restarted.InInfiniteDoubleTomato());
    WeekendRecord::InfiniteDoubleTomatoCheckTime.Set(At("2026-03-14T12:52:00Z").UtcTicks());
    restarted.LoadInfiniteDoubleTomatoData();
    EXPECT_FALSE(restarted.InInfiniteDoubleTomato());
    weekend.ActivityState_ = ActivityState::Closed;
    weekend.AddTomatoTaskAction(10);
    EXPECT_EQ(weekend.Data_TomatoTask.points, 30);
}

TEST_F(Weekend, APhotoIsFoundOnceAndEachOfItsCreditRewardsIsPaidOnce) {
    ConfigService::ConfigInfo.Set("sidejob1_photo_rewards", Json::Parse(R"({"rewards": [
        {"start_point": "0", "point": "30", "name": "Gems", "num": "3"},
        {"start_point": "30", "point": "60", "name": "Gems", "num": "4"},
        {"start_point": "60", "point": "100", "name": "Gems", "num": "5"}]})"));
    WeekendRecord::PhotoUnlock.Set("not json"); // read as none found, and written over
    EXPECT_TRUE(weekend.DiscoveryNewPhoto("SideJob1_PB2"));
    EXPECT_FALSE(weekend.DiscoveryNewPhoto("SideJob1_PB2"));
    EXPECT_EQ(weekend.GetPhotoStatus("SideJob1_PB2"), 2);
    EXPECT_TRUE(weekend.DiscoveryNewPhoto("SideJob1_PF3"));
    EXPECT_EQ(weekend.GetPhotoDiscoveryCredits(), 90);

    // The desk plays a new photo's unlock once.
    EXPECT_TRUE(weekend.TrySetSawPhoto("SideJob1_PB2"));
    EXPECT_EQ(weekend.GetPhotoStatus("SideJob1_PB2"), 1);
    EXPECT_FALSE(weekend.TrySetSawPhoto("SideJob1_PB2"));
    EXPECT_FALSE(weekend.DiscoveryNewPhoto("SideJob1_PB2"));

    // 90 credits reach the first two rows: both are paid at once, and neither again.
    const int gems = Currencies::Premium();
    weekend.TryClaimWeekend1PhotoCreditReward();
    EXPECT_EQ(Currencies::Premium(), gems + 7);
    EXPECT_TRUE(weekend.HasWeekend1PhotoCreditClaimed(1));
    EXPECT_FALSE(weekend.HasWeekend1PhotoCreditClaimed(2));
    EXPECT_FALSE(weekend.TryClaimWeekend1PhotoCreditReward(0));
    weekend.TryClaimWeekend1PhotoCreditReward();
    EXPECT_EQ(Currencies::Premium(), gems + 7);
    // A new run forgets the photos and the claims.
    weekend.ResetData();
    EXPECT_EQ(weekend.GetPhotoDiscoveryCredits(), 0);
    EXPECT_FALSE(weekend.HasWeekend1PhotoCreditClaimed(0));
}

TEST_F(Weekend, ALandIsBoughtOnceAndAnUnreadableRecordIsNoLand) {
    weekend.BuyPremiumLandCallBack("EventLand_Key_B");
    weekend.BuyPremiumLandCallBack("EventLand_Key_B");
    EXPECT_EQ(WeekendRecord::PremiumLandBuyed.Get(), R"(["EventLand_Key_B"])");
    WeekendRecord::PremiumLandBuyed.Set("[oops");
    weekend.Load_PremiumLandBuyed();
    EXPECT_FALSE(weekend.IsPremiumLandBought("EventLand_Key_B"));
}

TEST_F(Weekend, OneMergePackRunsAtATimeUntilItsEnd) {
    Use(EventText(kNeeds, Json::Parse(R"({"merge_pack": [
        {"target": "A", "duration": 600, "rate": 1, "pay_id": 5}, {"target": "B", "duration": 60, "rate": 1, "pay_id": 6},
        {"target": "Z", "duration": 60, "rate": 0, "pay_id": 7}]})")));
    // Only on the map.
    EXPECT_FALSE(weekend.TriggerMergePack("A"));
    data.currentMergePack = "A-5";
    data.mergePack_CountDownEnd = TimerSystem::ServerUtcNow().AddSeconds(600);
    const WeekendMergePack* pack = nullptr;
    DateTimeOffset end;
    ASSERT_TRUE(weekend.TryGetCurrentMergePack(pack, end));
    EXPECT_EQ(pack->pay_id, 5);
    EXPECT_EQ(end, data.mergePack_CountDownEnd);
    Pass(601);
    EXPECT_FALSE(weekend.TryGetCurrentMergePack(pack, end));
    weekend.ClearCurrentMergePack();
    EXPECT_EQ(SaveUtils::GetString("WEEKEND_CurrentMergePack", "x"), "");
    weekend.ActivityState_ = ActivityState::Closed;
    EXPECT_FALSE(weekend.TryGetCurrentMergePack(pack, end));
}

TEST_F(Weekend, SpecialPacksComeInTurnOneAPurchaseUntilTheLast) {
    Use(EventText(kNeeds, Json::Parse(R"({"special_pack": [{"index": 1, "pay_id": 1}, {"index": 2, "pay_id": 2},
        {"index": 3, "pay_id": 3}, {"index": 4, "pay_id": 4}]})")));
    const auto offered = [&] {
        const WeekendSpecialPack* pack = nullptr;
        DateTimeOffset end;
        return weekend.TryGetCurrentSpecialPack(pack, end) ? pack->pay_id : 0;
    };
    const auto reload = [&] {
        data = {};
        data.LoadData();
    };
    // A player who has spent little sees the first, and each purchase moves on to the next from the next load.
    EXPECT_EQ(offered(), 1);
    ASSERT_TRUE(weekend.ChangeToNextSpecialPackAfterBuy());
    EXPECT_EQ(offered(), 0);
    reload();
    EXPECT_EQ(offered(), 2);
    for (int bought = 0; bought < 3; ++bought) {
        weekend.ChangeToNextSpecialPackAfterBuy();
        reload();
    }
    EXPECT_EQ(offered(), 4); // the last stays on offer
    weekend.ActivityState_ = ActivityState::Closed;
    EXPECT_EQ(offered(), 0);
}

} // namespace

namespace {

// The game's weekend as this finds it, and again as it goes, for the tests that follow in this process, where a game
// left up went on playing the run of a test and its HUD counted the run's energy.
class GamesWeekend {
public:
    GamesWeekend() = default;
    ~GamesWeekend() {
        ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
        weekend.ActivityState_ = m_state;
        weekend.remoteAssetState = m_assets;
        weekend.HasConfig = m_hasConfig;
    }
    GamesWeekend(const GamesWeekend&) = delete;
    GamesWeekend& operator=(const GamesWeekend&) = delete;

private:
    const ActivityState m_state = ActivitySystem_Weekend::Instance().ActivityState_;
    const RemoteAssetState m_assets = ActivitySystem_Weekend::Instance().remoteAssetState;
    const bool m_hasConfig = ActivitySystem_Weekend::Instance().HasConfig;
};

// The event playing in a booted game, at home.
class WeekendInGame : public GameTest {
protected:
    ActivitySystem_Weekend& Playing(const std::string& text) {
        BootToHome();
        ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
        weekend.Config_Weekend = ActivityConfig_Weekend(text);
        weekend.HasConfig = true;
        weekend.Data_Weekend = {};
        weekend.Data_Weekend.LoadData();
        weekend.ActivityState_ = ActivityState::Playing;
        weekend.remoteAssetState = RemoteAssetState::Ready;
        return weekend;
    }

private:
    const GamesWeekend m_weekend;
};

TEST_F(WeekendInGame, ATierIsPaidOnceHoweverOftenItIsClaimedWhileItsGrantRuns) {
    ActivitySystem_Weekend& weekend = Playing(EventText());
    weekend.Data_Weekend.CurrentPoints = 120;
    const int gems = Currencies::Premium();
    // A second tap, and the automatic claim, arrive while the first grant is being paid.
    bool tapped = false;
    facts::OnEarned.Subscribe(this, [&](const facts::Earned&) {
        if (std::exchange(tapped, true))
            return;
        weekend.GiveReward(true, 0);
        weekend.AutoGiveReward();
    });
    weekend.GiveReward(true, 0);
    RunFor(3);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(Currencies::Premium(), gems + 1);
    EXPECT_EQ(SaveUtils::GetString("WEEKEND_FreeCollected"),
              "[true,false,false,false,false,false,false,false,false,false]");
}

// What the tracks and the photos pay is for the home garden: claimed elsewhere, the rewards panel says that it waits
// there, unless it is a currency, which is paid at once, or meant for the level where the player is.
TEST_F(WeekendInGame, RewardsClaimedAwayFromHomeAreSaidToWaitThere) {
    Playing(EventText());
    using Rewards = std::vector<RewardPackItem>;
    const Rewards objects{{"Magic_Coin_3_Root", 2}, {"GardenElf_009_Egg", 1}};
    EXPECT_EQ(ActivitySystem_Weekend::HomeSplit(objects), 0);

    EnterLevel("Level_1_1");
    const std::tuple<Rewards, int> cases[] = {
        {objects, -1},
        {{{"Gems", 5}}, 0},
        {{{"Magic_Coin_3_Root", 2}, {"Gems", 5}}, 0},
        {{{"Magic_Coin_3_Root", 2, "Level_1_1"}}, 0},
        {{}, 0},
    };
    for (const auto& [rewards, split] : cases)
        EXPECT_EQ(ActivitySystem_Weekend::HomeSplit(rewards), split) << RewardPackItem::ListToString(rewards);
}

// A gold pass delivered with no panel to claim from pays the gold rewards of the tiers that the run reached as it
// lands, once: at the next start after a kill while the run goes on, where they waited for more points or a tap, and
// once the run is over, as a purchase begun before the end may be, before its last chance forgets the run.
TEST_F(WeekendInGame, AGoldPassPaysTheTiersThatItsRunReachedAsItIsDelivered) {
    ActivitySystem_Weekend& weekend = Playing(EventText());
    for (const ActivityState state : {ActivityState::Playing, ActivityState::ShowLastReward}) {
        weekend.Data_Weekend.BuyGoldPass = false;
        weekend.Data_Weekend.Save_BuyGoldPass();
        weekend.Data_Weekend.GoldPassCollectedArray.assign(ActivitySystem_Weekend::TotalLevel, false);
        weekend.Data_Weekend.Save_GoldPassCollected();
        weekend.Data_Weekend.CurrentPoints = 300; // into tier 2
        weekend.ActivityState_ = state;
        const int gems = Currencies::Premium();
        Billing::Instance().postProcessPurchase(
            PremiumCurrencyPackDefinition::Register("EventPass", "177", 0, std::vector<BundleItem>{}));
        RunFor(2);
        EXPECT_TRUE(weekend.Data_Weekend.BuyGoldPass) << static_cast<int>(state);
        EXPECT_EQ(Currencies::Premium(), gems + 10 + 20) << static_cast<int>(state);
        weekend.GiveAllPayReward();
        RunFor(2);
        EXPECT_EQ(Currencies::Premium(), gems + 10 + 20) << static_cast<int>(state);
        UISystem::Instance().CloseAllUI(false, false);
        RunFor(0.5);
    }
}

// The last chance sells what its rows show: a tier of a hundred gems pays a hundred, and not one.
TEST_F(WeekendInGame, TheLastChanceSellsEachRewardWithItsCountAndItsClosingEndsTheRun) {
    ActivitySystem_Weekend& weekend = Playing(EventText());
    weekend.Data_Weekend.CurrentPoints = 999; // into tier 4
    weekend.Data_Weekend.BuyGoldPass = true;
    weekend.ActivityState_ = ActivityState::ShowLastReward;
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_Weekend_ShowLast"));
    RunFor(2);
    const auto offer = PremiumCurrencyPackDefinition::Get("weekend_endbuy");
    ASSERT_TRUE(offer);
    std::vector<int> counts;
    for (const GiftReward& gift : offer->Gifts())
        counts.push_back(gift.num);
    EXPECT_THAT(counts, testing::ElementsAre(50, 60, 70, 80, 90, 100, 5, 6, 7, 8, 9, 10));

    UISystem::Instance().HideUI("UIPanel_Weekend_ShowLast");
    RunFor(2);
    EXPECT_NE(weekend.ActivityState_, ActivityState::ShowLastReward);
    EXPECT_EQ(weekend.Data_Weekend.CurrentPoints, 0);
}

// Each claim of the weekend stores its mark with what it pays, in one commit, so that a kill at any frame finds both or
// neither: a mark stored at once and its gems with the next save lost the reward to a kill in between.
TEST_F(WeekendInGame, AClaimIsStoredWithWhatItPays) {
    ActivitySystem_Weekend& weekend = Playing(EventText());
    weekend.Weekend1PhotoCreditRewards = {{0, 0, "Gems", 5}};
    struct Claim {
        const char* what;
        const char* mark;
        int gems;
        std::function<void()> claim;
    };
    const Claim claims[] = {
        {"a tap on a tier", "WEEKEND_FreeCollected", 1, [&] { weekend.GiveReward(true, 0); }},
        {"the tiers claimed by themselves", "WEEKEND_FreeCollected", 2 + 3,
         [&] {
             weekend.Data_Weekend.CurrentPoints = 500; // into tier 3
             weekend.AutoGiveReward();
         }},
        {"a step of the photos' credits", "WEEKEND1_PHOTO_CREDIT_REWARD_Claimed", 5,
         [&] { weekend.TryClaimWeekend1PhotoCreditReward(0); }},
        {"a tap on a step of the tomato task", "TOMATOTASK_Claim", 7,
         [&] {
             UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_TomatoTask"));
             Ref<UIBase> panel;
             ASSERT_TRUE(RunUntil([&] { return bool(panel = UISystem::Instance().TryGetUI("UIPanel_TomatoTask")); }));
             RunFor(1); // until its rewards are laid out
             panel->Object()->FindDescendant("Step1")->FindDescendant("Claim")->GetComponent<engine::Button>()->Click();
         }},
    };
    weekend.Config_TomatoTask =
        ActivityConfig_TomatoTask(R"({"rewards": [{"total": 10, "item": "Gems", "num": 7}]})", "");
    weekend.Data_TomatoTask.points = 10;
    weekend.Data_Weekend.CurrentPoints = 120; // into tier 1
    for (const Claim& c : claims) {
        QzSaveLoad::AutoSaveLevel();
        SaveUtils::StoreHeldWrites();
        Tick(2);
        const int gems = InTheFile(device).number("play_base_premium");
        const std::string mark = InTheFile(device).text(c.mark);
        c.claim();
        bool marked = false;
        for (int frame = 0; frame < 120; ++frame) {
            for (const StoredAfterAKill& stored : {InTheFile(device), OnceThisFrameCommits()}) {
                const bool isMarked = stored.text(c.mark) != mark;
                marked = marked || isMarked;
                EXPECT_EQ(stored.number("play_base_premium"), gems + (isMarked ? c.gems : 0))
                    << c.what << ", frame " << frame;
            }
            Tick();
        }
        EXPECT_TRUE(marked) << c.what;
        UISystem::Instance().CloseAllUI(false, false);
        Tick(2);
    }
}

TEST_F(WeekendInGame, ARefusedEntryIntoTheMapLiftsTheLoadingPage) {
    ActivitySystem_Weekend& weekend =
        Playing(EventText(kNeeds, Json::Parse(R"({"map": "Level_Nowhere", "ui_loading": "UIPanel_CoinInfo"})")));
    weekend.EnterEventLevel(true);
    EXPECT_TRUE(weekend.IsLoadingPageUp());
    RunFor(2);
    EXPECT_FALSE(weekend.IsLoadingPageUp());
    EXPECT_TRUE(Game::InAHomeArea());
    // And the next press is heard.
    weekend.EnterEventLevel(true);
    EXPECT_TRUE(weekend.IsLoadingPageUp());
    RunFor(2);
}

} // namespace

namespace {

// A game booted on the Saturday of the schedule's first weekend run, with the run's tables in the configuration.
class WeekendRun : public GameTest {
protected:
    WeekendRun() { DeviceClock::Set(At("2026-03-07T12:00:00Z")); }

    ActivitySystem_Weekend& Start() {
        BootToHome();
        return Open(true);
    }

    ActivitySystem_Weekend& Open(bool withGoals) {
        // The game's schedule, where an earlier test in this process may have left one of its own.
        EventOpenSystem::Instance().InitEvent();
        DrawnObject::CheatDragonPowerTo(20);
        SaveUtils::SetInt("Level", 5);
        ConfigService::ConfigInfo.Set("sidejob1", Json::Parse(EventText()));
        ConfigService::ConfigInfo.Remove("sidejob_fogkeyid");
        if (withGoals)
            ConfigService::ConfigInfo.Set("sidejob_fogkeyid",
                                          Json::Parse(R"([{"Event": "Sidejob1", "Fog": "Key_A", "TargetPrefab": "Shell",
                                                           "Num": 2}])"));
        ConfigService::ConfigInfo.Set("match3_tomato", Json::Parse(R"({"rewards": [{"total": 10, "item": "Gems",
                                                                                  "num": 1}]})"));
        return Init();
    }

    ActivitySystem_Weekend& Init() {
        ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
        weekend.InitActivity();
        EXPECT_TRUE(RunUntil([&] { return weekend.remoteAssetState != RemoteAssetState::Downloading; }));
        return weekend;
    }

private:
    const GamesWeekend m_weekend;
};

TEST_F(WeekendRun, AFirstStartBeginsTheRunInPreviewWithFullEnergyAndThePreviewOpensThePlay) {
    ActivitySystem_Weekend& weekend = Start();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Preview);
    EXPECT_EQ(weekend.remoteAssetState, RemoteAssetState::Ready);
    EXPECT_EQ(weekend.CurrentEnergy(), 50);
    EXPECT_EQ(WeekendRecord::EventID.Get(), "Sidejob1");
    EXPECT_EQ(WeekendRecord::LevelID.Get(), "Level_Sidejob6");
    EXPECT_EQ(weekend.GetPlayingLevel(), "");
    // Nothing is earned or bought before the preview was seen.
    weekend.AddEnergy(5);
    EXPECT_EQ(weekend.CurrentEnergy(), 50);
    weekend.ShowPreviewFinish();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Playing);
    EXPECT_EQ(weekend.GetPlayingLevel(), "Level_Sidejob6");

    // A restart finds the run as it was left.
    weekend.CostEnergy();
    Init();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Playing);
    EXPECT_EQ(weekend.CurrentEnergy(), 49);
}

TEST_F(WeekendRun, ProgressOfAnEarlierRunOwesItsLastChanceAndThenStartsAfresh) {
    ActivitySystem_Weekend& weekend = Start();
    weekend.ShowPreviewFinish();
    weekend.Data_Weekend.CurrentPoints = 300;
    weekend.Data_Weekend.Save_CurrentPoints();
    // The same event id, but a run that started a week before.
    WeekendRecord::StartDate.Set(At("2026-02-28T00:00:00Z").UtcTicks());
    Init();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::ShowLastReward);
    EXPECT_TRUE(weekend.NeedShowLastEndBuy());
    weekend.ShowLastRewardFinish();
    EXPECT_TRUE(RunUntil([&] { return weekend.remoteAssetState != RemoteAssetState::Downloading; }));
    EXPECT_EQ(weekend.ActivityState_, ActivityState::Preview);
    EXPECT_EQ(weekend.Data_Weekend.CurrentPoints, 0);
}

TEST_F(WeekendRun, AClosedPlayerOrAMissingTableKeepsTheEventShut) {
    BootToHome();
    DrawnObject::CheatDragonPowerTo(20);
    SaveUtils::SetInt("Level", 4);
    ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
    weekend.ActivityState_ = ActivityState::None;
    SaveUtils::DeleteKey("WEEKEND_eventID");
    weekend.InitActivity();
    EXPECT_EQ(weekend.ActivityState_, ActivityState::None);
    EXPECT_FALSE(SaveUtils::HasKey("WEEKEND_eventID"));

    // Where an earlier test in this process fetched the event's assets, they are to fetch again.
    weekend.remoteAssetState = RemoteAssetState::None;
    ActivitySystem_Weekend& shut = Open(false);
    EXPECT_EQ(shut.ActivityState_, ActivityState::Closed);
    EXPECT_NE(shut.remoteAssetState, RemoteAssetState::Ready);
}

} // namespace

namespace {

// A gold pass delivered at a start before the weekend has read its run, as a purchase killed before its delivery may
// be: the run, once read, pays the gold rewards of the tiers that it reached, whether it goes on or is over, and
// whether or not its last chance is still to come; a later start pays nothing more.
TEST_F(WeekendRun, AGoldPassDeliveredBeforeItsRunIsReadPaysTheTiersReachedOnceItIs) {
    struct Case {
        const char* what;
        int points;
        bool over;
        int paid; // gems
    };
    const Case cases[] = {
        {"the run goes on", 300, false, 10 + 20},
        {"the run is over", 300, true, 10 + 20},
        {"the run is over, every tier reached", 4000, true, 550},
    };
    ActivitySystem_Weekend& weekend = Start();
    for (const Case& c : cases) {
        WeekendRecord::EventID.Delete();
        Init();
        weekend.ShowPreviewFinish();
        weekend.Data_Weekend.CurrentPoints = c.points;
        weekend.Data_Weekend.Save_CurrentPoints();
        if (c.over) // the same event id, but a run that started a week before
            WeekendRecord::StartDate.Set(At("2026-02-28T00:00:00Z").UtcTicks());
        // A new start, whose store delivers the pass before the weekend has read its run.
        weekend.Data_Weekend = {};
        const int gems = Currencies::Premium();
        Billing::Instance().postProcessPurchase(
            PremiumCurrencyPackDefinition::Register("EventPass", "177", 0, std::vector<BundleItem>{}));
        RunFor(1);
        Init();
        EXPECT_EQ(Currencies::Premium(), gems + c.paid) << c.what;
        if (!c.over) {
            EXPECT_TRUE(weekend.Data_Weekend.BuyGoldPass) << c.what;
            EXPECT_EQ(WeekendRecord::GoldPassCollected.Get(),
                      "[true,true,false,false,false,false,false,false,false,false]")
                << c.what;
        }
        Init();
        EXPECT_EQ(Currencies::Premium(), gems + c.paid) << c.what;
        UISystem::Instance().CloseAllUI(false, false);
        RunFor(0.5);
    }
}

} // namespace

namespace {

// Energy that waits at home, as what the photos' steps pay does, is granted as the home loads at a start, before the
// weekend has read its run: it is the run's once it is, where it was dropped though the run went on; a run that is over
// starts the next afresh without it.
TEST_F(WeekendRun, EnergyGrantedBeforeItsRunIsReadIsTheRunsOnceItIs) {
    ActivitySystem_Weekend& weekend = Start();
    for (const bool over : {false, true}) {
        WeekendRecord::EventID.Delete();
        Init();
        weekend.ShowPreviewFinish();
        weekend.CostEnergy();
        if (over) // the same event id, but a run that started a week before
            WeekendRecord::StartDate.Set(At("2026-02-28T00:00:00Z").UtcTicks());
        // As at a start before the events have begun: the run unread, and the event not live, so that the heads-up
        // display's energy, which counts on a live run's every second, neither shows nor saves the blank run.
        weekend.Data_Weekend = {};
        weekend.remoteAssetState = RemoteAssetState::None;
        RewardPackSystem::Instance().GiveReward({{"EventEnergy", 60}}, false);
        RunFor(1);
        Init();
        if (over)
            weekend.ShowLastRewardFinish();
        EXPECT_EQ(weekend.CurrentEnergy(), over ? 50 : 49 + 60) << over;
    }
}

} // namespace
