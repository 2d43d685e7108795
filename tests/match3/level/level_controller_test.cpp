/*
 * Plays levels in the real scene, from the first swap to the win, the offer of more moves and the
 * next level. A test starts a board from its picture, acts through touches or straight on the
 * level controller, lets frames pass with RunFor, RunUntil or Settle, and reads the outcome from
 * the controller, the level model and the views. Much of that happens over several frames, so a
 * result is read after waiting for it, or at once where the moment itself is the point. Tests that
 * enter a level themselves set its config and the level key before they go to the scene.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/picture.h"
#include "engine/rig/rig.h"
#include "game/consts.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/engine/core/add_moves_data.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/level/hud/difficulty_skins.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/match3_ui_you_win.h"
#include "match3/level/hud/top_bar_moves_panel.h"
#include "match3/level/level_config.h"
#include "match3/level/level_robot.h"
#include "match3/level/popup/popup_panel_manager.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/level/system_award_item.h"
#include "match3/model/config/game_config.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/effects/congratulation_tip.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "platform/common/event_manager.h"
#include "support/match3_test.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace match3::test {
namespace {

// Swapping (3,1) with (4,1) makes a red line along the top, and (0,3) with (1,3) a blue one along the bottom.
constexpr auto kBoard = "r g r y p; g r y p g; p y g o y; y p o b g; g o b y b";
// Positions are row first, counted from the bottom, so row 4 is the top line of the picture. The
// controller's touch calls take the column first, which is why the tests turn these around when
// they call them directly.
constexpr GridPosition kRedFrom{3, 1};
constexpr GridPosition kRedTo{4, 1};
constexpr GridPosition kBlueFrom{1, 3};
constexpr GridPosition kBlueTo{0, 3};

class LevelFlow : public Match3Test {
protected:
    // The banner is looked up anew at each use, since there is none until the win shows it. A
    // failed ASSERT leaves this helper alone: the calling test goes on and fails at its own next
    // check.
    void CloseWinBanner() {
        const auto banner = [] { return UISystem::Instance().TryGetUI<Match3UI_YouWin>(Match3UI_YouWin::kName); };
        ASSERT_TRUE(RunUntil([&] { return banner() && banner()->CanClose(); }));
        banner()->HideSelf();
    }

    // Grants a free try and then clicks the item as a player would, so the test needs no stock of
    // the booster. The next touch on the board belongs to the booster.
    void Arm(PropsType prop) {
        Controller().bottomBar->ShowTutorFreeTry(prop, true);
        Controller().bottomBar->GetItem(prop)->GetComponent<LevelBottomBarItem>()->OnCliked();
        ASSERT_EQ(Controller().bottomBar->activeProp, prop);
    }
};

TEST_F(LevelFlow, OnlyASwapThatMatchesCostsAMove) {
    Start("r g r y p; g r y p g; p y g o y; y p o b+wall:down g; g o b y b", "moves 5; goal red 99");
    const std::string start = Picture();

    // Trades a purple for a yellow and lines up nothing, so the pieces go back. The board takes no
    // touches while they do, and the move is not charged.
    Swap({2, 0}, {2, 1});
    EXPECT_FALSE(Controller().IsOperatable());
    Settle();
    Swap(kBlueFrom, kBlueTo);
    EXPECT_FALSE(Controller().IsSwaping()) << "a wall is in the way";
    // Covers both attempts so far, the swap that went back and the one that the wall stopped.
    EXPECT_EQ(Picture(), start);
    EXPECT_EQ(Level().Moves(), 5);

    // A drag that leaves on the slant goes up.
    Swap(kRedFrom, {4, 2});
    Settle();
    EXPECT_EQ(Level().Moves(), 4);
    // At least three and not exactly three, because the refill may bring more reds into line
    // before the board settles.
    EXPECT_GE(Level().targets[0]->NumElim, 3);
    EXPECT_EQ(GameManager::GetInstance()->CurrLevelStatus->PlayCount, 1);
}

// The lock is put on the partner between touch down and touch up, so the cell is pressed while it
// is free and refused on release. Once the lock is lifted, a tap elsewhere must not find that
// partner still waiting and swap with it.
TEST_F(LevelFlow, APartnerThatWasNotSwappedIsForgotten) {
    Start(kBoard, "goal red 99");
    Tap(kRedFrom);
    Controller().OnTouchBegan({kRedTo.col, kRedTo.row});
    CellModel::cellLockedListByReplace.push_back(kRedTo);
    Controller().OnTouchEnded({kRedTo.col, kRedTo.row});
    CellModel::ClearBombLockSwapable();

    Tap({0, 4});
    EXPECT_FALSE(Controller().IsSwaping());
    // Sets a partner behind the back of the touch handling, in the far corner from the cell just
    // tapped, so DoSwap itself has to refuse the pair.
    Controller().SwapPassiveCell = CellAt(4, 4);
    Controller().DoSwap();
    EXPECT_FALSE(Controller().IsSwaping());
}

// The second tap comes 1.1 seconds after the first, too late to fire, but it counts as the first
// of a new pair: the third tap follows at once and sets the bomb off. The move is charged on that
// tap, before the blast has run.
TEST_F(LevelFlow, OnlyAQuickSecondTapFiresABomb) {
    Start("r g r y p; g r y p g; p y H o y; y p o b g; g o b y b", "moves 5; goal red 99");
    Tap({2, 2});
    RunFor(1.1);
    Tap({2, 2});
    EXPECT_EQ(Level().Moves(), 5);
    Tap({2, 2});
    EXPECT_EQ(Level().Moves(), 4);
    Settle();
}

// The held yellow stands at row 2 of the last column. The blue line takes (0, 2), (0, 3) and (0,
// 4), so the column above drops by one and the yellow lands in row 1.
TEST_F(LevelFlow, APieceThatFellWhileHeldStaysWhereItLanded) {
    Start(kBoard, "goal red 99");
    const Ref<Element> held = Controller().GetElementView(2, 4);
    Controller().OnLongPressed({4, 2});
    EXPECT_EQ(held->Object()->LocalScale().x, 2);
    // The swap is made on the controller directly, as touches would end the long press that is
    // being tested.
    Controller().SwapActiveCell = CellAt(kBlueFrom.row, kBlueFrom.col);
    Controller().SwapPassiveCell = CellAt(kBlueTo.row, kBlueTo.col);
    Controller().DoSwap();
    Settle();

    // Released at the old place, column 4 and row 2. The view must shrink back to its size and
    // stay at height 1, not return to where it was picked up.
    Controller().OnTouchEnded({4, 2});
    EXPECT_EQ(held->Object()->LocalScale().x, 1);
    EXPECT_EQ(held->Object()->LocalPosition().y, 1);
}

TEST_F(LevelFlow, ATouchThatUsesABoosterStartsNoSwap) {
    Start(kBoard, "moves 5; goal red 99");
    // Leaves a piece selected before the glove is armed, so the drag that follows would be a valid
    // swap if the glove did not take the touch.
    Tap(kRedFrom);
    Arm(PropsType::Glove);
    Swap(kRedFrom, kRedTo);
    EXPECT_FALSE(Controller().IsSwaping());

    Tap({0, 0}); // Too far: it becomes the first cell instead.
    Tap({0, 1});
    Settle();
    // The glove trades the green and the orange though they match nothing. The bottom row comes
    // last in the picture, so its end shows the trade, with no move charged and the free try used
    // up.
    EXPECT_THAT(Picture(), testing::EndsWith("o g b y b"));
    EXPECT_EQ(Level().Moves(), 5);
    EXPECT_FALSE(Controller().bottomBar->isFirstFreeTry);
}

// The order is the lower column, the higher column, the lower row and then the higher row.
// Partners that do not exist are left out and not filled in: the corner (0, 0) has two, and (0, 3)
// loses the one at the "-".
TEST_F(LevelFlow, TheGloveOffersItsPartnersLeftRightUpDown) {
    Start("r g r y p; g r y p g; p y g o y; y p o b g; g o b y -", "moves 5; goal red 99");
    const auto partners = [](int row, int col) { return Controller().bottomBar->GlovePartnersOf(CellAt(row, col)); };
    EXPECT_THAT(partners(2, 2),
                testing::ElementsAre(GridPosition{2, 1}, GridPosition{2, 3}, GridPosition{1, 2}, GridPosition{3, 2}));
    EXPECT_THAT(partners(0, 0), testing::ElementsAre(GridPosition{0, 1}, GridPosition{1, 0}));
    EXPECT_THAT(partners(0, 3), testing::ElementsAre(GridPosition{0, 2}, GridPosition{1, 3})) << "no cell to the right";
}

TEST_F(LevelFlow, AWinEndsOnceAndOnlyAfterItsBonusPhase) {
    Start(kBoard, "moves 5; goal red 3");
    Swap(kRedFrom, kRedTo);
    ASSERT_TRUE(RunUntil([] { return Controller().PlayStep == LevelPlayStep::JammingTime; }));
    // Asks the engine to settle again in the middle of the bonus phase, which must not end the
    // level a second time or early: three seconds later the level is still the same.
    Engine::Instance()->Unsettle(); // As a late swap does.
    RunFor(3);
    EXPECT_EQ(LevelController::CurrentLevel(), kPictureLevel);

    CloseWinBanner();
    ASSERT_TRUE(RunUntil([] { return LevelController::CurrentLevel() > kPictureLevel; }, 60));
    // The bonus phase uses up the moves that are left, so the counter ends at 0, while the log
    // keeps the 4 that remained of 5 after the winning swap.
    EXPECT_EQ(Level().Moves(), 0);
    EXPECT_EQ(Controller().levelLog.moveStepLeft, 4);
    EXPECT_EQ(Consts::SaveKey_Goal_Match3_FinishLevelTimes.Get(0), 1);

    // A skip that comes after the level has ended must do nothing, or the player would jump two
    // levels at once.
    Controller().SkipWin();
    RunFor(2);
    EXPECT_EQ(LevelController::CurrentLevel(), kPictureLevel + 1);
}

TEST_F(LevelFlow, EachOfferOfMovesIsLargerThanTheLast) {
    constexpr auto kShop = UIPanelData_Match3ItemShop::kPanelName;
    // The shop needs some template to open at all. A bare panel is registered if there is none, as
    // the test reads the panel's data and not its looks.
    if (!engine::Templates::Exists(kShop))
        engine::Templates::AddText(kShop, "<Template><UIPanelBase/></Template>");
    Start(kBoard, "moves 1; goal red 99");
    // Spends the one move on blue while the goal is red, so the level runs out of moves without a
    // win.
    Swap(kBlueFrom, kBlueTo);

    // The count of purchases is set by hand before each round: none gives one item and 25 gems,
    // one gives two and 30, three give three and 40.
    for (const auto& [bought, items, gems] : {std::tuple{0, 1u, 25}, {1, 2u, 30}, {3, 3u, 40}}) {
        Controller().buyItemFailShopCountInCurrent = bought;
        Engine::Instance()->Unsettle();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(kShop); }));
        const auto offer = UISystem::Instance().TryGetUI(kShop)->DataAs<UIPanelData_Match3ItemShop>();
        EXPECT_EQ(offer->items.size(), items);
        EXPECT_EQ(offer->gems, gems);

        // A single HideUI must be enough to close the shop, which would fail if this round had put
        // a second one up.
        Engine::Instance()->Unsettle(); // Another round opens no second one.
        RunFor(1);
        UISystem::Instance().HideUI(kShop);
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(kShop); }));
    }
}

// The grid asks for a camera tour at the start of the level, through part 2 and then part 1.
// LevelDoStart runs again after moves are bought, and this time the camera must stay still and the
// board take touches almost at once.
TEST_F(LevelFlow, BoughtMovesResumePlayWithoutAnotherTour) {
    Start("r+camera:2 g r y p; g r y p g; p y g o y; y p o b g; g+camera:1 o b y b",
          R"(moves 1; goal red 99; grid {"cameraMoveSequenceLevelBegin": "2|1"})");
    Swap(kBlueFrom, kBlueTo);
    Settle();
    EXPECT_FALSE(Controller().IsOperatable());

    Controller().AddMoves(5);
    Controller().LevelDoStart();
    EXPECT_FALSE(Controller().gridCamera->IsMoving);
    RunFor(0.2);
    EXPECT_TRUE(Controller().IsOperatable());
}

// The board has exactly three reds, and red is the goal, so all three must still be there after
// the boosters replace other pieces. A stripe award of 2 makes two pieces of each direction, four
// in all.
TEST_F(LevelFlow, AnOffersBoostersReplacePiecesThatNoGoalNeeds) {
    Start(kBoard, "goal red 99");
    AddMovesData offer;
    offer.AddMove = 5;
    offer.AddBoosters = {MakeShared<SystemAwardItem>()};
    offer.AddBoosters[0]->subType = StartPropType::Stripe;
    offer.AddBoosters[0]->num = 2;
    Controller().OnConfirmAddFive(offer);
    // The boosters are placed after the offer is confirmed and its panel hidden, so both calls are
    // needed, in this order. The 25 moves are the 20 that the level starts with and the 5 bought.
    Controller().OnAddFiveLevelHide(&offer);
    Settle();

    EXPECT_EQ(Level().Moves(), 25);
    for (const auto [symbol, count] : {std::pair{'H', 2}, {'V', 2}, {'r', 3}})
        EXPECT_EQ(std::ranges::count(Picture(), symbol), count) << symbol << " in " << Picture();
}

// Two targets are asked for and two goals are open: the tiles at (0, 0) come first, then a red.
// The callback fills the list when the planes arrive, so an empty list means that they are still
// in the air.
TEST_F(LevelFlow, PlanesGoForWhatTheGoalsNeed) {
    Start("r g r y p; g r y p g; p y g o y; y p o b g; g+tiles o b y b", "goal tiles; goal red 99");
    LevelController::Cells targets;
    Controller().PlayPlaneFlyTweenAsync(CellAt(2, 2), Vector3(0), {}, false, 2,
                                        [&](const auto& all) { targets = all; });
    // The target is locked as soon as the flight begins, so that nothing else picks the same cell
    // meanwhile, and the lock is gone on arrival.
    EXPECT_TRUE(CellModel::cellLockedDicByBomb.contains({0, 0}));
    ASSERT_TRUE(RunUntil([&] { return !targets.empty(); }));

    EXPECT_EQ(targets.at(0), CellAt(0, 0));
    EXPECT_EQ(targets.at(1)->Element->Color(), ElementColor::Red);
    EXPECT_TRUE(CellModel::cellLockedDicByBomb.empty());
}

TEST_F(LevelFlow, TheCounterRollsOverIntoItsTens) {
    Start(kBoard, "moves 8; goal red 99");
    TopBarMovesPanel& counter = *Controller().topBar->movesPanel;
    // The second target comes before the count to 12 has got anywhere, so the counter must go on
    // to 21 from where it is and not finish one run and lose the other.
    counter.StartUpdateMovesAnim(12);
    EXPECT_FALSE(counter.tensSpine->Object()->IsActive());
    counter.StartUpdateMovesAnim(21);
    RunFor(0.5);
    EXPECT_EQ(counter.tensSpine->ClipName(), "x_1");
    // The ones digit has moved to the right to make room for the tens.
    EXPECT_GT(counter.onesSpine->Object()->LocalPosition().x, 20);
    RunFor(2);
    // Clips are named by the digits they roll between: the tens went from 1 to 2 and the ones from
    // 0 to 1, which leaves 21 showing.
    EXPECT_EQ(counter.tensSpine->ClipName() + " " + counter.onesSpine->ClipName(), "1_2 0_1");

    int calls = 0;
    counter.SetMovesWithTween(24, Vector3(0), [&] { ++calls; });
    // The number climbs one at a time and does not jump to its target: from 21 it has reached 22
    // here and gets to 24 within the next half second. The callback comes once for the whole run,
    // not once a step.
    RunFor(0.92);
    EXPECT_EQ(counter.currentMoves, 22);
    RunFor(0.5);
    EXPECT_EQ(counter.currentMoves, 24);
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelFlow, TheHudTakesOnTheLevelsDifficulty) {
    Start(kBoard, "goal red 99");
    // The difficulty is changed after the HUD has been built, so the event is needed to make it
    // look again.
    Controller().Conf->match3Reward = MakeShared<Match3Reward>();
    Controller().Conf->match3Reward->difficulty = Match3LevelDifficulty::VeryHard;
    EventManager::ExecuteEvent(Match3AutoChangeBase::kDifficultyChanged);
    const Ref<engine::Image> dial = Controller().topBar->moveImage;
    EXPECT_EQ(dial->picture, engine::Picture::Get("match3/hud/dial_2"));

    // Passing true puts the plain dial back although the config still says VeryHard.
    dial->GetComponent<Match3AutoChangeBase>()->RefreshItem(true);
    EXPECT_EQ(dial->picture, engine::Picture::Get("match3/hud/dial_0"));
}

TEST_F(LevelFlow, APopupThatCannotLoadHoldsUpNoOther) {
    Start(kBoard, "goal red 99");
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("Match3UI_Box"));
    const auto missing = MakeShared<PopupPanelAnimInfo>();
    missing->url = "Popup/missing";
    const auto tip = PopupPanelManager::CreateDefaultPopupPanelAnimInfo<CongratulationTip>();
    tip->onLoadDone = [note = Note("tip")](const Ref<PopupPanel>&) { note(); };
    RunFor(0.3);

    // The popup that cannot load goes first, so the tip behind it is heard only if the failed load
    // gives up its turn. The overlay blocks touches while either is pending and must be gone after
    // both.
    PopupPanelManager::Current()->ShowBox(missing);
    PopupPanelManager::Current()->ShowBox(tip);
    EXPECT_TRUE(UIBoxOverlay::HasBox()) << "touches are blocked meanwhile";
    RunFor(0.3);
    EXPECT_EQ(Heard(), Texts{"tip"});
    EXPECT_FALSE(UIBoxOverlay::HasBox());
}

TEST_F(LevelFlow, ALevelWithoutASeedLeadsBackToTheGarden) {
    BootToHome();
    const Shared<LevelConfig> level = MakeLevelConfig(kBoard, {}, kPictureLevel);
    // Without its own seeds the level has to look them up, finds none and reports an error that
    // names them.
    level->seeds.reset();
    GameConfig::GetInstance()->SetLevel(level);
    LevelController::kLevelKey.Set(kPictureLevel);
    GameManager::GetInstance()->GotoLevelScene(kPictureLevel);

    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LevelController::Current()); }));
    // Waiting for the controller to go makes sense only after it has been there, since there is
    // none at the start either: both waits are needed, in this order.
    ASSERT_TRUE(RunUntil([] { return !LevelController::Current(); }));
    WaitForLevel("Level_Home");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("seeds_999")));
}

// The pictures of a board's own items and fixtures, which only the level's model names, are read ahead of the frame
// that builds their views, so that the frame that first shows the board reads none of them itself.
TEST_F(LevelFlow, TheFrameThatShowsTheBoardReadsNoneOfItsItemsPicturesItself) {
    BootToLoaded();
    GameConfig::GetInstance()->SetLevel(
        MakeLevelConfig("lampe r g powersupply b; y key:red g key:red p; lock:blue r+chain:blue b y o; "
                        "r+jam g .+rug:red b y; g b umbrella y r",
                        "moves 25; goal lamp; goal jam", kPictureLevel));
    // Empties the atlas, so that the pictures this level draws are uploaded again and show up in
    // TakeUploads, even if an earlier test had drawn them.
    engine::Atlas::Instance().Reset();
    LevelController::kLevelKey.Set(kPictureLevel);
    GameManager::GetInstance()->GotoLevelScene(kPictureLevel);
    // Pictures that the start of a level reads in any case are left out of the count below. The
    // pointers serve for comparison alone.
    std::set<const engine::Texture*> start;
    for (const Shared<engine::Picture>& picture : LevelController::PicturesOfTheStart(kPictureLevel))
        start.insert(picture->texture.get());

    engine::DrawList list;
    std::vector<std::string> readThen;
    int shown = 0;
    // Runs once a frame and takes the uploads each time, so those of earlier frames do not pile up
    // into the one that counts. It returns true in the first frame that has a grid view, after
    // that frame's uploads have been looked at.
    const auto drawn = [&] {
        const bool built = LevelController::Current() && Controller().CurrGridView();
        engine::RecordFrame(list);
        const std::vector<engine::Atlas::Upload> uploads = engine::Atlas::Instance().TakeUploads();
        for (const engine::Atlas::Upload& upload : uploads) {
            if (!built || !upload.texture->IsBaked() || start.contains(upload.texture.get()))
                continue;
            ++shown;
            if (!upload.texture->IsReadAhead())
                readThen.push_back(upload.texture->File().string());
        }
        (void)engine::ReadBakedPixels(engine::Atlas::Baked(uploads));
        return built;
    };
    ASSERT_TRUE(RunUntil(drawn, 30));
    // Guards the check below, which would also pass if no picture of the board had been uploaded
    // at all.
    EXPECT_GT(shown, 5);
    EXPECT_THAT(readThen, testing::IsEmpty());
}

// Behind the cover that raises a level, a large board's views are all made in the frame that the board starts in, and
// the cover then goes as it always does.
TEST_F(LevelFlow, ABoardBehindTheCoverIsWholeInItsFirstFrame) {
    BootToLoaded();
    std::string rows;
    for (int row = 0; row < 9; ++row)
        rows += row % 2 ? "r g b y p r g b y; " : "g b y p r g b y p; ";
    GameConfig::GetInstance()->SetLevel(MakeLevelConfig(rows, "moves 25; goal red 10", kPictureLevel));
    LevelController::kLevelKey.Set(kPictureLevel);
    // Gives 0 while there is no level or no grid view yet, so it can be asked in any frame of the
    // scene change.
    const auto views = [] {
        const Ref<LevelController> level = LevelController::Current();
        const Ref<Grid> grid = level ? level->CurrGridView() : nullptr;
        return grid ? grid->Items.Count() : 0;
    };
    // Up at once, and let go once the board has begun, where the first level of a run waits for its pools first.
    ASSERT_TRUE(UIPanel_SceneChange::RaiseAtOnce());
    GameManager::GetInstance()->GotoLevelScene(kPictureLevel);
    ASSERT_TRUE(RunUntil([&] { return views() > 0; }));
    UIPanel_SceneChange::CloseWhenReady();
    const auto cover = UIPanel_SceneChange::Instance()->Object()->Find("Main")->GetComponent<engine::CanvasGroup>();
    std::vector<int> covered{views()};
    // Records the number of views in every frame that the cover is still opaque and stops at the
    // first sign of fading, so a board built bit by bit shows up as differing counts.
    ASSERT_TRUE(RunUntil([&] {
        if (cover->alpha < 1)
            return true;
        covered.push_back(views());
        return false;
    }));
    const int asItWent = views();
    RunFor(1);
    EXPECT_EQ(asItWent, views());
    // Nine rows of nine pieces make 81 views. The check allows for more, as the grid may hold
    // views of other things.
    EXPECT_GE(asItWent, 81);
    EXPECT_THAT(covered, testing::Each(asItWent)) << "the board was built over several frames";
}

TEST_F(LevelFlow, TheRobotWinsAndGoesOnToTheNextLevel) {
    StartLevel(1);
    const Ref<LevelRobot> robot = LevelRobot::Summon();
    // Set before Play, so that the robot cannot lose and goes on to level 2 by itself, which the
    // wait below relies on.
    robot->simNextLevel = robot->isInvencible = true;
    robot->Play();
    EXPECT_FALSE(Controller().IsOperatable(true));
    EXPECT_EQ(Time::Scale(), 1.5f);

    // While the scenes change there may be no controller, or one without a level, so both are
    // checked before the id is read.
    EXPECT_TRUE(RunUntil([] { return LevelController::Current() && Controller().Level && Level().id == 2; }, 120));
    // The robot plays on, at its own speed, for no later test in this process.
    robot->Stop();
    Destroy(robot->Object());
}

} // namespace
} // namespace match3::test
