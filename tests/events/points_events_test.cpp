// The points events: tiers and their rewards, the win streak, the packs, and a run from its start to its end.

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/json.h"
#include "events/event_open_system.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"
#include "events/points/panels/gold_pass_panels.h"
#include "events/points/panels/points_event_panels.h"
#include "garden/objects/drawn_object.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_type_id.h"
#include "support/game_test.h"
#include "support/platform_test.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using testing::ElementsAre;

namespace {

// Ten tiers of the given needs; tier i pays i+1 coins free and i+1 gems with the pass.
Json EventJson(std::vector<int> needs, std::string_view tierKey = "total") {
    Json tiers = Json::Array();
    for (std::size_t i = 0; i < needs.size(); ++i)
        tiers.Add(Json::Object({{tierKey, std::to_string(needs[i])},
                                {"free_item", "Coin"},
                                {"free_num", std::to_string(i + 1)},
                                {"item", "Gems"},
                                {"num", std::to_string(i + 1)}}));
    return Json::Object({{"id", "test"}, {"name", "Event/GrapeHarvest/Name"}, {"active", "true"}, {"rewards", tiers}});
}

const std::vector<int> kNeeds{20, 50, 90, 140, 200, 270, 350, 440, 540, 650};

std::string Names(const std::vector<Shared<RewardItem>>& rewards) {
    std::string names;
    for (const auto& reward : rewards)
        names += fmt::format("{}{}x{}", names.empty() ? "" : " ", reward->PrefabName(), reward->Num());
    return names;
}

// The harvest and the treasure hunt are the game's own, which an earlier test in this process may have left with
// points, a pass and rewards taken.
class PointsModel : public PlatformTest {
protected:
    PointsModel() {
        ActivitySystem_GrapeHarvest::Instance().ResetData();
        ActivitySystem_FindTreasure::Instance().ResetData();
    }
};

TEST_F(PointsModel, ReadsTheTiersInOrderOfTheirNeedsAndOnlyTheExactTextTrueAsActive) {
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    Json json = EventJson({90, 20, 50});
    json.Set("active", "True");
    harvest.ParseActivity_EventJson(&json);
    ASSERT_TRUE(harvest.ActivityConfig.Rewards);
    std::vector<int> needs;
    for (const PointsReward& tier : *harvest.ActivityConfig.Rewards)
        needs.push_back(tier.needCount);
    EXPECT_THAT(needs, ElementsAre(20, 50, 90));
    EXPECT_FALSE(harvest.ActivityConfig.Active);

    const Json noTiers = Json::Object({{"id", "bare"}});
    harvest.ParseActivity_EventJson(&noTiers);
    EXPECT_FALSE(harvest.ActivityConfig.Rewards);
    int tier = 0, inside = 0, span = 0;
    EXPECT_FALSE(harvest.GetCurrentProgress(tier, inside, span));
}

TEST_F(PointsModel, PointsAtATiersNeedReachItAndStartTheNext) {
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    const Json json = EventJson(kNeeds);
    harvest.ParseActivity_EventJson(&json);
    struct Case {
        int points, tier, inside, span;
        float slider;
    };
    const Case cases[] = {
        {0, 0, 0, 20, 0},       {19, 0, 19, 20, 0.095f},       {20, 1, 0, 30, 0.1f},
        {35, 1, 15, 30, 0.15f}, {649, 9, 109, 110, 0.999091f}, {650, 10, 110, 110, 1},
        {900, 10, 360, 110, 1},
    };
    for (const Case& each : cases) {
        harvest.CurrentPoints = each.points;
        int tier = -1, inside = -1, span = -1;
        ASSERT_TRUE(harvest.GetCurrentProgress(tier, inside, span));
        EXPECT_EQ(std::tuple(tier, inside, span), std::tuple(each.tier, each.inside, each.span)) << each.points;
        EXPECT_EQ(harvest.CurrentLevel, each.tier);
        EXPECT_NEAR(harvest.CalculateSliderProgress(), each.slider, 1e-5) << each.points;
    }
    // Nine tiers still work, but fill no slider.
    const Json nine = EventJson({20, 50, 90, 140, 200, 270, 350, 440, 540});
    harvest.ParseActivity_EventJson(&nine);
    harvest.CurrentPoints = 100;
    EXPECT_EQ(harvest.CalculateSliderProgress(), 0);
    EXPECT_TRUE(harvest.IsFreeCanCollect(2));
}

TEST_F(PointsModel, ARewardCanBeTakenOnceItsTierIsReachedAndTheGoldOneOnlyWithThePass) {
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    const Json json = EventJson(kNeeds);
    harvest.ParseActivity_EventJson(&json);
    harvest.CurrentPoints = 50;
    EXPECT_TRUE(harvest.IsFreeCanCollect(0));
    EXPECT_TRUE(harvest.IsFreeCanCollect(1));
    EXPECT_FALSE(harvest.IsFreeCanCollect(2));
    EXPECT_FALSE(harvest.IsGoldPassCanCollect(0));
    harvest.BuyGoldPass = true;
    EXPECT_TRUE(harvest.IsGoldPassCanCollect(1));
    // Delivered, the pass is saved and takes the gold rewards of the tiers reached at once.
    harvest.BuyGoldPass = false;
    harvest.BuyGoldPassCallBack();
    EXPECT_TRUE(SaveUtils::GetBool("GH_BuyGoldPass"));
    EXPECT_TRUE(harvest.GoldPassCollectedArray[1]);
    EXPECT_FALSE(harvest.IsGoldPassCanCollect(1));
    EXPECT_FALSE(harvest.GoldPassCollectedArray[2]);
    harvest.FreeCollectedArray[0] = true;
    EXPECT_FALSE(harvest.IsFreeCanCollect(0));
    EXPECT_FALSE(harvest.IsFreeCanCollect(-1));
    EXPECT_FALSE(harvest.IsFreeCanCollect(10));
}

// Each event's keys are the ones that earlier builds wrote: its beginning before the same names.
TEST_F(PointsModel, ASaveOfAnEarlierBuildReadsTheSameUnderEachEventsKeys) {
    struct Case {
        std::string prefix;
        PointsActivity& event;
    };
    for (const Case& c :
         {Case{"GH_", ActivitySystem_GrapeHarvest::Instance()}, Case{"FT_", ActivitySystem_FindTreasure::Instance()},
          Case{"MA_", ActivitySystem_Mushroom::Instance()}}) {
        SCOPED_TRACE(c.prefix);
        const std::string p = c.prefix;
        SaveUtils::SetBool(p + "Preview", true);
        SaveUtils::SetLong(p + "StartDate", 639086112000000000);
        SaveUtils::SetLong(p + "EndDate", 639088704000000000);
        SaveUtils::SetBool(p + "BuyGoldPass", true);
        SaveUtils::SetInt(p + "Points", 123);
        SaveUtils::SetString(p + "FreeCollected", "[true,false,false,false,false,false,false,false,false,true]");
        SaveUtils::SetString(p + "GoldPassCollected", "[false,true,false,false,false,false,false,false,false,false]");
        SaveUtils::SetString(p + "eventID", "old_run");
        SaveUtils::SetBool(p + "HasFirstOpen", true);
        SaveUtils::SetBool(p + "ExtraPack1", true);
        SaveUtils::SetBool(p + "ExtraPack1_AutoShow", true);
        SaveUtils::SetString(p + "ExtraPack1_BuyTime", "639086976000000000");

        PointsActivity& event = c.event;
        event.LoadData();
        event.LoadExtraPack1();
        EXPECT_TRUE(event.hasPreview);
        EXPECT_EQ(event.startDate.UtcTicks(), 639086112000000000);
        EXPECT_EQ(event.endDate.UtcTicks(), 639088704000000000);
        EXPECT_TRUE(event.BuyGoldPass);
        EXPECT_EQ(event.CurrentPoints, 123);
        EXPECT_TRUE(event.FreeCollectedArray[0] && event.FreeCollectedArray[9] && !event.FreeCollectedArray[1]);
        EXPECT_TRUE(event.GoldPassCollectedArray[1] && !event.GoldPassCollectedArray[0]);
        EXPECT_EQ(event.currentEventNameID, "old_run");
        EXPECT_TRUE(event.Record().helpSeen.Get());
        EXPECT_TRUE(event.hasBuy_ExtraPack1);
        EXPECT_TRUE(event.hasAutoShow_ExtraPack1);
        EXPECT_EQ(event.buyTime_ExtraPack1.UtcTicks(), 639086976000000000);
    }
    // The events of three packs keep the later two and the last bought beside them.
    for (const std::string p : {"GH_", "MA_"}) {
        SaveUtils::SetBool(p + "ExtraPack3", true);
        SaveUtils::SetBool(p + "ExtraPack2_AutoShow", true);
        SaveUtils::SetInt(p + "ExtraPack_LastBuyIndex", 3);
    }
    for (PointsActivity* event : std::initializer_list<PointsActivity*>{&ActivitySystem_GrapeHarvest::Instance(),
                                                                        &ActivitySystem_Mushroom::Instance()}) {
        event->LoadExtraPack1();
        event->LoadExtraPack2();
        event->LoadExtraPack3();
        EXPECT_TRUE(event->hasBuy_ExtraPack3);
        EXPECT_FALSE(event->hasBuy_ExtraPack2);
        EXPECT_TRUE(event->hasAutoShow_ExtraPack2);
        EXPECT_EQ(event->lastBuyPackIndex, 3);
        event->ResetExtraPack1();
        EXPECT_FALSE(SaveUtils::HasKey(event->Record().lastPackBought->Name()));
    }
    EXPECT_FALSE(ActivitySystem_FindTreasure::Instance().Record().lastPackBought);
}

TEST_F(PointsModel, TheStreakPaysMoreForLongerRunsUpToEightWins) {
    std::vector<int> points;
    for (int streak : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12})
        points.push_back(ActivitySystem_GrapeHarvest::Instance().PointsForStreak(streak));
    EXPECT_THAT(points, ElementsAre(0, 10, 20, 20, 30, 30, 40, 40, 50, 50));
}

TEST_F(PointsModel, TheLastChanceOffersWhatIsLeftOfTheRun) {
    const Json json = EventJson({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});

    // The harvest lists every gold and free reward not taken, reached or not.
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    harvest.ParseActivity_EventJson(&json);
    harvest.ActivityState_ = ActivityState::ShowLastReward;
    harvest.CurrentPoints = 95;
    harvest.FreeCollectedArray.assign(10, true);
    harvest.FreeCollectedArray[9] = false;
    harvest.GoldPassCollectedArray.assign(10, true);
    harvest.GoldPassCollectedArray[8] = false;
    std::vector<Shared<RewardItem>> rewards;
    bool finished = true;
    EXPECT_TRUE(harvest.TryGetLastBuyItems(rewards, finished));
    EXPECT_FALSE(finished);
    EXPECT_EQ(Names(rewards), "Gemsx9 Coinx10");
    EXPECT_EQ(rewards.front()->source, "secret");

    // Every tier reached with the pass: nothing to offer.
    harvest.CurrentPoints = 100;
    harvest.BuyGoldPass = true;
    EXPECT_FALSE(harvest.TryGetLastBuyItems(rewards, finished));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(harvest.NeedShowLastEndBuy());

    // The treasure hunt lists only the tiers never reached, and their gold rewards only with the pass.
    ActivitySystem_FindTreasure& treasure = ActivitySystem_FindTreasure::Instance();
    const Json points = EventJson({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, "point");
    treasure.ParseActivity_EventJson(&points);
    treasure.ActivityState_ = ActivityState::ShowLastReward;
    treasure.CurrentPoints = 85;
    EXPECT_TRUE(treasure.TryGetLastBuyItems(rewards, finished));
    EXPECT_EQ(Names(rewards), "Coinx9 Coinx10");
    treasure.BuyGoldPass = true;
    EXPECT_TRUE(treasure.TryGetLastBuyItems(rewards, finished));
    EXPECT_EQ(Names(rewards), "Gemsx9 Gemsx10 Coinx9 Coinx10");
    treasure.CurrentPoints = 100;
    EXPECT_FALSE(treasure.TryGetLastBuyItems(rewards, finished));
}

TEST_F(PointsModel, ATreasureJsonWithAnUnknownMissionIsAnErrorAndKeepsTheOldConfiguration) {
    ActivitySystem_FindTreasure& treasure = ActivitySystem_FindTreasure::Instance();
    Json json = EventJson(kNeeds, "point");
    json.Set("mission", "Merge5");
    json.Set("target", "ANY");
    json.Set("add_point_merge5", "4");
    treasure.ParseActivity_EventJson(&json);
    EXPECT_EQ(treasure.ActivityConfig.MissionType, GameActionTypeID::Merge5);
    EXPECT_EQ(treasure.ActivityConfig.add_point_merge5, 4);
    EXPECT_EQ(treasure.ActivityConfig.Rewards->front().needCount, 20);

    json.Set("mission", "Dance");
    treasure.ParseActivity_EventJson(&json);
    EXPECT_EQ(treasure.ActivityState_, ActivityState::Error);
    EXPECT_EQ(treasure.ActivityConfig.MissionType, GameActionTypeID::Merge5);
}

TEST_F(PointsModel, TheMushroomsOfAWonLevelAreOneToThreeDifferentSmallOnes) {
    ActivitySystem_Mushroom& mushrooms = ActivitySystem_Mushroom::Instance();
    std::set<std::size_t> counts;
    for (int draw = 0; draw < 60; ++draw) {
        const std::vector<RewardPackItem> rewards = mushrooms.GetRandomReward();
        std::set<std::string> names;
        for (const RewardPackItem& reward : rewards) {
            EXPECT_THAT(reward.Name, testing::AnyOf("CrazyMush_1", "CrazyMush_2", "CrazyMush_3"));
            EXPECT_EQ(reward.Num, 1);
            names.insert(reward.Name);
        }
        EXPECT_EQ(names.size(), rewards.size());
        counts.insert(rewards.size());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
}

// --- In the running game ---

class PointsEvent : public GameTest {
protected:
    PointsEvent() { DeviceClock::Set(DateTimeOffset::Parse("2026-03-10T12:00:00Z")); }

    // Lets days pass in one frame, for the device and the server.
    static void Leap(double days) {
        DeviceClock::Advance(engine::TimeSpan::FromDays(days));
        engine::World::Tick(days * 24 * 3600);
    }

    // At home with the events unlocked, on the game's schedule as it stands today, where an earlier test in this
    // process may have left a schedule of its own, days later.
    void BootToHomeOnTodaysSchedule() {
        BootToHome();
        DrawnObject::CheatDragonPowerTo(20);
        EventOpenSystem::Instance().InitEvent();
    }

    // The harvest of the week of 9 March, running from Monday to Thursday, its intro seen.
    ActivitySystem_GrapeHarvest& Harvest() {
        BootToHomeOnTodaysSchedule();
        // The harvest as a start finds it, where an earlier test in this process may have left it with a
        // configuration.
        ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
        harvest.HasActivityConfig = false;
        harvest.ActivityConfig = {};
        harvest.ActivityState_ = ActivityState::None;
        harvest.InitSystem();
        EXPECT_TRUE(RunUntil([&] { return harvest.ActivityState_ != ActivityState::Downloading; }));
        // Its intro is still to be seen, unless the home, which opens it by itself while its start is read, has shown
        // it meanwhile: how many frames the reading takes depends on the machine.
        EXPECT_THAT(harvest.ActivityState_, testing::AnyOf(ActivityState::Preview, ActivityState::Playing));
        harvest.ShowPreviewFinish();
        EXPECT_EQ(harvest.ActivityState_, ActivityState::Playing);
        return harvest;
    }
};

TEST_F(PointsEvent, WinsInARowEarnTheHarvestsPointsAndALossStartsTheStreakAgain) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    EXPECT_EQ(harvest.currentEventNameID.substr(0, 6), "grape_");
    harvest.RecordMatch3ContinueWin();
    harvest.RecordMatch3ContinueWin();
    EXPECT_EQ(harvest.CurrentPoints, 30);
    EXPECT_EQ(harvest.CurrentLevel, 1);
    EXPECT_TRUE(harvest.HasAddContinueWinCount_UsedForEnterUI);
    harvest.ResetMatch3ContinueWin();
    harvest.RecordMatch3ContinueWin();
    EXPECT_EQ(harvest.CurrentPoints, 40);
    EXPECT_EQ(SaveUtils::GetInt("GH_ContinueWinTimes"), 1);
    EXPECT_EQ(SaveUtils::GetInt("GH_Points"), 40);
}

TEST_F(PointsEvent, TheHarvestHearsOfMatch3LevelsWonAndLostOnlyWhileItRuns) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    match3::LevelController::RecordContinueWin();
    match3::LevelController::RecordContinueWin();
    EXPECT_EQ(harvest.ContinueWinCount, 2);
    match3::LevelController::RecordContinueWinFail();
    EXPECT_EQ(harvest.ContinueWinCount, 0);
    harvest.ActivityState_ = ActivityState::Closed;
    match3::LevelController::RecordContinueWin();
    EXPECT_EQ(harvest.ContinueWinCount, 0);
}

TEST_F(PointsEvent, ATierIsPaidOnceHoweverOftenItsRewardIsClaimed) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    harvest.CurrentPoints = 25;
    const int coins = Currencies::Emblems();
    harvest.GiveReward(true, 0);
    harvest.GiveReward(true, 0);
    RunFor(2);
    EXPECT_EQ(Currencies::Emblems(), coins + 50);
    EXPECT_TRUE(harvest.FreeCollectedArray[0]);
    EXPECT_EQ(SaveUtils::GetString("GH_FreeCollected"), "[true,false,false,false,false,false,false,false,false,false]");
}

TEST_F(PointsEvent, TheRunsEndOffersWhatIsLeftAndClosingThatStartsAfresh) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    harvest.CurrentPoints = 60;
    harvest.Save_CurrentPoints();
    const std::string run = harvest.currentEventNameID;
    Leap(2);
    EventOpenSystem::Instance().RefreshOpenEvent();
    harvest.InitSystem();
    EXPECT_EQ(harvest.ActivityState_, ActivityState::ShowLastReward);
    EXPECT_TRUE(harvest.NeedShowLastEndBuy());

    harvest.ShowLastRewardFinish();
    EXPECT_NE(harvest.ActivityState_, ActivityState::ShowLastReward);
    EXPECT_EQ(harvest.CurrentPoints, 0);
    EXPECT_EQ(SaveUtils::GetString("GH_eventID"), harvest.currentEventNameID);
    EXPECT_NE(harvest.currentEventNameID, run);
}

// Each event's panel addresses are classes of that event's own, on one shared layout.
TEST_F(PointsEvent, EveryEventsHelpIntroAndLastChanceAreItsOwn) {
    BootToHome();
    const auto is = [this]<class Panel>(const std::string& name, Panel*) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(name));
        RunFor(1);
        const bool found = static_cast<bool>(UISystem::Instance().TryGetUI<Panel>(name));
        if (const auto shown = UISystem::Instance().TryGetUI<UIPanelBase>(name))
            UISystem::Instance().HideUI(shown);
        RunFor(1);
        return found;
    };
    EXPECT_TRUE(is("UIPanel_GrapeHarvest_Help", static_cast<UIPanel_GrapeHarvest_Help*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_MergeRush_Help", static_cast<UIPanel_MergeRush_Help*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_Mushroom_Help", static_cast<UIPanel_Mushroom_Help*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_GrapeHarvest_Preview", static_cast<UIPanel_GrapeHarvest_Preview*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_MergeRush_Preview", static_cast<UIPanel_MergeRush_Preview*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_Mushroom_Preview", static_cast<UIPanel_Mushroom_Preview*>(nullptr)));
    EXPECT_TRUE(is("UIPanel_MergeRush", static_cast<UIPanel_MergeRush*>(nullptr)));
    EXPECT_FALSE(is("UIPanel_Mushroom_Help", static_cast<UIPanel_GrapeHarvest_Help*>(nullptr)));
}

// The intro and the track, left open as the run ends, show an empty count-down rather than a zero or the next run's.
TEST_F(PointsEvent, ACountDownLeftOpenAsItsRunEndsSaysNothing) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    const auto countDown = [](const std::string& panelName) {
        const auto panel = UISystem::Instance().TryGetUI<UIPanelBase>(panelName);
        if (!panel)
            return std::string("no panel");
        const Ref<SceneObject> box = panel->Object()->FindDescendant("Countdown");
        const Ref<SceneObject> label = box ? box->Find("Label") : nullptr;
        return label ? label->GetComponent<engine::Text>()->GetText() : std::string("no label");
    };
    for (const char* name : {"UIPanel_GrapeHarvest", "UIPanel_GrapeHarvest_Preview"})
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(name));
    RunFor(2);
    EXPECT_THAT(countDown("UIPanel_GrapeHarvest"), testing::HasSubstr("1d"));
    EXPECT_THAT(countDown("UIPanel_GrapeHarvest_Preview"), testing::HasSubstr("1d"));

    Leap(2);
    RunFor(2);
    EXPECT_EQ(countDown("UIPanel_GrapeHarvest"), "");
    EXPECT_EQ(countDown("UIPanel_GrapeHarvest_Preview"), "");

    EventOpenSystem::Instance().RefreshOpenEvent();
    harvest.InitSystem();
    RunFor(2);
    EXPECT_EQ(countDown("UIPanel_GrapeHarvest"), "");
    EXPECT_EQ(countDown("UIPanel_GrapeHarvest_Preview"), "");
}

// The mushroom festival warms up on the Monday of the third week of March and starts on the Tuesday; the schedule says
// nothing at the start, and the HUD's tick opens it all the same.
TEST_F(PointsEvent, ARunThatWarmedUpAtHomeOpensAsItStarts) {
    DeviceClock::Set(DateTimeOffset::Parse("2026-03-16T06:00:00Z"));
    BootToHomeOnTodaysSchedule();
    ActivitySystem_Mushroom& mushrooms = ActivitySystem_Mushroom::Instance();
    mushrooms.InitSystem();
    EXPECT_TRUE(RunUntil([&] { return mushrooms.ActivityState_ != ActivityState::Downloading; }));
    RunFor(5); // the HUD's start of every event is over
    EXPECT_EQ(mushrooms.ActivityState_, ActivityState::Closed);
    EXPECT_EQ(mushrooms.currentEventNameID, "mushroom_1");
    EXPECT_FALSE(mushrooms.HasRunStartedSince());

    // The HUD's tick, once a second, may come in the frame of the leap or in one of the next: the frame in which it
    // opens the run finds its intro still to be seen, which the home may show a few frames later.
    Leap(1);
    EXPECT_TRUE(RunUntil([&] { return mushrooms.ActivityState_ != ActivityState::Closed; }, 2));
    EXPECT_EQ(mushrooms.ActivityState_, ActivityState::Preview);
    EXPECT_FALSE(mushrooms.HasRunStartedSince());
}

TEST_F(PointsEvent, TheHarvestsPacksFollowOneAnotherOverItsFirstFourDays) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    const DateTimeOffset start = harvest.startDate;
    const auto offered = [&] {
        std::string shown;
        for (int pack = 1; pack <= 3; ++pack) {
            if (DateTimeOffset end; harvest.CanShowExtraPack(pack, end))
                shown += fmt::format("{}:{} ", pack, (end - start).TotalDays());
        }
        return shown;
    };
    // A day and a half in.
    EXPECT_EQ(offered(), "1:2 ");
    harvest.SaveExtraPack_Buy(1);
    EXPECT_EQ(offered(), "2:3 ");
    Leap(1);
    EXPECT_EQ(offered(), "2:3 ");
    Leap(1);
    EXPECT_EQ(offered(), "3:4 ");
    harvest.SaveExtraPack_Buy(2);
    harvest.SaveExtraPack_Buy(3);
    // All bought: the one after the last bought, until the run ends.
    EXPECT_EQ(offered(), "1:3 ");
    harvest.SaveExtraPack_Buy(1);
    EXPECT_EQ(offered(), "2:3 ");
    EXPECT_EQ(SaveUtils::GetInt("GH_ExtraPack_LastBuyIndex"), 1);

    harvest.ActivityState_ = ActivityState::Preview;
    EXPECT_EQ(offered(), "");
}

} // namespace

namespace {

using GoldPassPanels = GameTest;

TEST_F(GoldPassPanels, TheStreakWarningLightsAMarkerForEachStepOfTheHarvestStreak) {
    BootToHome();
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    const Ref<SceneObject> markers = Instantiate("events/streak_markers");
    markers->SetActive(false);
    const Ref<UI_GrapeHarvest_FailTip> tip = markers->AddComponent<UI_GrapeHarvest_FailTip>();
    for (int step = 1; step <= 4; ++step)
        tip->propsGO.push_back(markers->Find(fmt::format("Step{}", step)));
    const auto lit = [&](ActivityState state, int streak) {
        harvest.ActivityState_ = state;
        harvest.ContinueWinCount = streak;
        markers->SetActive(true);
        int count = 0;
        for (const Ref<SceneObject>& marker : tip->propsGO)
            count += marker->IsActive() ? 1 : 0;
        markers->SetActive(false);
        return count;
    };
    EXPECT_EQ(lit(ActivityState::Playing, 1), 0);
    EXPECT_EQ(lit(ActivityState::Playing, 2), 1);
    EXPECT_EQ(lit(ActivityState::Playing, 4), 2);
    EXPECT_EQ(lit(ActivityState::Playing, 6), 3);
    EXPECT_EQ(lit(ActivityState::Playing, 9), 4);
    EXPECT_EQ(lit(ActivityState::Preview, 9), 0);
}

TEST_F(GoldPassPanels, AConfirmationShowsWhatItsFirstFlagChoosesAndCallsOneCallbackATap) {
    BootToHome();
    std::vector<std::string> heard;
    const auto data = MakeShared<UIPanelData_BuyFindTreasureGoldPass>(
        "Title", "Body", true, false, true, "$3.99", [&] { heard.push_back("buy"); }, [&] { heard.push_back("quit"); });
    UISystem::Instance().ShowUI(data);
    ASSERT_TRUE(RunUntil([] {
        return static_cast<bool>(
            UISystem::Instance().TryGetUI<UIPanel_BuyFindTreasureGoldPass>("UIPanel_BuyFindTreasureGoldPass"));
    }));
    RunFor(1);
    const auto panel =
        UISystem::Instance().TryGetUI<UIPanel_BuyFindTreasureGoldPass>("UIPanel_BuyFindTreasureGoldPass");
    const Ref<SceneObject> body = panel->Object()->Find("Main/Body");
    EXPECT_TRUE(body->Find("Pass")->IsActive());
    EXPECT_FALSE(body->Find("Mission")->IsActive());
    EXPECT_TRUE(body->Find("Blue")->IsActive());
    EXPECT_FALSE(body->Find("Green")->IsActive());
    EXPECT_EQ(body->Find("Blue/Label")->GetComponent<engine::Text>()->GetText(), "$3.99");
    panel->ClickBuyBtn();
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("buy"));
}

} // namespace

// A gold pass paid for before the run's end and delivered after it, as at the next start after a kill, pays the gold
// rewards of the tiers that the run reached before its last chance forgets the run.
TEST_F(PointsEvent, AGoldPassDeliveredOnceTheRunIsOverPaysTheTiersThatItReached) {
    ActivitySystem_GrapeHarvest& harvest = Harvest();
    harvest.CurrentPoints = 60;
    harvest.Save_CurrentPoints();
    Leap(2);
    EventOpenSystem::Instance().RefreshOpenEvent();
    harvest.InitSystem();
    ASSERT_EQ(harvest.ActivityState_, ActivityState::ShowLastReward);
    const int reached = harvest.CurrentLevel;
    ASSERT_GT(reached, 0);
    const auto pass = PremiumCurrencyPackDefinition::Register("grapeharvest", "181", 0, std::vector<BundleItem>{});
    Billing::Instance().postProcessPurchase(pass);
    RunFor(2);
    for (int tier = 0; tier < harvest.TotalLevel; ++tier) {
        EXPECT_EQ(harvest.GoldPassCollectedArray.at(static_cast<std::size_t>(tier)), tier < reached) << tier;
        EXPECT_FALSE(harvest.IsGoldPassCanCollect(tier)) << tier;
    }
}

// A gold pass delivered at a start before the event has read its run, as a purchase killed before its delivery may
// be: the run, once read, pays the gold rewards of the tiers that it reached, whether it goes on or is over.
class PointsPassBeforeItsRun : public PointsEvent {
protected:
    void DeliverBeforeTheRunIsRead(bool over) {
        ActivitySystem_GrapeHarvest& harvest = Harvest();
        harvest.CurrentPoints = 60;
        harvest.Save_CurrentPoints();
        int reached = 0, into = 0, size = 0;
        harvest.GetCurrentProgress(reached, into, size);
        ASSERT_GT(reached, 0);
        if (over) {
            Leap(2);
            EventOpenSystem::Instance().RefreshOpenEvent();
        }
        // A new start, whose store delivers the pass before the event has read its run.
        harvest.HasActivityConfig = false;
        harvest.ActivityConfig = {};
        harvest.ActivityState_ = ActivityState::None;
        harvest.BuyGoldPass = false;
        harvest.GoldPassCollectedArray.clear();
        Billing::Instance().postProcessPurchase(
            PremiumCurrencyPackDefinition::Register("grapeharvest", "181", 0, std::vector<BundleItem>{}));
        RunFor(1);
        harvest.InitSystem();
        RunFor(1);
        ASSERT_EQ(harvest.ActivityState_, over ? ActivityState::ShowLastReward : ActivityState::Playing);
        for (int tier = 0; tier < harvest.TotalLevel; ++tier)
            EXPECT_EQ(harvest.GoldPassCollectedArray.at(static_cast<std::size_t>(tier)), tier < reached) << tier;
    }
};

TEST_F(PointsPassBeforeItsRun, WhileTheRunGoesOn) {
    DeliverBeforeTheRunIsRead(false);
}

TEST_F(PointsPassBeforeItsRun, OnceTheRunIsOver) {
    DeliverBeforeTheRunIsRead(true);
}
