/*
 * Plays through the HUD in a running garden and checks what it shows, what it pays out and what it
 * leaves behind when a level is entered in the middle of something. The tests act through shared
 * managers and static fields of Game, which outlive a single step, so amounts are compared with
 * what was read beforehand. A request often starts work that ends some frames later; Tick, RunFor
 * and RunUntil let those frames pass. The two tests of registered rows need no game and read the
 * registries alone.
 */
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/meadow_test.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/firebase/firebase_system.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_widgets.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/keep_clear_of_hud.h"
#include "ui/hud/level_ready_rows.h"
#include "ui/hud/merge_help_panel_system.h"
#include "ui/hud/panels/level_panels.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/x_utils.h"

namespace {

using Hud = MeadowTest;

TEST_F(Hud, AnAutomaticMergeLeavesTheChainSettingAndTheHudAsTheyWere) {
    // No two bushes stand on neighbouring cells, so none touch before the merge brings them
    // together.
    Place("Bush_1", {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}});
    MergeHelpPanelSystem& help = MergeHelpPanelSystem::Instance();
    help.RefreshMergeDic();
    EXPECT_TRUE(help.isHaveMerge5To2());

    // Both are set by hand first, so that a merge which switches chain reactions on and leaves
    // them on, or ends without lifting the block, shows in the last two checks.
    Game::CampAllowChainReactions = false;
    hud::MainPanel()->SetBlockObj(true);
    help.StartAutoMerge(false);
    ASSERT_TRUE(RunUntil([&] { return !help.IsAutoMerging; }));
    // The flag may drop before the last results have come to rest, so the count waits two seconds
    // more.
    RunFor(2);

    // Seven bushes went in. One left and two of the next kind mean that six were used, three for
    // each new one, although a merge of five into two was on offer.
    EXPECT_EQ(Count("Bush_1"), 1);
    EXPECT_EQ(Count("Bush_2"), 2);
    EXPECT_FALSE(Game::CampAllowChainReactions);
    EXPECT_FALSE(hud::MainPanel()->BlockObj->IsActive());
}

TEST_F(Hud, LeavingDuringAnAutomaticMergeLeavesNothingSwitchedOrBlocked) {
    Place("Bush_1", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}, {2, 1}});
    MergeHelpPanelSystem& help = MergeHelpPanelSystem::Instance();
    Game::CampAllowChainReactions = false;
    hud::MainPanel()->SetBlockObj(true);
    help.StartAutoMerge(false);
    Tick();
    // One frame must leave the merge under way, or leaving the garden would interrupt nothing and
    // the checks below would prove nothing.
    ASSERT_TRUE(help.IsAutoMerging);

    EnterLevel("Level_1_1");
    RunFor(2);
    EXPECT_FALSE(help.IsAutoMerging);
    EXPECT_FALSE(Game::CampAllowChainReactions);
    EXPECT_FALSE(hud::MainPanel()->BlockObj->IsActive());
}

TEST_F(Hud, AGoalsRewardSurvivesLeavingAtOnce) {
    const auto goal = MakeShared<Goal>();
    // The goal belongs to the home garden and no reward is set on it, so what is awaited on the
    // way back is the orb that such a goal gives by itself.
    goal->LevelID = Level::LevelHomeID;
    InLevel_UIEventHandler::Instance()->CompleteGoal(0, goal, 1);
    // No frame passes between completing the goal and leaving, so the reward cannot have been
    // placed yet and has to be carried over the change of level.
    EnterLevel("Level_1_1");
    EnterLevel(Level::LevelHomeID);

    EXPECT_TRUE(RunUntil([] { return Count("Loot_Orb_1_Root") == 1; }));
}

TEST_F(Hud, EveryGoalsCurrenciesArriveAfterLeavingAtOnce) {
    // The reward named Coin is paid into Emblems, so that is the amount to watch for it.
    const int coins = Currencies::GetCurrencyAmount(CurrencyID::Emblems);
    const int stones = Currencies::GetCurrencyAmount(CurrencyID::Stone);
    for (const auto& [name, amount] : {std::pair{"Coin", 7}, {"Stone", 3}}) {
        const auto goal = MakeShared<Goal>();
        goal->LevelID = Level::LevelHomeID;
        RewardPackContainer reward;
        reward.AddReward({name, amount});
        goal->SetRewardV2(reward);
        // Both goals are completed in the same frame; a payout that kept only the latest would
        // lose the 7 coins and add just the 3 stones.
        InLevel_UIEventHandler::Instance()->CompleteGoal(0, goal, 1);
    }
    EnterLevel("Level_1_1");
    // The home garden is not entered again here: currencies have to arrive while the other level
    // is up.
    RunFor(2);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Emblems), coins + 7);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Stone), stones + 3);
}

// The info panel still offers the skip for a moment after the goal was reached.
TEST_F(Hud, SkippingAGoalThatIsAlreadyReachedCostsNothing) {
    EnterLevel("Level_1_1");
    const Shared<Goal> goal = Game::CurrentLevelData()->ActiveStarGoals.at(0);
    const Ref<UI_GoalInfo> info = UI_GoalContainer::Current()->goalInfoPanel;
    Currencies::SetPremium(50);
    InLevel_UIEventHandler::Instance()->ToggleGoalInfoPanel(0);
    // Reaching the full count completes the goal while its info panel is still open, which is the
    // moment the skip must cost nothing.
    goal->SetSatisfactionCount(goal->TimesToComplete);
    ASSERT_TRUE(goal->m_completed);

    info->SkipQuest();
    RunFor(4);
    EXPECT_EQ(Currencies::Premium(), 50);
    // The single call comes from reaching the goal; the skip must not report it a second time.
    EXPECT_EQ(device.CallsOf("logUnlockedAchievementEvent").size(), 1u);

    // An open goal is skipped once, for its price.
    const Shared<Goal> next = Game::CurrentLevelData()->ActiveStarGoals.at(1);
    InLevel_UIEventHandler::Instance()->ToggleGoalInfoPanel(1);
    info->SkipQuest();
    // The second press comes in the same frame as the first. Were it to count, the price would be
    // taken twice and a third achievement would be logged.
    info->SkipQuest();
    RunFor(4);
    EXPECT_TRUE(next->m_completed);
    EXPECT_EQ(Currencies::Premium(), 50 - next->SkipCostGems);
    EXPECT_EQ(device.CallsOf("logUnlockedAchievementEvent").size(), 2u);
}

// A goal's card open as its garden is left goes with it: the next garden's goals are other ones.
TEST_F(Hud, AGoalsCardOpenAsItsGardenIsLeftGoesWithIt) {
    EnterLevel(Level::LevelHomeID);
    const Ref<SceneObject> card = UI_GoalContainer::Current()->goalInfoPanel->Universal_Goals_InfoPanel;
    InLevel_UIEventHandler::Instance()->ToggleGoalInfoPanel(1);
    RunFor(1);
    // The card has to be seen open first, or finding it closed at the end would say nothing about
    // leaving.
    ASSERT_TRUE(card->IsActiveInHierarchy());

    EnterLevel("Level_1_1");
    EnterLevel(Level::LevelHomeID);
    RunFor(1);
    EXPECT_FALSE(card->IsActive());
    // Hiding the card is not enough: the index of the open goal must go back to -1, which stands
    // for none, as the next garden numbers its goals from 0 again.
    EXPECT_EQ(CommonUISystem::Instance()->m_activeGoalInfoPanel, -1);
}

TEST_F(Hud, AFailedResetIsLoggedAndKeepsTheRunOutOfTheCloud) {
    // The callback throws from within the reset. The exception must not reach the test; it is
    // expected back as a logged error that names the step it broke, here 'area'.
    UISystem::Instance().returnHomeCallBack = [] { throw std::runtime_error("broken"); };
    CommonUISystem::Instance()->ResetMainPanel_ForLevelOrHome(Game::CurrentLevelData());

    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Setting up the HUD failed at 'area': broken"});
    // A game whose HUD was only partly set up is kept from uploading its progress.
    EXPECT_TRUE(FirebaseSystem::Instance().IsUploadForbidden());
}

TEST_F(Hud, ARefusedLevelLiftsTheCoverAndCostsNothing) {
    EnterLevel("Level_1_1");
    EnterLevel(Level::LevelHomeID);
    // The newer map is this test's alone: a later test in this process enters the level that the game has.
    struct NewerMap {
        Shared<LevelData> row = LevelDataManager::Get("Level_1_1");
        // The row is declared first because this line reads it. The old version is kept and the
        // row raised by one in the same step, and the destructor puts it back even when an
        // assertion ends the test early.
        int version = row->MapVersion++;
        ~NewerMap() { row->MapVersion = version; }
    } const newer;
    // The lives are read before the attempt, so a life taken at the press and not given back would
    // show.
    const int lives = Match3EnergyManager::Instance().EnergyCount();

    hud::OpenPopup("UIPanel_MergeLevelInfo");
    RunFor(1);
    UISystem::Instance().TryGetUI<UIPanel_MergeLevelInfo>("UIPanel_MergeLevelInfo")->PlayLevelClicked();
    // The cover is up as soon as play is pressed, before any frame has run; the refusal comes
    // later and has to lift it again.
    EXPECT_TRUE(UIPanel_SceneChange::Instance()->IsUp());
    RunFor(4);

    EXPECT_TRUE(Game::InAHomeArea());
    EXPECT_FALSE(UIPanel_SceneChange::Instance()->IsUp());
    EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), lives);
}

// The chosen isle is kept in the level field. One that is not there, or not open yet, leaves the map up and costs
// nothing; an open one is entered.
TEST_F(Hud, OnlyAnOpenIsleIsEnteredFromTheMap) {
    EnterLevel(Level::LevelHomeID);
    const int lives = Match3EnergyManager::Instance().EnergyCount();
    // There is no isle 9_9, while 1_2 exists but stays closed until 1_1 has been won, so the two
    // take different ways to the same refusal.
    for (const std::string number : {"9_9", "1_2"}) {
        SCOPED_TRACE(number);
        hud::OpenPopup("UIPanel_MergeLevelInfo");
        RunFor(1);
        const auto map = UISystem::Instance().TryGetUI<UIPanel_MergeLevelInfo>("UIPanel_MergeLevelInfo");
        map->Object()->Find("Main/Body/LevelNumber")->GetComponent<engine::InputField>()->SetText(number);
        map->PlayLevelClicked();
        RunFor(1);
        EXPECT_FALSE(UIPanel_SceneChange::Instance()->IsUp());
        EXPECT_TRUE(UISystem::Instance().TryGetUI<UIPanel_MergeLevelInfo>("UIPanel_MergeLevelInfo"));
        EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), lives);
        // The map is still up after a refusal, so it is closed here to let the next round open it
        // afresh.
        UISystem::Instance().CloseAllUI();
        RunFor(1);
    }

    // One win of 1_1 is what opens 1_2.
    LevelDataManager::Get("Level_1_1")->TimesWon = 1;
    hud::OpenPopup("UIPanel_MergeLevelInfo");
    RunFor(1);
    // No number is typed this time: the map is expected to offer 1_2 by itself, now that it is
    // open.
    UISystem::Instance().TryGetUI<UIPanel_MergeLevelInfo>("UIPanel_MergeLevelInfo")->PlayLevelClicked();
    RunFor(4);
    EXPECT_EQ(Game::CurrentLevelID(), "Level_1_2");
    EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), lives - 1);
}

// The count runs down from what the label showed, which in a game left up by an earlier test in this process may be
// another weekend's energy.
TEST_F(Hud, NoWeekendEnergyIsWrittenToo) {
    CommonUISystem::Instance()->UpdateWeekendEnergy(0, 50);
    // The label counts its way to the new amount, so it is read only after the count has had time
    // to end.
    RunFor(1);
    EXPECT_EQ(hud::MainPanel()->t_Weekend_Energy->GetText(), "0/50");
}

// Each feature registers its entry from its own folder; the panel's template must carry every one of them.
TEST_F(Hud, EveryRegisteredEntryIsOnThePanel) {
    for (const hud::EntryRow& row : Registry<hud::EntryRow>::All()) {
        SCOPED_TRACE(row.button);
        EXPECT_TRUE(hud::FindEntry(row.button));
    }
}

// The panels that open by themselves are queued in the order of their steps, whichever file added each.
TEST(AutoShow, TheStepsRunInTheirOrder) {
    std::vector<int> places;
    for (const hud::AutoShowRow& step : Registry<hud::AutoShowRow>::All())
        places.push_back(step.place);
    // The whole list is compared, so a step that is added, removed or given another place has to
    // be changed here too.
    EXPECT_EQ(places, (std::vector<int>{20, 30, 41, 42, 43, 44, 45, 46, 47, 48, 60}));
}

TEST(LevelReady, TheFeaturesRowsRunInTheirStagesAndPlaces) {
    std::vector<std::pair<hud::LevelReadyStage, int>> rows;
    // A row's order is its stage and then its place within that stage, which is why place 10 can
    // stand in three stages without a clash.
    for (const hud::LevelReadyRow& row : Registry<hud::LevelReadyRow>::All())
        rows.push_back(row.Order());
    using enum hud::LevelReadyStage;
    // the jigsaw, the event shop, the mushroom event; the weekend; the card album
    EXPECT_EQ(rows, (std::vector<std::pair<hud::LevelReadyStage, int>>{{EventsStarted, 10},
                                                                       {EventsStarted, 20},
                                                                       {EventsStarted, 30},
                                                                       {BeforeAutomaticPanels, 10},
                                                                       {AfterAutomaticPanels, 10}}));
}

TEST_F(Hud, OverlappingIconLoadsLeaveOneIcon) {
    const Ref<HudEventEntry> entry = hud::FindEntry("matchRushRoot")->GetComponent<HudEventEntry>();
    entry->ShowIcon("kit/badge");
    // The second load starts before a frame has passed, while the first may still be on its way.
    // Whichever ends last, its icon must replace the other instead of standing beside it.
    entry->ShowIcon("kit/sale");
    RunFor(0.5);
    EXPECT_EQ(entry->Object()->Find("IconRoot")->ChildCount(), 1);
}

// A label that would be drawn under one of the HUD's controls is hidden whole, also a part that came to it since it
// was last measured, and shows again once the view has moved it clear.
TEST_F(Hud, ALabelUnderAControlIsHiddenWholeUntilItIsClear) {
    RunFor(0.5);
    const std::vector<Rect> controls = hud::ControlRects();
    ASSERT_FALSE(controls.empty());
    const Ref<engine::Camera> camera = CameraManager::Camera();
    // Turns a point on the screen into one in the garden; going through Vector2 drops the depth
    // that the camera gives, so the label stays at depth 0.
    const auto at = [&](Vector2 screen) { return Vector3(Vector2(camera->ScreenToWorldPoint(screen)), 0); };
    const auto part = [](const Ref<SceneObject>& label) {
        const auto sprite = SceneObject::Create("Part", label)->AddComponent<engine::Sprite>();
        sprite->SetPicture(engine::Picture::Get("ui/icon_star"));
        sprite->SetSize(Vector2(0.2f));
        return sprite;
    };
    const Ref<SceneObject> label = SceneObject::Create("Label");
    const auto first = part(label);
    label->AddComponent<KeepClearOfHud>();
    // The middle of the screen is taken as a place that no control covers.
    const Vector2 clear = engine::Screen::Size() / 2.0f;
    label->SetPosition(at(clear));
    RunFor(0.1);
    EXPECT_TRUE(first->IsEnabled());
    // This part is added after the label was measured with only one, so it is hidden only if the
    // label's parts are looked up again.
    const auto second = part(label);
    label->SetPosition(at(controls[0].Center()));
    RunFor(0.1);
    // It is the sprites that are switched off, and both of them, even if the control covers only
    // one.
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
    label->SetPosition(at(clear));
    RunFor(0.1);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
}

TEST_F(Hud, AFloatingTextLivesOnForItsFlight) {
    const auto text = FloatingText::Create("+1", TextTypeID::Text, engine::Templates::Load("FloatingTextPro_Points"),
                                           Vector3(0), {1});
    const Ref<SceneObject> object = text->FlyToPosition({5, 5}, 1)->Object();
    // Counted from its creation, the text is still at its start after 1.9 seconds, has come near x
    // = 5 after 2.9, and is gone by 3.1.
    RunFor(1.9);
    EXPECT_NEAR(object->Position().x, 0, 0.01);
    RunFor(1);
    EXPECT_NEAR(object->Position().x, 5, 0.2);
    RunFor(0.2);
    // A reference to a destroyed object reads as false, so this checks that the text removed
    // itself.
    EXPECT_FALSE(object);
}

TEST_F(Hud, AnAmountOfPowerGrowsItsTextByItsLogarithm) {
    // The scale runs from 1 for a power of 1 to 4 for 4200, by the logarithm between: 42 gives 1 +
    // 3 * 3.74 / 8.34, about 2.34.
    const std::pair<int, float> cases[] = {{1, 1}, {42, 1 + 3 * std::log(42.0f) / std::log(4200.0f)}, {4200, 4}};
    for (const auto& [power, scale] : cases) {
        FloatingText::CreateDragonPowerUpAtLocation(Vector3(0), power);
        RunFor(0.6);
        const auto texts = engine::World::FindComponents<FloatingText>();
        ASSERT_EQ(texts.size(), 1u) << power;
        EXPECT_NEAR(texts[0]->Object()->LocalScale().x, scale, 0.01) << power;
        // Each text must be gone before the next is made, since the search above expects to find
        // exactly one.
        RunFor(2);
    }
}

TEST_F(Hud, TimesPastAreToldInTheirLargestUnit) {
    // Units are cut, not rounded: 150 seconds are two and a half minutes and read as 2. A moment
    // still ahead, as with -5, counts as now, and a day and a half reads as yesterday while two
    // full days are counted.
    const std::pair<double, const char*> cases[] = {{-5, "Just now"},         {59, "Just now"},
                                                    {150, "2 minutes ago"},   {9000, "2 hours ago"},
                                                    {36 * 3600, "Yesterday"}, {48 * 3600, "2 days ago"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(XUtils::Tools::ToHumanReadable(engine::DateTime::UtcNow().AddSeconds(-seconds)), text);
}

} // namespace
