/*
 * Follows pieces that travel by other means than a plain fall and checks where the models, the
 * layers with them and the views end up. Balloons and belts move when a turn passes; notes, mice,
 * toys and the camera answer to a hit. Rows in a picture run from the top down, so row 0 is
 * written last. The path search is tested by itself, on a map of numbers.
 */
#include "small_board_test.h"

#include "match3/mechanics/climbers.h"
#include "match3/mechanics/path_find.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3::test {
namespace {

using enum ElementType;
using Travel = SmallBoardTest;

TEST_F(Travel, NotesLeaveByTheirExitsWithOrWithoutAGoal) {
    for (const char* goals : {"goal musicnote 5", "goal pink 9"}) {
        Lay("musicnote -; musicnote -; r+exit musicnote", goals);
        // Both notes in column 0 drop through the exit once the jelly is gone, whether a goal
        // wants them or not. The one beside the exit stays.
        Hit(0, 0);
        EXPECT_EQ(Count(MusicNote), 1);
        EXPECT_EQ(Collected(), Level().targets[0]->IsFor(MusicNote) ? 2 : 0);
    }
}

TEST_F(Travel, ANotesRouteNeverLeadsSidewaysIntoWater) {
    Lay("r b r; g+water y g");
    // From (1, 1) the note may go straight down or down to the right; (0, 0), down to the left,
    // has water.
    EXPECT_THAT(Rules().GetNextCellsForMusicNote(CellAt(1, 1)), testing::ElementsAre(CellAt(0, 1), CellAt(0, 2)));
}

TEST_F(Travel, BalloonsRiseAsAStringAndFlyOffAtTheTopUncounted) {
    Lay("y - waffle; climber:red - climber:red; climber:blue - g", "goal pink 9");
    PassTurn();
    // The string moves as one and the jelly above it drops to its lower end: red goes to row 2,
    // blue to row 1, yellow from row 2 to row 0.
    EXPECT_EQ(Piece(2, 0).Name(), "ClimberRed");
    EXPECT_EQ(Piece(1, 0).Name(), "ClimberBlue");
    EXPECT_EQ(Piece(0, 0).Name(), "JellyYellow");
    EXPECT_EQ(Piece(1, 2).Type, Climber) << "a crate does not give way";
    PassTurn();
    // The red one has left from the top row. Blue, and the red one held under the waffle, remain.
    EXPECT_EQ(Count(Climber), 2);
}

TEST_F(Travel, ABalloonRisesThroughATeleporter) {
    Lay("y+tele:1 - climber:red+tele:2");
    // The board has a single row, so the balloon can rise only by the teleporter, and the jelly
    // there takes its place.
    PassTurn();
    EXPECT_EQ(Piece(0, 0).Type, Climber);
    EXPECT_EQ(Piece(0, 2).Name(), "JellyYellow");
}

TEST_F(Travel, AReversedPieceClimbsACellAndFallsBack) {
    Lay("_; r");
    const Shared<ElementModel> piece = CellAt(0, 0)->Element;
    Rules().Unsettle();
    Rules().Commander_.Run<ReverseMoveCmd>(CellAt(0, 0), CellAt(1, 0));
    // The model changes its row as soon as the command is run, before the board has settled. The
    // cell below is empty then, so the piece falls back.
    EXPECT_EQ(piece->Row, 1);
    Settle();
    EXPECT_EQ(CellAt(0, 0)->Element, piece);
}

TEST_F(Travel, ABeltCarriesEveryLayerRoundThroughItsTeleporter) {
    Lay("r+belt:right:right:from1 g+belt:right:right+jam b+pretzel+rug:red+belt:right:right:to1");
    PassTurn();
    EXPECT_EQ(Piece(0, 0).Name(), "JellyBlue");
    // The belt's end at column 2 leads back to column 0, and the pretzel and the rug come along
    // with the jelly. It is still blue on a red rug because a rug does not dye a jelly under a
    // pretzel.
    EXPECT_TRUE(CellAt(0, 0)->HasObstacle() && CellAt(0, 0)->HasDyeRug());
    EXPECT_EQ(Piece(0, 1).Name(), "JellyRed");
    EXPECT_TRUE(CellAt(0, 2)->HasJam && !CellAt(0, 1)->HasJam);
    EXPECT_EQ(Running::Board().GetJamView(CellAt(0, 2))->Object()->LocalPosition().x, 2);
}

TEST_F(Travel, AntiquesThatRideABeltAreStillFound) {
    Lay("antiquebox+antique+belt:right:right:from1 antiquebox+antique+belt:right:right r+belt:right:right:to1",
        "goal antique 3");
    PassTurn();
    // The antiques moved from columns 0 and 1 to 1 and 2, so the number collected so far equals
    // the column just hit.
    for (const int col : {1, 2}) {
        const Shared<CollectionModel> antique = CellAt(0, col)->CollectionModel_;
        EXPECT_EQ(Running::Board().GetCollection(antique)->Model, antique);
        Hit(0, col);
        EXPECT_EQ(Collected(), col);
    }
}

TEST_F(Travel, ABeltMovesACollectionThatIsNotShown) {
    Lay("antiquebox+antique+belt:right:right:from1 r+belt:right:right b+belt:right:right:to1", "goal antique 3");
    const Shared<CollectionModel> antique = CellAt(0, 0)->CollectionModel_;
    // With the view taken away, just the model is left for the belt to move.
    Running::Board().TryRemoveMouseCollection(antique);
    PassTurn();
    EXPECT_EQ(CellAt(0, 1)->CollectionModel_, antique);
    EXPECT_EQ(antique->Pos(), (GridPosition{0, 1}));
}

TEST_F(Travel, AMouseRunsFromBoxToBoxUntilNoneIsLeft) {
    Lay("micebox:1+mice micebox:2", "goal mice 2");
    Hit(0, 0);
    EXPECT_TRUE(CellAt(0, 1)->HasMice());
    // The second box takes two hits. After the first it still stands and the mouse stays in it;
    // after the second there is no box to run to, and the mouse is collected.
    Hit(0, 1);
    EXPECT_TRUE(CellAt(0, 1)->HasMice());
    EXPECT_EQ(Collected(), 0);
    Hit(0, 1);
    EXPECT_EQ(Collected(), 1);
    EXPECT_TRUE(Rules().Grid->collections.empty());
}

TEST_F(Travel, AToyIsCollectedOnceItLiesBareAndCountsForItsOwnGoal) {
    Lay("r+icelayer+toyduck:1x2 g+icelayer micebox+mice", "goal toyduck; goal mice");
    // The mouse is not counted in, so the goal for toys asks for one.
    EXPECT_EQ(Level().targets[0]->NumReq, 1);
    Hit(0, 0);
    EXPECT_EQ(Collected(), 0);
    // The toy lies under both ice cells, so clearing the first was not enough.
    Hit(0, 1);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(Travel, TheCameraMovesOnAndBringsTheSpecialPieces) {
    std::string picture;
    // Counts down because a picture begins with its top row. Start is used in place of Lay, which
    // would add two columns.
    for (int row = 17; row >= 0; --row) {
        picture += row == 13   ? ". .+camera:1 .;"
                   : row == 4  ? ". .+camera:2 .;"
                   : row == 10 ? "H musicnote C;"
                   : row == 9  ? ". .+exit .;"
                   : row == 3  ? ". musicnote .;"
                   : row == 0  ? ". .+exit ."
                               : ". . .;";
    }
    Start(picture, "generators manual; moves 20; goal musicnote 2");
    ASSERT_TRUE(Rules().Grid->IsActiveCell(10, 0));
    // Clears the exit under the note at (10, 1). The note leaves, and the camera moves on to the
    // part with row 0.
    Hit(9, 1);
    EXPECT_TRUE(Rules().Grid->IsActiveCell(0, 0));
    // The pieces drawn as H and C in row 10 are now among the active cells.
    EXPECT_EQ(Count(Bomb), 2);
    // Left behind are plain pieces in sight, which may fall into the new part.
    for (const int col : {0, 2}) {
        EXPECT_EQ(Piece(10, col).Type, Jelly);
        EXPECT_TRUE(Running::ViewOf(CellAt(10, col)->Element)->Object()->IsActive());
    }
}

TEST(PathFind, GoesRoundWallsOrFails) {
    const PathFind::Map map{{1, 1, 1}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}};
    PathFind search;
    ASSERT_TRUE(search.AStarSearch(map, 0, 0, 2, 0));
    // Both ends are counted: along row 0, down through the gap at (1, 2) and back along row 2
    // makes seven cells, with the gap at index 3.
    EXPECT_EQ(search.astarPathCount, 7);
    EXPECT_EQ(search.astarPathList[3], Vector2Int(1, 2));
    EXPECT_TRUE(search.AStarSearch(map, 3, 0, 4, 0)) << "the start may be a wall";
    EXPECT_FALSE(search.AStarSearch(map, 0, 0, 4, 0));
    // The end lies outside the map. A failed search also clears the count left by the one before.
    EXPECT_FALSE(search.AStarSearch(map, 0, 0, 9, 9));
    EXPECT_EQ(search.astarPathCount, 0);
}

} // namespace
} // namespace match3::test
