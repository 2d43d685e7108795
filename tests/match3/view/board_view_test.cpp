/*
 * Builds small boards from text and checks that what is drawn agrees with the model: skins and
 * clips, pooled visuals, walls, chains, curtains, the camera and the masks. Tests that use ViewAt,
 * Grid::Current or the controllers must call Start first, as these reach into the running level.
 * The outline and hole tests need no running level and hand a GridViewport from WindowOver
 * straight to the drawing code. Tick and RunFor let frames pass, so whatever plays out over time
 * is checked after one of them.
 */
#include "engine/render/sprite.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/templates.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/chain_controller.h"
#include "match3/view/board/curtain_view.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_border.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/board/grid_mask_for_use_prop.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/pools/game_object_pool_manager.h"
#include "support/match3_test.h"

namespace match3::test {
namespace {

// Ninety is more than the 48 cells of the largest board here, so clearing every piece of a board
// once cannot complete the goal.
constexpr auto kGoal = "moves 9; goal red 90";

// Three columns and 16 rows, with camera points on rows 4 and 11. `top` is its highest row.
std::string TallBoard(std::string_view top) {
    std::string picture(top);
    // Text rows run from the top down, so `top` becomes row 15 and the loop adds rows 14 to 0.
    for (int row = 14; row >= 0; --row)
        picture += row == 11 ? "; . .+camera:2 ." : row == 4 ? "; . .+camera:1 ." : "; . . .";
    return picture;
}

GridViewport WindowOver(std::string_view picture, GridSize size, Vector2 offset = Vector2(0)) {
    // The level is named only inside this expression, so the grid is held by a shared pointer of
    // its own while the viewport is made from it.
    const Shared<GridModel> board = MakeLevel(picture, kGoal)->CurrentGrid;
    return {{board}, *board, size, offset};
}

Ref<Element> ViewAt(int row, int col) {
    return Grid::Current()->GetElement(Grid::Current()->Model->GetCellAt(row, col)->Element);
}

using BoardViewTest = Match3Test;

TEST_F(BoardViewTest, PiecesWearTheSkinAndClipOfTheirState) {
    Start("r g H; waffle:3 stone:1 B; b y C", kGoal);
    // Row 2 is the first row of the text. The waffle with 3 hit points rests in clip "4", and the
    // stone with 1 in clip "5".
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {2, 0, "brick5_0", "still"}, {2, 1, "brick3_0", "still"}, {2, 2, "brick0_heng", "Bomb_still"},
        {1, 0, "default", "4"},      {1, 1, "default", "5"},      {0, 2, "brick_color", "Bomb_still"},
    };
    for (const auto& [row, col, skin, clip] : cases) {
        EXPECT_EQ(ViewAt(row, col)->animSkin(), skin);
        EXPECT_EQ(ViewAt(row, col)->CurrentAnimName(), clip) << skin;
    }

    const Ref<Element> crate = ViewAt(1, 0);
    crate->model()->SetHp(2);
    // The model's count is already 2 here; this call makes the view play the step "4-5", which
    // must have given way to the resting clip "5" 0.6 s later.
    crate->OnHPChange();
    EXPECT_EQ(crate->CurrentAnimName(), "4-5");
    RunFor(0.6);
    EXPECT_EQ(crate->CurrentAnimName(), "5");
    crate->model()->SetHp(3);
}

// The planks goal shows what the board shows of the planks' last layer, down to which it counts, as the ice goal shows
// ice: a goal of wooden planks over a board of pale paving was not known for what it asked.
TEST_F(BoardViewTest, ThePlanksGoalLooksAsThePlanksOnTheBoard) {
    const Shared<engine::RigData> floors = engine::RigData::Get("floor_layer");
    const engine::RigData::Skin* lastLayer = floors->FindSkin("FloorLayer_1");
    ASSERT_TRUE(lastLayer);
    const Shared<engine::Picture>& onTheBoard = lastLayer->looks.at(floors->FindBone("body")).picture;
    const Ref<SceneObject> goal = engine::Instantiate("Eliminate/requires/Tiles");
    ASSERT_TRUE(onTheBoard && goal->GetComponent<engine::Sprite>()->Picture());
    // The paths are compared rather than the pointers, so two picture objects made from the same
    // image still count as equal.
    EXPECT_EQ(goal->GetComponent<engine::Sprite>()->Picture()->path, onTheBoard->path);
}

TEST_F(BoardViewTest, AJellyVisualIsReusedAndItsOldViewCannotReachIt) {
    Start("r g H; b y C", kGoal);
    const Ref<Element> first = AssetUtility::CreateElement(ElementModel::CreateJelly(ElementColor::Red), true);
    const Ref<SceneObject> visual = first->pooledObj;
    // The layer and sorting layer are changed so that the visual goes back to the pool dirty; the
    // checks at the end expect both to be at their defaults for the next user.
    visual->SetLayerRecursively(engine::Layers::kUI);
    visual->GetComponent<engine::Renderer>()->SetSortingLayer("AboveGrid");
    Grid::Current()->DestroyItem(first);

    const Ref<Element> second = AssetUtility::CreateElement(ElementModel::CreateJelly(ElementColor::Blue), false);
    // The rest depends on getting the very same visual back: with a fresh one, the checks for
    // leftovers would prove nothing.
    ASSERT_EQ(second->pooledObj, visual);
    // A second release and a shake through the old view. Neither may touch the visual, which now
    // belongs to `second`.
    Grid::Current()->DestroyItem(first);
    first->ShowShakeAnim();
    Tick(2);

    EXPECT_EQ(visual->Parent(), second->Object());
    EXPECT_EQ(second->CurrentAnimName(), "still");
    EXPECT_EQ(visual->Layer(), engine::Layers::kDefault);
    EXPECT_EQ(second->spriteRenderer()->GetSortingLayer().Name(), "Default");
    EXPECT_EQ(second->spriteRenderer()->GetMaterial(), engine::Material::Default());
}

TEST_F(BoardViewTest, EveryConfiguredPoolServesTheFactory) {
    Start("r g H; b y C", kGoal);
    for (const auto& config : GameObjectPoolManager::Instance()->GetConfig(PoolPlace::Global))
        EXPECT_TRUE(AssetUtility::InstantiatePrefab(config.path)->GetComponent<PooledObj>()) << config.path;
}

TEST_F(BoardViewTest, TheSharedPoolsAreWholeBeforeTheBoardIsBuilt) {
    Start("r g H; b y C", kGoal);
    const Ref<GameObjectPoolManager> pools = GameObjectPoolManager::Instance();
    EXPECT_TRUE(pools->GlobalPoolsFilled());
    for (const auto& config : pools->GetConfig(PoolPlace::Global)) {
        const Ref<GameObjectPool> pool = pools->FindPool(config.path);
        ASSERT_TRUE(pool) << config.path;
        // The bound is one-sided: a pool may hold more than its configured count, but not fewer.
        EXPECT_GE(pool->CountAll(), config.countConfig) << config.path;
    }
}

TEST_F(BoardViewTest, WallsAreDrawnOnLaterScreensToo) {
    Start(TallBoard("H+wall:right . .+wall:left:2"), kGoal);
    const Ref<Grid> grid = Grid::Current();
    // Border coordinates are doubled: cell (15, 0) lies at (30, 0), so the wall on its right is
    // (30, 1) and its ends are the nodes (29, 1) and (31, 1). The lower node has the wall above
    // it, giving "1000", and the upper one has it below, giving "0010".
    EXPECT_EQ(grid->GetBorderContinuousName(29, 1), "1000");
    EXPECT_EQ(grid->GetBorderContinuousName(31, 1), "0010");
    EXPECT_TRUE(grid->Object()->FindDescendant("border_29_1"));

    // One that can break has a view of its own, which goes with it.
    EXPECT_EQ(grid->GetBorderContinuousName(29, 3), "0000");
    // The wall to the left of column 2 has border column 2 * 2 - 1 = 3. It takes 2 hits, so the
    // node at its end stays "0000" and the wall is found as a view instead.
    EXPECT_TRUE(grid->GetBorderView(grid->Model->GetBorder(30, 3)));
}

TEST_F(BoardViewTest, TheCameraTravelsAndTheWindowFollows) {
    Start(TallBoard(". . ."), kGoal);
    const Ref<GridCamera> camera = GridCamera::Current();
    int completions = 0;
    camera->MoveCompleteEvent.Subscribe(camera, [&completions](Vector3) { ++completions; });
    EXPECT_EQ(camera->Viewport.start.row, 0);

    camera->LookAt(2, false);
    EXPECT_EQ(Level().CurrentGrid->cameraInfo.CurCameraTarget, 2);
    // 7.7 units never reach the top speed, and take 1.6 s.
    RunFor(0.82);
    // The window goes from row 0 to row 7, so halfway through the 1.6 s it is about 3.5 rows
    // along. Nine rows at a fractional offset touch ten, hence the wider span until the camera
    // stops.
    EXPECT_NEAR(camera->Viewport.offsetY, 3.5f, 0.2f);
    EXPECT_EQ(camera->Viewport.Range().rowSpan, 10);
    RunFor(0.9);
    EXPECT_EQ(completions, 1);
    // Camera point 2 is on row 11, and nine rows centred there are rows 7 to 15, up to the top of
    // the board.
    EXPECT_EQ(camera->Viewport.Range().minRow, 7);
    EXPECT_EQ(camera->Viewport.Range().rowSpan, 9);
}

TEST_F(BoardViewTest, TheAimingMaskRoundsItsCornersOnABoardAwayFromTheOrigin) {
    Start("r g H; b y C", R"(moves 9; goal red 9; grid {"startRow": 3, "startCol": 5})");
    const Ref<GridMaskForUseProp> mask = Controller().gridMaskForUseProp;
    // The board covers rows 3 to 4 and columns 5 to 7, so (3, 5) is its first cell and (0, 0) lies
    // outside it and must be ignored.
    mask->Show({{3, 5}, {0, 0}});
    EXPECT_TRUE(mask->GetTileActive(3, 5));
    EXPECT_FALSE(mask->GetTileActive(0, 0));
    EXPECT_EQ(mask->ShownCornerCount(), 4);

    int corners = 0;
    for (const Ref<SceneObject>& piece : mask->Object()->Children()) {
        // Counts the objects in the scene as well, so that the mask's own number is not taken on
        // its word. Inactive pieces do not count.
        if (piece->IsActive() && piece->Name() == "Corner") {
            ++corners;
            EXPECT_EQ(piece->LocalScale(), Vector3(0.5f, 0.5f, 1));
        }
    }
    EXPECT_EQ(corners, 4);

    mask->Show({{3, 6}, {4, 5}});
    // These two cells touch only at a corner. Two lone tiles would show 4 + 4 = 8 corners, but
    // here the meeting point brings the number down to 6.
    EXPECT_EQ(mask->ShownCornerCount(), 5 + 1);
    mask->Hide();
    EXPECT_EQ(mask->ShownCornerCount(), 0);
    // Board space has the column as x and the row as y, counted from the grid's origin and not
    // from the board's first cell.
    EXPECT_EQ(Vector2(ViewAt(3, 5)->Object()->Position()), Vector2(Controller().board->TransformPoint({5, 3, 0})));
}

TEST_F(BoardViewTest, AChainCountsTheLocksThatHoldIt) {
    Start("lock:blue .+chain:blue .+chain:blue lock:blue; .+chain:red . H .", kGoal);
    const Shared<ChainController> chains = Grid::Current()->ChainController_;
    // A chain's hit points are the number of locks of its colour: two blue locks give 2, and the
    // red chain, with no red lock, has 0. The count of 2 further down is of the blue chain pieces
    // tied to one lock.
    EXPECT_EQ(CellAt(1, 1)->Obstacle->Hp(), 2);
    EXPECT_EQ(CellAt(0, 0)->Obstacle->Hp(), 0);
    EXPECT_EQ(chains->GetConnectedObstacles(CellAt(1, 0)->Element).Count(), 2);
    EXPECT_TRUE(chains->GetChainViewByPos({1, 2}, {1, 3}));
    // The two cells are neighbours, but one is blue and the other red, so no link is drawn between
    // them.
    EXPECT_FALSE(chains->GetChainViewByPos({1, 0}, {0, 0}));
}

TEST_F(BoardViewTest, ACurtainLeadsItsModel) {
    Start(". . . H; . . . .; .+curtain:closed . . .", kGoal);
    const Shared<CurtainModel> model = CellAt(0, 0)->Curtain;
    const Ref<CurtainView> curtain = Grid::Current()->GetCurtain(model);
    curtain->SetState(CurtainView::State::Opening);
    Tick(1);
    // The model counts as open one frame after the view starts to open, well before the curtain
    // has finished moving.
    EXPECT_TRUE(model->isOpen);
    curtain->SwitchState();
    RunFor(1.3);
    EXPECT_FALSE(model->isOpen);
    EXPECT_EQ(curtain->CurrentState(), CurtainView::State::Closed);
}

TEST_F(BoardViewTest, TheOutlineKeepsToTheEdgeOfAMovingWindow) {
    const auto outline = SceneObject::Create()->AddComponent<GridOutline>();
    const auto atlas = engine::Picture::Get("match3/board/tiles_0");
    outline->DrawWindow(WindowOver("r", {3, 3}), atlas);
    std::vector<int> ids;
    for (const GridBorderNode& node : outline->ActiveNodes())
        ids.push_back(node.AssetId);
    // The lone cell touches each of its four corner nodes from a different side, and each id is a
    // different single bit.
    EXPECT_EQ(ids, std::vector({2, 1, 8, 4}));

    outline->DrawWindow(WindowOver("r g b y r g b", {1, 4}, {0.7f, 0}), atlas);
    const auto& nodes = outline->ActiveNodes();
    // Cell 0 is centred on x = 0, so the window's left edge is at -0.5 + 0.7 = 0.2, and the first
    // node moves there with half of its tile. The next node's tile spans 0 to 1 and loses what
    // lies before 0.2, which leaves 0.8.
    EXPECT_NEAR(nodes[0].Object()->LocalPosition().x, 0.2f, 1e-5);
    EXPECT_NEAR(nodes[0].ClipRect().width, 0.5f, 1e-5);
    EXPECT_NEAR(nodes[1].ClipRect().x, 0.2f, 1e-5);
    EXPECT_NEAR(nodes[1].ClipRect().width, 0.8f, 1e-5);
}

TEST_F(BoardViewTest, HolesCoverWhatIsNoCell) {
    using Holes = std::vector<GridMask::Hole>;
    EXPECT_EQ(GridMask::FindHoleRects(WindowOver("r g; b y", {2, 2})), Holes{});
    // A hole is given as first column, first row, end column and end row, with the ends exclusive.
    // The gap at row 1, column 1 is therefore {1, 1, 2, 2}.
    EXPECT_EQ(GridMask::FindHoleRects(WindowOver("r - g; b y r", {2, 3})), Holes({{1, 1, 2, 2}}));
    // Gaps above one another join into one rectangle, but neighbouring columns stay apart, so two
    // empty columns give two holes.
    EXPECT_EQ(GridMask::FindHoleRects(WindowOver("- - r; - - g; - - b", {3, 3})), Holes({{0, 0, 1, 3}, {1, 0, 2, 3}}));
}

} // namespace
} // namespace match3::test
