/*
 * Checks what changes from one turn to the next: clocks that run down, a telephone call that goes
 * round, things that open and shut, and the moods of the fairy. PassTurn stands for a finished
 * turn, while Hit settles the board without ending one, so the order of the two calls decides what
 * state a piece is in when it is struck. Some tests also read the view, to see that its animation
 * or number agrees with the model.
 */
#include "small_board_test.h"

#include "engine/rig/rig.h"
#include "match3/view/board/edge_fade.h"
#include "match3/view/elements/alarm_clock_number.h"
#include "match3/view/elements/element_fairy.h"
#include "match3/view/grid.h"

namespace match3::test {
namespace {

using TurnTaking = SmallBoardTest;

TEST_F(TurnTaking, AClockThatRunsOutLosesTheLevelAndAChainedOneStands) {
    Lay("clock:red:sub2 clock:green:sub1+chain:blue lock:blue");
    PassTurn();
    // Red goes from 2 to 1. The green clock already stood at 1 and would have ended the game on
    // this turn but for its chain.
    EXPECT_EQ(Piece(0, 0).SubType, 1);
    EXPECT_FALSE(Controller().MeetGameOverCondition());
    PassTurn();
    EXPECT_TRUE(Controller().MeetGameOverCondition());
    EXPECT_EQ(Piece(0, 1).SubType, 1);
}

TEST_F(TurnTaking, AClocksFaceEndsOnItsNumberWhateverIsAdded) {
    Lay("clock:red:sub1", "goal clock 2");
    ASSERT_TRUE(Rules().TryTriggerClockCountUp(8));
    Settle();
    EXPECT_EQ(Piece(0, 0).SubType, 9);
    // 1 and 8 make 9, and the face must show the sum and not a number passed on the way.
    EXPECT_EQ(Controller().GetElementView(0, 0)->ClockNumber()->dan->Skin(), "9");
    Hit(0, 0);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(TurnTaking, AnOpenCuckooClockShutsAfterOneMoreTurn) {
    Lay("cuckooclock:2", "goal cuckooclock 2");
    Hit(0, 0);
    // The clock stays open at 1 through the first turn, shuts on the second with its 2 restored,
    // and stays shut on the third.
    for (const int hp : {1, 2, 2}) {
        PassTurn();
        EXPECT_EQ(Piece(0, 0).Hp(), hp);
    }
    // No turn passes between these hits, so it cannot shut in the meantime.
    Hit(0, 0);
    Hit(0, 0);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(TurnTaking, OnlyTheRingingTelephoneBreaksAndTheCallGoesRound) {
    Lay("telephone:sub2 telephone:sub1 telephone:sub3", "goal telephone 9");
    EXPECT_EQ(Controller().GetElementView(0, 1)->CurrentAnimName(), "dianhua2");
    Hit(0, 0);
    EXPECT_EQ(Collected(), 0);
    Hit(0, 1);
    EXPECT_EQ(Collected(), 1);
    // The call goes by sub number: after sub1 come sub2 at column 0 and sub3 at column 2. Then it
    // is back at column 0, as the broken telephone is left out.
    for (const int col : {0, 2, 0}) {
        PassTurn();
        EXPECT_EQ(Rules().Grid->telephoneCurrent->Col, col);
        EXPECT_EQ(Controller().GetElementView(0, col)->CurrentAnimName(), "dianhua2");
    }
}

TEST_F(TurnTaking, ARugDyesABareJellyOnly) {
    Lay("r+rug:blue H+rug:green r+pretzel+rug:green");
    PassTurn();
    EXPECT_EQ(Piece(0, 0).Color(), ElementColor::Blue);
    // The piece drawn as H has no colour and must not take the rug's; the red jelly is shielded by
    // its pretzel.
    EXPECT_EQ(Piece(0, 1).Color(), ElementColor::None);
    EXPECT_EQ(Piece(0, 2).Color(), ElementColor::Red);
}

TEST_F(TurnTaking, AShellBreaksOnlyWhileOpen) {
    Lay("alternater:sub1", "goal alternater 2");
    PassTurn();
    // The first turn has shut the shell, so this hit is lost. The next turn opens it again.
    Hit(0, 0);
    EXPECT_EQ(Collected(), 0);
    PassTurn();
    Hit(0, 0);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(TurnTaking, MushroomsGrowAndCurtainsAreDrawn) {
    Lay("r g b; g b r; b+curtain:open r mushroom:sub2");
    PassTurn();
    EXPECT_TRUE(Piece(0, 2).IsLittleMushroom());
    // The curtain is written at (0, 0) but covers (1, 1) too. It changes over at each turn.
    EXPECT_TRUE(CellAt(1, 1)->HasClosedCurtain());
    PassTurn();
    EXPECT_FALSE(Piece(0, 2).IsLittleMushroom());
    EXPECT_FALSE(CellAt(1, 1)->HasClosedCurtain());
}

TEST_F(TurnTaking, ACopierTakesTheColourMatchedBesideIt) {
    Lay("- g - -; g r g colorcopier");
    Swap({1, 1}, {0, 1});
    // The swap completes a row of three greens next to the copier.
    Settle();
    EXPECT_EQ(Piece(0, 3).Name(), "JellyGreen");
}

TEST_F(TurnTaking, TheFairyCheersAClearedRoadAndWorriesAtFiveMoves) {
    Lay("fairy+road:left:right r+pretzel+road:left:right");
    const Ref<ElementFairy> fairy = Running::Board().GetShip();
    Rules().Unsettle();
    Rules().EliminateCell(CellAt(0, 1), ElimSource::Bomb);
    // Read without settling, while the cheer is still playing.
    EXPECT_EQ(fairy->CurrentAnimName(), "happy");
    Level().SetMoves(5);
    // Runs her animation on by itself, past the cheer, so that the next one is picked with five
    // moves left.
    fairy->anim()->Advance(1);
    EXPECT_EQ(fairy->CurrentAnimName(), "worried");
}

TEST_F(TurnTaking, TheFairyFidgetsNowAndThenButNotInHerFirstRounds) {
    Lay("fairy+road:left:right r+road:left:right");
    const Ref<ElementFairy> fairy = Running::Board().GetShip();
    const auto isFidgeting = [&] {
        return fairy->TestStates({ElementFairy::State::Idle}) || fairy->CurrentAnimName() == "idle";
    };
    for (int round = 1; round < ElementFairy::ROUND_COUNT_PLAY_IDLE; ++round) {
        PassTurn();
        EXPECT_FALSE(isFidgeting()) << round;
    }
    // Two in five rounds from then on.
    bool hasFidgeted = false;
    // At two in five, forty rounds without a fidget have a chance of about one in a billion.
    for (int round = 0; round < 40 && !hasFidgeted; ++round) {
        PassTurn();
        hasFidgeted = isFidgeting();
    }
    EXPECT_TRUE(hasFidgeted);
}

TEST(EdgeFade, FallsFromHalfACellInsideTheOutlineToTheOverhang) {
    const EdgeFade fade({0, 0, 10, 10}, 2, 0.1f);
    EXPECT_EQ(fade.AlphaAt({9, 1}), 1);
    // The fade is 0.6 wide, from 0.5 inside the outline to 0.1 outside. A point on the outline has
    // 0.5 of that behind it, which leaves about 0.17.
    EXPECT_NEAR(fade.AlphaAt({10, 5}), 1 - 0.5f / 0.6f, 0.001f);
    EXPECT_EQ(fade.AlphaAt({5, -1}), 0);
}

} // namespace
} // namespace match3::test
