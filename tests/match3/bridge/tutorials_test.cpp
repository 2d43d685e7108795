// The scripted lessons of the first match-3 levels.

#include "match3/bridge/match3_tutor_manager.h"
#include "support/match3_test.h"

namespace match3::test {
namespace {

class Tutorials : public Match3Test {
protected:
    static Match3TutorManager& Tutor() { return Match3TutorManager::Instance(); }
    static std::string Current() { return Tutor().currTutor ? Tutor().currTutor->tutorName : "none"; }
};

// Level 1 shows where to swap, then the goals and the moves, each of which waits a second before a tap ends it.
TEST_F(Tutorials, AStepLetsOnlyItsCellsBeTouchedAndTapStepsFollowOneAnother) {
    StartLevel(1);
    ASSERT_EQ(Current(), "Level1_Swap");
    EXPECT_FALSE(Tutor().IsAllowMove(CellAt(0, 1)));
    EXPECT_TRUE(Tutor().IsAllowMove(CellAt(3, 3)));
    EXPECT_FALSE(Tutor().CheckCellClickable({CellAt(0, 1), CellAt(2, 3)}));
    EXPECT_TRUE(Tutor().CheckCellClickable({CellAt(0, 1), nullptr}));

    Swap({1, 2}, {1, 3});
    Settle();
    EXPECT_EQ(Level().RellyCostMoves, 0);
    Swap({3, 3}, {2, 3});
    Settle();
    ASSERT_EQ(Current(), "Level1_Goals");
    EXPECT_TRUE(Controller().tutorPanel->TouchBroad->IsActive());

    LevelController::TryTutorEnd();
    EXPECT_EQ(Current(), "Level1_Goals");
    RunFor(1.1);
    LevelController::TryTutorEnd();
    EXPECT_EQ(Current(), "Level1_Moves");
    EXPECT_EQ(Level().RellyCostMoves, 2);
    RunFor(1.1);
    LevelController::TryTutorEnd();
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(Controller().tutorPanel->TouchBroad->IsActive());
}

TEST_F(Tutorials, AStepLeftAloneClosesAfterThirtySeconds) {
    StartLevel(1);
    ASSERT_EQ(Current(), "Level1_Swap");
    RunFor(29);
    EXPECT_EQ(Current(), "Level1_Swap");
    RunFor(1.5);
    EXPECT_EQ(Current(), "none");
    EXPECT_TRUE(Tutor().IsAllowMove(CellAt(0, 1)));
}

// Leaving ends the step with its level, so that its timeout never reaches the HUD that has gone.
TEST_F(Tutorials, LeavingALevelEndsItsStep) {
    StartLevel(1);
    ASSERT_EQ(Current(), "Level1_Swap");
    LevelController::ExitMatch3Level();
    ASSERT_TRUE(RunUntil([] { return !LevelController::Current(); }));
    EXPECT_EQ(Current(), "none");
    EXPECT_TRUE(Tutor().IsTutorOver());
    RunFor(31);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Tutorials, LevelElevenAndTheLaterMovesOfLevelThreeHaveNone) {
    StartLevel(3);
    EXPECT_EQ(Current(), "Level3_Tiles");
    for (const int moves : {2, 3})
        EXPECT_FALSE(Tutor().HasTutorInStart(3, moves));
    EXPECT_FALSE(Tutor().HasTutorInStart(11, 0));
    EXPECT_TRUE(Tutor().HasTutorInStart(3, 1));
    EXPECT_EQ(Current(), "Level3_Square");
}

} // namespace
} // namespace match3::test
