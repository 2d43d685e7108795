/*
 * Checks what spreads from one cell to others: cotton, jam, honey and bubbles. PassTurn brings on
 * what happens at the end of a turn, and Hit what a blow sets off. Both settle the board, so the
 * cells can be read straight afterwards. Bubble nozzles are triggered through the rules instead,
 * which lets a test look at the commands before they have run.
 */
#include "small_board_test.h"

namespace match3::test {
namespace {

using enum ElementType;
using Spreading = SmallBoardTest;

TEST_F(Spreading, CottonTakesOneCellATurnAndJelliesBeforeSpecialPieces) {
    Lay("H cottoncandy r g+wall:left", "goal cottoncandy");
    PassTurn();
    EXPECT_EQ(Piece(0, 2).Type, CottonCandy);
    PassTurn();
    EXPECT_EQ(Piece(0, 0).Type, CottonCandy);
    PassTurn();
    EXPECT_EQ(Piece(0, 3).Type, Jelly) << "behind its wall";
    // A goal without a number follows the cotton on the board: one at the start and two cells
    // taken.
    EXPECT_EQ(Level().targets[0]->NumReq, 3);
}

TEST_F(Spreading, CottonFillsAGapFromTwoThreeOrFourSides) {
    // Each picture has a single jelly, so a count of zero means that it was taken.
    for (const char* picture :
         {"cottoncandy r; cottoncandy cottoncandy", "cottoncandy r cottoncandy; - cottoncandy -",
          "- cottoncandy -; cottoncandy r cottoncandy; - cottoncandy -", "cottoncandy r cottoncandy"}) {
        Lay(picture);
        PassTurn();
        EXPECT_EQ(Count(Jelly), 0) << picture;
    }
}

TEST_F(Spreading, AMachineStartsOnlyInATurnThatLeftNoCottonAndBrokeNone) {
    Lay("cottoncandycreator r - cottoncandy");
    PassTurn();
    EXPECT_EQ(Count(CottonCandy), 1);
    // A hit alone does not end a turn. With this flag the settling inside Hit does, and the
    // machine must stay idle because cotton was broken in that turn.
    Rules().Round.isSwapDoneThisRound = true;
    Hit(0, 3);
    EXPECT_EQ(Count(CottonCandy), 0);
    PassTurn();
    EXPECT_EQ(Piece(0, 1).Type, CottonCandy);
}

TEST_F(Spreading, AMatchSpreadsJamAndTheGoalShowsIt) {
    Lay("- r -; r+jam g r", "goal jam 9");
    Swap({1, 1}, {0, 1});
    Settle();
    // The match covers three cells, but the first had jam already, so two are new.
    EXPECT_EQ(Collected(), 2);
    EXPECT_EQ(Level().targets[0]->NumFlyArrived, 2);
}

TEST_F(Spreading, AJamJarThrowsOnEveryThirdHit) {
    Lay("jamjar r g", "goal jam 9");
    // The fourth hit begins a new count of three.
    for (const int expected : {0, 0, 1, 1}) {
        Hit(0, 0, ElimSource::Side);
        EXPECT_EQ(Collected(), expected);
    }
}

TEST_F(Spreading, AHoneyJarSplashesItsRowPastWhatTakesNone) {
    Lay("g waffle waffle waffle waffle; b honeyjar:sub1 r+tiles y g", "goal honey 9");
    Hit(0, 1);
    // The splash skips the tiles at column 2 and goes on to columns 3 and 4, but not up to row 1.
    for (const int col : {0, 3, 4}) {
        EXPECT_TRUE(CellAt(0, col)->Addition()->IsHoney());
    }
    EXPECT_TRUE(CellAt(0, 2)->Addition()->IsTiles());
    EXPECT_FALSE(CellAt(1, 0)->HasAddition());
    Hit(0, 4);
    // The goal counts honey when it is cleared, not when it is laid.
    EXPECT_EQ(Level().targets[0]->NumFlyArrived, 1);
}

// Each aims at all three pieces that can be wrapped; the second bubble to reach a piece bursts.
TEST_F(Spreading, NozzlesThatFireTogetherAimAloneAndWrapAPieceOnce) {
    Lay("bubblenozzle:101 bubblenozzle:101 r g");
    // At zero the nozzle is ready to fire; once it has fired, the countdown is back at 3. The
    // third piece to wrap is the rocket that Lay adds.
    Piece(0, 0).SetTriggerCD(0);
    Piece(0, 1).SetTriggerCD(0);
    Rules().Unsettle();
    ASSERT_TRUE(Rules().TriggerBubbleNozzles());
    const std::string queued = Rules().Commander_.ToString();
    // Different first and last positions mean that the name occurs at least twice, so both nozzles
    // were queued together.
    EXPECT_NE(queued.find("SprayBubblesCmd"), queued.rfind("SprayBubblesCmd")) << queued;
    Settle();
    EXPECT_EQ(Count([](const Ref<CellModel>& cell) { return cell->HasBubble(); }), 3);
    EXPECT_EQ(Piece(0, 0).TriggerCD(), 3);
    EXPECT_EQ(Piece(0, 1).TriggerCD(), 3);
}

TEST_F(Spreading, ABubbleIsDroppedWhenItsPieceHasGoneMeanwhile) {
    Lay("bubblenozzle:101 r");
    Piece(0, 0).SetTriggerCD(0);
    ASSERT_TRUE(Rules().TriggerBubbleNozzles());
    // The bubble is already aimed when this hit takes its jelly away.
    Hit(0, 1);
    EXPECT_FALSE(CellAt(0, 1)->HasObstacle());
}

TEST_F(Spreading, ANozzleBesideTheBoardWrapsTheCellThatItFaces) {
    Lay("r+nozzle:left g");
    Rules().Unsettle();
    Rules().SprayOutBubbles(1);
    Settle();
    EXPECT_TRUE(CellAt(0, 0)->HasBubble());
}

} // namespace
} // namespace match3::test
