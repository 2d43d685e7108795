// Whole rounds, with the real views: falling, hits on layers, boosters and the bonus phase.

#include "match3/bridge/match3_item_manager.h"
#include "match3/engine/core/jamming_time_cmd.h"
#include "match3/engine/elimination/strike_cell_cmd.h"
#include "match3/engine/game_manager.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/engine/running.h"
#include "match3/engine/unjudged_board_test.h"
#include "match3/view/element.h"

namespace match3::test {
namespace {

// Calls the rules directly instead of going through touches. Each helper ends in Settle, so a test
// reads the board after the falls and cascades that its action set off.
class Match3Board : public UnjudgedBoardTest {
protected:
    void Hit(int row, int col, ElimSource source) {
        Rules().EliminateCell(CellAt(row, col), source);
        Rules().StartSideEliminate();
        Rules().Unsettle();
        Settle();
    }
    void Mow(int row, int col) {
        Rules().ClearCell(CellAt(row, col), 0.1f);
        Rules().Unsettle();
        Settle();
    }
    // `other` is needed by the glove, which exchanges two pieces; the spoon, brush and colour bomb
    // take one cell.
    void Use(PropsType prop, const Ref<CellModel>& cell, const Ref<CellModel>& other = nullptr) {
        Rules().UseProps(prop, cell, other);
        Settle();
    }
};

TEST_F(Match3Board, AMatchFallsAndCascades) {
    // The first row of a picture is the top one, while cell rows count from the bottom. The swap
    // lines up three reds in the right column. The y and b above them drop, the b lands beside the
    // two in row 1, and that second match supplies the three blues counted below.
    Open("- - b; - - y; g y r; b b r; y r g", "generators manual; goal red 9; goal blue 9");
    Swap({0, 1}, {0, 2});
    Settle();
    EXPECT_EQ(Picture(), "- - _; - - _; _ _ _; g y _; y g y");
    EXPECT_EQ(Level().targets[1]->NumElim, 3);
    EXPECT_EQ(Controller().levelLog.continuousElim[1], 1);
}

TEST_F(Match3Board, PiecesFindTheirWay) {
    // In order: a straight fall, a fall through cells that hold no piece, a jump from one teleport
    // to the other, a slide sideways under a waffle, then a wall and a pretzel that each hold the
    // piece in place.
    const std::pair<const char*, const char*> cases[] = {
        {"r; b; _; _", "_; _; r; b"},
        {"r; |; |; _", "_; |; |; r"},
        {"r+tele:1 -; - _+tele:2; - _", "_ -; - _; - r"},
        {"r waffle; b _; g _", "_ Waffle; b _; g r"},
        {"r+wall:down; _", "r; _"},
        {"r+pretzel; _", "r; _"},
    };
    for (const auto& [before, after] : cases) {
        Open(before);
        Settle();
        EXPECT_EQ(Picture(), after);
    }
}

TEST_F(Match3Board, HolesUnderBlockersRefillFromTheSides) {
    // The waffles stand in the second row from the top, so nothing can drop straight into the
    // cells beneath them; those fill up if pieces slide in from the neighbouring columns. A "." in
    // the shape is an empty cell.
    Open(Filled(7, 5, "_", {{{5, 1}, "waffle:6"}, {{5, 2}, "waffle:6"}}), "colors r b g y p o k");
    Settle();
    EXPECT_THAT(Shape(), testing::Not(testing::HasSubstr(".")));
}

TEST_F(Match3Board, AMatchHitsTheLayersOnAndBesideIt) {
    Open("waffle:2 b+container:2 - -; r+tiles:2 r+pretzel y r", "generators manual; goal tiles");
    // The swap brings the third red to column 2, and the match covers columns 0 to 2 of the bottom
    // row. The waffle lies above column 0 and loses one of two layers, as do the tiles under the
    // match there. In column 1 the pretzel takes the hit for its piece, which therefore stays.
    Swap({0, 3}, {0, 2});
    Settle();
    EXPECT_EQ(CellAt(1, 0)->Element->Hp(), 1);
    EXPECT_EQ(CellAt(0, 0)->Addition()->Hp(), 1);
    EXPECT_FALSE(CellAt(0, 1)->HasObstacle());
    EXPECT_TRUE(CellAt(0, 1)->HasElement()) << "the pretzel has taken its hit";
    EXPECT_EQ(CellAt(1, 1)->Obstacle->Hp(), 2) << "so nothing was eliminated beside the container";
    EXPECT_EQ(Level().targets[0]->NumElim, 1);
}

// A refill rule that keeps a piece coming until the player clears one hears what the swap's match has hit.
TEST_F(Match3Test, APieceThatComesUntilClearedSkipsTheRoundThatClearedOne) {
    const auto cupcakesAfterSwap = [&](const char* picture) {
        Start(picture,
              R"(goal red 99; generator 1 {"geneConditionElim": [{"element": {"type": 3}, "maxOnBoard": 3}]})");
        // Row 0 becomes r r r b, a match in columns 0 to 2. In the first picture the cupcake is in
        // the top right corner, out of its reach, so two more come and the cap of three is met. In
        // the second it stands right above column 0 and is cleared by the match, after which no
        // other comes.
        Swap({0, 2}, {0, 3});
        Settle();
        return engine::CountOf(Engine::GetActiveCells(*Level().CurrentGrid, ElementType::CupCake));
    };
    EXPECT_EQ(cupcakesAfterSwap("g y g cupcake; y g y b; r r b r"), 3) << "two come, up to the cap";
    EXPECT_EQ(cupcakesAfterSwap("g y g y; cupcake g y b; r r b r"), 0) << "the match beside one clears it";
}

TEST_F(Match3Board, ACellRefillsWhenTheObstacleOverNothingBreaks) {
    // A firework and a fish's blast each break it, and so does the spoon.
    for (const ElimSource source : {ElimSource::FireWork, ElimSource::Bomb}) {
        // The pretzel covers a cell without a piece. Once it breaks, the cell must count as open
        // again, or the r above would stay where it is.
        Open("r; _+pretzel");
        Hit(0, 0, source);
        EXPECT_EQ(Picture(), "_; r") << ToInt(source);
    }
    Open("r; _+pretzel");
    Use(PropsType::Spoon, CellAt(0, 0));
    EXPECT_EQ(Picture(), "_; r");
}

TEST_F(Match3Board, MowingSparesChainsAndCarriages) {
    Open("r+pretzel:2+icelayer:2 b+chain:red lock:red waffle+tiles musicnote:red+icelayer");
    // A carriage without its train.
    CellAt(0, 3)->Element->Type = ElementType::TrainCarriage;
    CellAt(0, 3)->Element->SubType = 1;
    // Read before mowing, since the picture does not say how many links the chain has.
    const int links = CellAt(0, 1)->Obstacle->Hp();
    // Column 2, the lock, is left out and so stays as it was.
    for (const int col : {0, 1, 3, 4}) {
        Mow(0, col);
    }
    // Column 1 reads as empty because its piece was mown, although the chain over it keeps its
    // links. The carriage and the music note stay too, and lose just what lay beneath them.
    EXPECT_EQ(Shape(), "..###");
    EXPECT_EQ(CellAt(0, 1)->Obstacle->Hp(), links);
    EXPECT_FALSE(CellAt(0, 0)->HasAddition() || CellAt(0, 3)->HasAddition() || CellAt(0, 4)->HasAddition());
}

// One layer a frame from the top, the first in the frame that finds them, and the end in the frame after the last.
TEST_F(Match3Board, MowingClearsALayerAFrame) {
    Open("r+pretzel:2+icelayer:2");
    const Ref<CellModel> cell = CellAt(0, 0);
    Rules().ClearCell(cell, 0.1f);
    Rules().Unsettle();
    const auto layers = [&] {
        return std::tuple(cell->HasObstacle() ? cell->Obstacle->Hp() : 0, cell->HasElement(),
                          cell->HasAddition() ? cell->Addition()->Hp() : 0);
    };
    // Hit points of the pretzel, whether the piece is there, and hit points of the ice layer,
    // after each tick. The third frame takes the piece and one ice layer together, so five layers'
    // worth of hits need four frames.
    const std::tuple<int, bool, int> frames[] = {{1, true, 2}, {0, true, 2}, {0, false, 1}, {0, false, 0}};
    for (const auto& expected : frames) {
        Tick();
        EXPECT_EQ(layers(), expected);
    }
    // The command outlives the clearing: it is still listed after the fifth tick and gone after
    // the sixth.
    Tick();
    EXPECT_TRUE(Rules().Commander_.ContainsCommand(typeid(ClearCellCmd)));
    Tick();
    EXPECT_FALSE(Rules().Commander_.ContainsCommand(typeid(ClearCellCmd)));
    Settle();
}

TEST_F(Match3Board, BoostersCostNoMove) {
    Open(Filled(3, 3, "waffle", {{{0, 0}, "waffle:3+pretzel+tiles:2"}, {{0, 1}, "r"}, {{0, 2}, "b"}}));
    // One spoon takes the waffle's three layers, the pretzel and both tiles at once, where a
    // single match would take one layer.
    Use(PropsType::Spoon, CellAt(0, 0));
    EXPECT_TRUE(CellAt(0, 0)->IsCompletelyEmpty());
    Use(PropsType::Glove, CellAt(0, 1), CellAt(0, 2));
    EXPECT_EQ(CellAt(0, 1)->ShowedColor(), ElementColor::Blue);
    // The brush clears the whole of row 2 and column 0. Shape lists the top row first, so row 2 is
    // the leading "...".
    Use(PropsType::Brush, CellAt(2, 0));
    EXPECT_EQ(Shape(), "... .## .##");
    // The glove has just put the red piece into column 2. It is the one red on the board, so the
    // colour bomb empties that cell alone.
    Use(PropsType::ColorBomb, CellAt(0, 2));
    EXPECT_EQ(Shape(), "... .## .#.");
    EXPECT_EQ(Level().Moves(), 20);
}

TEST_F(Match3Board, AStepPieceGrantsItsMoves) {
    Open("addstep:sub3");
    Hit(0, 0, ElimSource::Bomb);
    // The level opens with 20 moves, and the piece adds three.
    EXPECT_EQ(Level().Moves(), 23);
    RunFor(3);
}

TEST_F(Match3Board, AReplacementSparesWhatHasTakenItsTargetsPlace) {
    for (const bool isBought : {false, true}) {
        Open("b; r");
        const auto bomb = ElementModel::CreateBomb(BombType::Horizontal, ElementColor::None);
        // The command is aimed at the r in the bottom cell. The spoon removes that r before the
        // replacement comes due, and the b from above falls into its cell. An ordinary replacement
        // then gives up and leaves the b, while one with mustBePlaced turns whatever is in the
        // cell into the bomb.
        const auto command = MakeShared<JammingTimeCmd>(CellAt(0, 0)->Element, bomb, 2);
        command->mustBePlaced = isBought;
        Rules().Commander_.AddCommand(command);
        Hit(0, 0, ElimSource::Spoon);
        EXPECT_EQ(Picture(), isBought ? "_; H" : "_; b");
    }
}

TEST_F(Match3Board, ChosenBoostersAndTheBasketReachTheBoard) {
    Match3ItemManager& items = Match3ItemManager::Instance();
    Open(Filled(4, 4, "."));
    items.replaceItems = {PropsType::HoriAndVert, PropsType::Spoon, PropsType::BigBomb};
    items.grapeHarvestReplaceLevel = 4;
    Rules().InitReplaceItems();
    EXPECT_TRUE(Controller().IsShowTutor);
    // The flag is up while the boosters fly in, so the wait has to come before Settle; otherwise
    // the bombs could be counted too early.
    ASSERT_TRUE(RunUntil([&] { return !Controller().IsShowTutor; }));
    Settle();
    EXPECT_EQ(Count(ElementType::Bomb), 7);
    // Boosters that were placed leave the list. The spoon does not go onto the board as a piece,
    // so it remains.
    EXPECT_THAT(items.replaceItems, testing::ElementsAre(PropsType::Spoon));

    // A flight ends with its level.
    Rules().ReplaceItemsWithTween({{PropsType::Plane, Vector3(0)}});
    Open("r b");
    // The new level was opened with a flight still on its way. Were it to land here, it would
    // start a round or change a piece, so both the round's number and the picture are compared
    // after two seconds.
    const int round = Rules().Round.step;
    Settle();
    RunFor(2);
    EXPECT_EQ(Rules().Round.step, round);
    EXPECT_EQ(Picture(), "r b");
}

TEST_F(Match3Board, TheFinaleSpendsEveryMoveAndEveryBomb) {
    Open(Filled(6, 6, ".", {{{0, 0}, "C"}}), "moves 7; goal red 1");
    Level().CheatWin();
    Controller().PlayStep = LevelPlayStep::JammingTime;
    Controller().StartRoutine(Rules().ShowGrandFinalBoom());
    RunFor(2);
    // Seven from the seven moves and one from the C that was on the board at the start. By now the
    // pieces have changed, but no bomb has gone off yet.
    EXPECT_EQ(Count(ElementType::Bomb), 8);
    Settle();
    EXPECT_EQ(Level().Moves(), 0);
    EXPECT_EQ(Count(ElementType::Bomb), 0);
}

// Each move left turns a piece into a bomb a little sooner after the one before, and the counter follows each.
TEST_F(Match3Board, TheFinaleChangesItsPiecesEverSoonerAndCountsTheMovesDownInStep) {
    Open(Filled(4, 4, "."), "moves 3; goal red 1");
    Level().CheatWin();
    Controller().PlayStep = LevelPlayStep::JammingTime;
    Controller().StartRoutine(Rules().ShowGrandFinalBoom());
    // The pieces change at 0.4, 0.65 and 1.05 s, the counter falls at 0.2, 0.75 and 1.15 s, and the bombs go off
    // from 1.55 s on.
    const struct {
        // Each moment lies between two events: 0.7 s, for instance, comes after the second change
        // at 0.65 and before the counter falls at 0.75.
        double at;
        int moves;
        int bombs;
    } moments[] = {{0.3, 2, 0}, {0.5, 2, 1}, {0.7, 2, 2}, {0.9, 1, 2}, {1.1, 1, 3}, {1.3, 0, 3}, {1.5, 0, 3}};
    double now = 0;
    for (const auto& [at, moves, bombs] : moments) {
        // exchange returns the previous moment and stores the new one, so just the difference is
        // run: for the second row 0.5 - 0.3, or 0.2 s.
        RunFor(at - std::exchange(now, at));
        EXPECT_EQ(Level().Moves(), moves) << at;
        EXPECT_EQ(Count(ElementType::Bomb), bombs) << at;
    }
    Settle();
    EXPECT_EQ(Count(ElementType::Bomb), 0);
}

TEST_F(Match3Test, AShuffleSwirlsEveryPieceToItsNewCell) {
    // Every row and column holds three different colours, while a single swap can complete a line
    // just where two pieces already agree. The board thus has no move and shuffles on its own,
    // once.
    Start("r b g; b g r; y r b", "generators manual; goal red 9");
    Settle();
    EXPECT_EQ(Controller().levelLog.shuffleCount, 1);
    EXPECT_TRUE(Engine::Instance()->CheckSwappable());
    EXPECT_THAT(BoardAudit::FindProblems(), testing::IsEmpty());
}

// A search too long for one frame is spread over several, while the board waits: it takes no touch, shows no hint and
// keeps its pieces until the deal is found.
TEST_F(Match3Test, ALongShuffleWaitsForItsDealOverFrames) {
    Start("r r cupcake r r; g r g cupcake r; r b r r g; b r r g r; r r g r r; r g r r b; g r r b -",
          "generators manual; goal green 99");
    Settle();
    const std::string before = Picture();
    std::optional<bool> dealt;
    Controller().DoShuffle([&](bool found) { dealt = found; });
    int frames = 0;
    // The limit of 600 frames ends the loop if the search never reports back; `dealt` is then
    // still unset and the ASSERT below fails.
    for (; !dealt && frames < 600; ++frames) {
        EXPECT_TRUE(Controller().IsShuffling());
        EXPECT_FALSE(Controller().isMoveAble());
        EXPECT_FALSE(Controller().SwapHintPair);
        EXPECT_EQ(Picture(), before);
        Tick();
    }
    EXPECT_GT(frames, 1) << "the search was made in one frame";
    ASSERT_EQ(dealt, true);
    // The callback comes when the deal is found, before the pieces have moved, so the board counts
    // as shuffling until it settles.
    EXPECT_TRUE(Controller().IsShuffling()) << "the pieces swirl";
    Settle();
    EXPECT_FALSE(Controller().IsShuffling());
    // However many frames the search took, it is logged as one shuffle.
    EXPECT_EQ(Controller().levelLog.shuffleCount, 1);
    EXPECT_THAT(BoardAudit::FindProblems(), testing::IsEmpty());
}

TEST_F(Match3Test, AOneCellBeltLeavesItsPieceWhereItIs) {
    Start("y+belt:right:right:to7:from7 b r b; g r b g; b g g y", "generators manual; goal green 9");
    // Rows count from the bottom: the belt is in the top row.
    const Shared<ElementModel> rider = CellAt(2, 0)->Element;
    // The view is fetched before the swap, so the same object is followed through the whole move.
    const Ref<Element> view = Running::ViewOf(rider);
    const Vector3 home = view->Object()->LocalPosition();
    // The swap makes three greens in columns 1 to 3 of the bottom row. Column 0 is untouched, so
    // the rider has no reason to fall and a shift of its view can come from the belt alone.
    Swap({0, 3}, {1, 3});
    float farthest = 0;
    // The distance is taken in each frame, because a piece that slid away and came back would pass
    // a check made at the end.
    for (int frame = 0; frame < 180; ++frame) {
        Tick();
        farthest = std::max(farthest, engine::Length(view->Object()->LocalPosition() - home));
    }
    Settle();
    EXPECT_EQ(Level().Moves(), 19) << "the swap was made";
    EXPECT_EQ(CellAt(2, 0)->Element, rider);
    EXPECT_LT(farthest, 0.01f) << "the piece slid away from its own cell";
}

TEST_F(Match3Board, LeavingAPassedLevelReadiesTheNext) {
    Open("r b");
    const Ref<GameManager> manager = GameManager::GetInstance();
    // The status, like the level number, is taken before the exit: afterwards CurrLevel is -1, and
    // the shared pointer keeps the status readable.
    const Shared<LevelStatus> status = manager->CurrLevelStatus;
    const int played = manager->CurrLevel();
    status->IsPass = true;
    manager->ExitScene();
    EXPECT_EQ(manager->CurrLevel(), -1);
    EXPECT_TRUE(status->IsLastPass);
    EXPECT_EQ(status->Level, played + 1);
}

// A hasty player, who swaps, taps and uses boosters while pieces are still falling.
class Match3Haste : public UnjudgedBoardTest, public testing::WithParamInterface<int> {};

TEST_P(Match3Haste, TheBoardAlwaysSettlesSound) {
    // Seeding comes before Open, so a failing seed brings back the same random choices.
    engine::Random::SetSeed(GetParam());
    Open("H . . . . . .; . . - . . C .; . waffle:6 . B .+pretzel:2 . .; . . P . | . V; .+tele:1 . . . . . .;"
         "- . .+wall:up . . - .+tele:2; - C . . .+container:3 . .+tiles:3",
         "moves 99; goal pink 1; drop H 60; drop P 60; drop B 40; drop C 20");
    for (int burst = 0; burst < 4; ++burst) {
        for (int action = 0; action < 20; ++action) {
            // Fetched anew for each action, because the board is still changing between them.
            const auto cells = Rules().Grid->ActiveCells();
            const Ref<CellModel> cell = cells[engine::Random::Range(0, engine::CountOf(cells))];
            const auto pairs = Rules().GetAllSwapablePairs(Rules().Grid->activeRange);
            const PropsType prop = action % 2 == 0 ? PropsType::Spoon : PropsType::Brush;
            // In a burst of 20 this picks actions 6 and 13: the first is even and uses the spoon,
            // the second is odd and uses the brush. If the cell cannot take the booster, the
            // action becomes a tap or a swap instead.
            if (action % 7 == 6 && cell->CanUseProp(prop)) {
                Rules().UseProps(prop, cell);
            } else if (!Rules().TriggerBombByClick(cell) && !pairs.empty()) {
                // The tap in the condition above has already acted if the cell held a bomb; a swap
                // is made when it did not and at least one pair can be swapped.
                const auto& pair = pairs[engine::Random::Range(0, engine::CountOf(pairs))];
                Swap(pair->activeCell->Pos(), pair->passiveCell->Pos());
            }
            // A short, random wait in place of Settle, so that the next action usually meets
            // pieces still in motion.
            Tick(engine::Random::Range(1, 30));
        }
        Settle();
    }
}

// The end of the range is exclusive: the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, Match3Haste, testing::Range(0, 3));

} // namespace
} // namespace match3::test
