/*
 * Checks what a grid works out from its cells when it is built, and how that changes in play: the
 * streams along which pieces fall, walls, belts, hidden collections, doors, telephones, trains and
 * camera ranges. The tests draw a board as text, with the highest row first and row 0 at the
 * bottom, and compare the result with cells written as row and column. StreamsOf does this for
 * streams and checks the links between their cells on the way.
 */
#include "match3/engine/game_manager.h"
#include "match3/model/config/config_reader.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Match3GridTest = EngineTest;

// Each stream from head to tail, a cell being its row and column: "20 10 00".
std::vector<std::string> StreamsOf(const GridModel& grid) {
    std::vector<std::string> streams;
    for (const Ref<CellModel>& head : grid.heads) {
        std::vector<std::string> cells;
        for (Ref<CellModel> cell = head; cell; cell = cell->next) {
            cells.push_back(fmt::format("{}{}", cell->row, cell->col));
            EXPECT_EQ(cell->root, head);
            // The weight is the distance to the tail: in "20 10 00" the cells have 2, 1 and 0.
            EXPECT_EQ(cell->posWeight, cell->next ? cell->next->posWeight + 1 : 0);
        }
        streams.push_back(engine::Join(" ", cells));
    }
    return streams;
}

TEST_F(Match3GridTest, StreamsPassShaftsAndTeleportersButNotHoles) {
    // The shaft in column 0 is passed and leaves one stream, while the hole in column 1 cuts the
    // column into two.
    EXPECT_THAT(StreamsOf(*MakeGrid(". .; | -; . .")), UnorderedElementsAre("20 00", "21", "01"));
    EXPECT_THAT(StreamsOf(*MakeGrid(". tele:6+nogen; tele:5 .")), ElementsAre("10 00 11 01"));
}

TEST_F(Match3GridTest, AStreamThatLeadsBackIntoItselfEnds) {
    // In each picture the last teleporter leads back into the stream: to its head, to its middle,
    // and through a second pair of teleporters. The link that would close the ring is left out, or
    // the walk in StreamsOf would never end.
    EXPECT_THAT(StreamsOf(*MakeGrid("tele:2; .; tele:1")), ElementsAre("20 10 00"));
    EXPECT_THAT(StreamsOf(*MakeGrid(".; tele:2; tele:1")), ElementsAre("20 10 00"));
    EXPECT_THAT(StreamsOf(*MakeGrid("tele:4 tele:2; tele:1 tele:3")), ElementsAre("10 00 11 01"));
}

TEST_F(Match3GridTest, WaterTurnsGravityAround) {
    const auto grid = MakeGrid(".; .; .+camera:1:0:2; .");
    grid->UpdateWater(true);
    // Rows 3 and 2 still run down. Below them the direction is reversed, so row 0 is now the head
    // and flows up to row 1.
    EXPECT_THAT(StreamsOf(*grid), UnorderedElementsAre("30 20", "00 10"));
}

TEST_F(Match3GridTest, ABoardMayStartAwayFromTheOrigin) {
    // The picture's lower line is row 3 and its first column is 5. The door also fills the empty
    // cell above it, and the wall written on the lower waffle is found from the upper one. The
    // goal without a number asks for 2 + 1 = 3, the hit points of both waffles.
    const auto level =
        MakeLevel("waffle:2 _; waffle+wall:up door", R"(goal waffle; grid {"startRow": 3, "startCol": 5})");
    const GridModel& grid = *level->CurrentGrid;
    EXPECT_EQ(grid.activeRange, (GridRange{3, 5, 2, 2}));
    EXPECT_EQ(PictureOf(grid), "Waffle Door; Waffle Door");
    EXPECT_TRUE(grid.IsBorderBlock(grid.GetCellAt(4, 5), true));
    EXPECT_THAT(StreamsOf(grid), ElementsAre("45 35", "46 36"));
    EXPECT_EQ(level->targets[0]->NumReq, 3);
}

TEST_F(Match3GridTest, WallsBlockADiagonalOnlyOnBothWaysRound) {
    // From (0, 0) to (1, 1) there is a way through (1, 0) and one through (0, 1), and a wall on
    // each is needed to block the move. In the last case both walls stand on the way through (1,
    // 0), so the other stays open.
    const std::pair<const char*, bool> cases[] = {
        {". .; wall:up .", false},          {". .; wall:up+wall:right .", true},
        {". .; wall:up wall:up", true},     {"wall:right .; wall:right .", true},
        {"wall:right .; wall:up .", false},
    };
    for (const auto& [picture, blocked] : cases) {
        const auto grid = MakeGrid(picture);
        EXPECT_EQ(grid->IsBorderBlock(0, 0, Direction::RightUp), blocked) << picture;
        EXPECT_EQ(grid->IsBorderBlock(1, 1, Direction::LeftDown), blocked) << picture;
    }
    const auto grid = MakeGrid("wall:left+wall:right wall:up+wall:right");
    // The wall between the two cells is the one inside the board. With true the three on the outer
    // edge count as well.
    EXPECT_EQ(grid->GetRectBorders(grid->AllCells(), false).size(), 1u);
    EXPECT_EQ(grid->GetRectBorders(grid->AllCells(), true).size(), 4u);
}

TEST_F(Match3GridTest, ARetryStartsWithWholeWalls) {
    const auto config = MakeLevelConfig(".; wall:up:2");
    LevelModel(*config, 0).CurrentGrid->GetBorder(0, 0, Direction::Up)->Hp = 0;
    // The second level is built from the same config and reads the wall from its other side. A hit
    // on the first level's wall must not reach the config.
    EXPECT_EQ(LevelModel(*config, 0).CurrentGrid->GetBorder(1, 0, Direction::Down)->Hp, 2);
}

TEST_F(Match3GridTest, BeltsMustClose) {
    const auto grid = MakeGrid("belt:up:right belt:right:down; belt:left:up belt:down:left");
    EXPECT_EQ(grid->conveyorBelts.at(0).conveyorCells.size(), 4u);
    EXPECT_EQ(GameManager::GetInstance()->ConveyorArrowDic,
              (GameManager::ConveyorArrows{{grid->GetCellAt(0, 0), {0, 1}}, {grid->GetCellAt(0, 1), {0, -1}}}));
    EXPECT_EQ(MakeGrid("belt:right:right:from7 belt:right:right:to7")->conveyorBelts.size(), 1u);

    // These belts run off the board, onto a plain cell, into a teleporter without a partner, and
    // into a cell that does not lead back.
    for (const char* open : {"belt:right:right", "belt:right:right .", "belt:right:right:to7",
                             "belt:up:right belt:up:right belt:up:left"}) {
        EXPECT_THAT([&] { MakeGrid(open); },
                    testing::ThrowsMessage<ConfigError>("infinite loop in creating conveyorBelt [GridPosition:(0,0)]"));
    }
}

TEST_F(Match3GridTest, AToyIsCollectedWithItsLastCover) {
    const auto level = MakeLevel("tiles _; tiles:2+toyduck:2x2 tiles", "goal toyduck");
    GridModel& grid = *level->CurrentGrid;
    // The toy lies under 2 by 2 cells with covers of 1, 2, 1 and none, so it takes four crushes,
    // the last of them the second on (0, 0).
    for (const GridPosition position : {GridPosition{0, 0}, {1, 0}, {0, 1}, {0, 0}}) {
        EXPECT_FALSE(level->IsComplete());
        grid.GetCellAt(position)->CrushAddition();
    }
    EXPECT_TRUE(level->IsComplete());
    EXPECT_EQ(grid.cleanCollections, grid.collections);
}

TEST_F(Match3GridTest, DrawsCollectionsThatDoNotOverlap) {
    const auto columns = [](const std::string& seed) {
        std::vector<int> found;
        for (const auto& duck :
             std::vector(MakeLevel("d d d _", "let d = toyduck:1x2; seed " + seed)->CurrentGrid->collections)) {
            found.push_back(duck->Col);
        }
        return found;
    };
    // Each duck is two columns wide, so two that do not overlap must be those in columns 0 and 2.
    // A count of 9 exceeds the three candidates and keeps them all, a preset decides the choice
    // itself, and a size that matches no duck gives none.
    EXPECT_THAT(columns(R"({"collR": {"ToyDuck_2_1": 2}})"), UnorderedElementsAre(0, 2));
    EXPECT_THAT(columns(R"({"collR": {"ToyDuck_2_1": 9}})"), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(columns(R"({"collR": {"ToyDuck_2_1": 3}, "presetCollR": [0, 1, 5]})"), ElementsAre(1));
    EXPECT_THAT(columns(R"({"collR": {"ToyDuck_1_2": 1}})"), ElementsAre());
}

TEST_F(Match3GridTest, DoorsAndTelephonesTakeTurnsBySubType) {
    const auto doors = MakeGrid("_ _ _ _; door:1:sub2 _ door:2:sub1 _");
    // The door with sub1 comes first and is handed out twice, once for each of its 2 hit points.
    // Then follows the other, once, and after that there is none.
    for (const int col : {2, 2, 0}) {
        EXPECT_EQ(doors->GetDoor()->Col, col);
    }
    EXPECT_FALSE(doors->GetDoor());

    const auto phones = MakeGrid("telephone:sub3 telephone:sub1 telephone:sub2");
    const auto first = phones->telephoneCurrent;
    phones->NextTelephone();
    phones->NextTelephone();
    EXPECT_TRUE(first->IsInvincible());
    // The turn has passed from sub1 to sub2 and on to sub3, which stands in column 0. Once that
    // one is gone, the next step goes back to the first, which can be hit again because it is its
    // turn.
    EXPECT_EQ(phones->telephoneCurrent->Col, 0);
    phones->telephoneCurrent->Eliminate();
    phones->NextTelephone();
    EXPECT_TRUE(phones->IsCurrentTelephone(first) && !first->IsInvincible());
    EXPECT_EQ(phones->telephoneSorted.size(), 2u);
}

TEST_F(Match3GridTest, CottonCandyMarksItsFourCorners) {
    const auto grid = MakeGrid("cottoncandy");
    grid->cornerModel->Refresh(grid->range);
    // The keys are corner points and not cells: cell (0, 0) touches the four points from (0, 0) to
    // (1, 1), and each gets a bit of its own.
    EXPECT_EQ(grid->cornerModel->Items(),
              (std::map<GridPosition, int>{{{0, 0}, 2}, {{0, 1}, 1}, {{1, 0}, 8}, {{1, 1}, 4}}));
}

TEST_F(Match3GridTest, NumbersTheTrainFromItsHead) {
    const auto grid = MakeGrid("t+trainstation t t+traincarriage t+traincarriage", "let t = road:right:left");
    // The carriage in column 2 is the head, the one behind it gets 2, and the station at the far
    // end of the road gets 3.
    EXPECT_EQ(grid->trainModel->GetTrainHeadCell(), grid->GetCellAt(0, 2));
    EXPECT_EQ(grid->GetCellAt(0, 3)->Element->SubType, 2);
    EXPECT_EQ(grid->GetCellAt(0, 0)->Element->SubType, 3);
}

TEST_F(Match3GridTest, PlaysTheFirstCameraPointFirst) {
    const std::string picture = ". camera:2 . . camera:1 .";
    const auto grid = MakeGrid(picture, R"(grid {"cameraColCount": 3, "cameraMoveSequenceLevelBegin": "2|-1"})");
    // Three columns around camera 1 in column 4 are columns 3 to 5, while the current target is
    // already 2, the first entry of the sequence. A sequence that names point 3, which the picture
    // lacks, is refused.
    EXPECT_EQ(grid->activeRange, (GridRange{0, 3, 1, 3}));
    EXPECT_EQ(grid->cameraInfo.CurCameraTarget, 2);
    EXPECT_THROW(MakeGrid(picture, R"(grid {"cameraMoveSequenceLevelBegin": "1|3"})"), ConfigError);
}

} // namespace
} // namespace match3
