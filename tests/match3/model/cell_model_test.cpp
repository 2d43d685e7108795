/*
 * Checks how a single cell, with the piece, cover or lock on it, answers questions about swapping,
 * falling, matching and hits. A test writes a board as a picture of short words, builds a grid
 * from it and reads cells back, mostly the one at (0, 0). The fixture keeps the grids built for
 * such single cells, while the last two tests build wider boards of their own. Bomb locks sit in a
 * static table of CellModel rather than in a grid, so the test that fills the table also clears
 * it.
 */
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

class Match3CellTest : public EngineTest {
protected:
    Ref<CellModel> Cell(std::string_view word) { return m_grids.emplace_back(test::MakeGrid(word))->GetCellAt(0, 0); }
    Shared<ElementModel> Piece(std::string_view word) { return Cell(word)->Element; }

    // Cell() returns a Ref and not the grid it came from, so this list is what keeps the grid
    // owned until the test ends.
    std::vector<Shared<GridModel>> m_grids;
};

TEST_F(Match3CellTest, ConstructionSettlesAnElementsNameSizeAndHitPoints) {
    // The columns are word, name, hit points and RowSpan. The number in a word is not always the
    // result: treasure:4 has 4 hit points, but waffle:9 has 6.
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"bomb:horizontal:red", "BombHorizontal", 1, 1},
        {"bomb:square:red", "BombPlaneRed", 1, 1},
        {"fish:square:green", "FishSquareGreen", 1, 1},
        {"gift:sub1:blue", "GiftItemBlue", 1, 1},
        {"mushroom:red", "MushroomMushroomColor", 1, 1},
        {"flymob:red", "FlyMobRed", 2, 1},
        {"waffle:9", "Waffle", 6, 1},
        {"treasure:4", "Treasure", 4, 3},
        {"umbrella:sub4", "Umbrella", 7, 2},
        {"umbrella:sub7", "Umbrella", 4, 2},
    };
    for (const auto& [word, name, hp, span] : cases) {
        const auto piece = Piece(word);
        EXPECT_EQ(std::tuple(piece->Name(), piece->Hp(), piece->RowSpan), std::tuple(name, hp, span)) << word;
    }
    EXPECT_TRUE(Piece("bomb")->IsStripedBomb());
}

TEST_F(Match3CellTest, ATriggerCountsHitsWithoutDying) {
    const auto jar = Piece("jamjar:102");
    jar->Eliminate();
    EXPECT_FALSE(jar->IsReadyToTrigger());
    jar->Eliminate();
    EXPECT_TRUE(jar->IsReadyToTrigger());
    EXPECT_FALSE(jar->IsDead());
    jar->ResetTriggerCD();
    EXPECT_EQ(jar->TriggerCD(), 3);
}

TEST_F(Match3CellTest, ACrackedStoneBreaksFromTheSide) {
    const auto stone = Piece("stone:2");
    EXPECT_FALSE(stone->IsSideElimByMatch());
    stone->Eliminate();
    stone->ResetProperties();
    EXPECT_TRUE(stone->IsSideElimByMatch());
    EXPECT_EQ(stone->LastHp, 2);
}

// Each letter is a rule that holds: Swap, Fall, Match, Bomb, sIde hit, sPoon, Glove.
TEST_F(Match3CellTest, TheTopLayerDecides) {
    // The letters must stand in the order of the rules table below, because the rules that hold
    // are joined in that order and compared as text. "MBP" for a pretzel thus also says that swap,
    // fall, side hit and glove are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"r", "SFMBPG"},
        {"r+bubble", "SFMBP"},
        {"r+pretzel", "MBP"},
        {"r+chain", ""},
        {"r+container", "BIP"},
        {"r+curtain:closed", "FMBG"},
        {"H", "SFBPG"},
        {"C", "SFPG"},
        {"waffle", "BIP"},
        {"waffle+pretzel", "BP"},
        {"musicnote", "SFP"},
        {"mushroom:sub1", ""},
        {"flymob:red", "SMBIPG"},
        {"tiles", "P"},
        {"_", ""},
        {"door", "P"},
    };
    for (const auto& [word, expected] : cases) {
        const Ref<CellModel> cell = Cell(word);
        const std::pair<char, bool> rules[] = {
            {'S', cell->IsSwappable()},
            {'F', cell->Moveable()},
            {'M', cell->IsElimByMatch()},
            {'B', cell->IsElimByBomb()},
            {'I', cell->IsSideElimByMatch()},
            {'P', cell->CanUseProp(PropsType::Spoon)},
            {'G', cell->CanUseProp(PropsType::Glove)},
        };
        std::string holding;
        for (const auto& [letter, holds] : rules) {
            holding.append(holds ? 1 : 0, letter);
        }
        EXPECT_EQ(holding, expected) << word;
    }
    EXPECT_FALSE(Cell("shaft+r")->IsSwappable());
    // A colour bomb from the bar goes for a plain piece, never for a special one.
    EXPECT_TRUE(Cell("r")->CanUseProp(PropsType::ColorBomb));
    EXPECT_FALSE(Cell("fish:green")->CanUseProp(PropsType::ColorBomb));
    EXPECT_FALSE(Cell("H")->CanUseProp(PropsType::ColorBomb));
}

TEST_F(Match3CellTest, AnEmptiedCellOpensUnlessItWaitsForAPiece) {
    const Ref<CellModel> open = Cell("r");
    const Ref<CellModel> waiting = Cell("r");
    // The wait is set before the piece goes, so that RemoveElement already finds the cell waiting
    // and leaves its sound flag down.
    waiting->WaitToReceive();
    open->RemoveElement();
    waiting->RemoveElement();
    EXPECT_TRUE(open->IsAllowReceive() && open->hasSoundFlag);
    EXPECT_TRUE(waiting->IsWaitReceive() && !waiting->hasSoundFlag);
}

TEST_F(Match3CellTest, AdditionsStackOrReplaceAndIncludeHoneyAndCloud) {
    const Ref<CellModel> cell = Cell("r+cloud:2");
    const Shared<AdditionModel> cloud = cell->Addition();
    // The cloud of 2 stops at 3 instead of reaching 7. Honey then turns the same object into
    // honey, which is why both calls return the first pointer.
    EXPECT_EQ(cell->AddAddition(AdditionType::Cloud, 5), cloud);
    EXPECT_EQ(cloud->Hp(), 3);

    EXPECT_EQ(cell->AddAddition(AdditionType::Honey, 1), cloud);
    EXPECT_EQ(cell->Addition()->ToString(), "Honey:0_0");
    cell->CrushAddition();
    EXPECT_TRUE(cell->CanHoney());
}

TEST_F(Match3CellTest, ABlastLocksTheCellsWithinItsRadius) {
    const auto grid = test::MakeGrid(". . . .; . . . .");
    for (const auto& [radius, locked] : {std::pair{0, 1}, {1, 4}, {2, 6}, {5, 6}}) {
        // The radius covers a square: from the corner of this board of 2 rows and 4 columns, 1
        // locks 2 by 2 cells and 2 locks 2 by 3. Radius 5 would cover all 8 cells but still locks
        // 6, so it counts as 2.
        CellModel::cellLockedDicByBomb = {{{0, 0}, radius}};
        EXPECT_EQ(
            std::ranges::count_if(grid->AllCells(), [](auto cell) { return cell->IsCellLockedPlayerSwapThisFrame(); }),
            locked);
    }
    CellModel::ClearBombLockSwapable();
    EXPECT_FALSE(grid->GetCellAt(0, 0)->IsCellLockedThisFrameByBomb());
}

// The first line of a picture is the highest row, here row 2, and the gap is row 0. In column 0
// the piece below can fall, so the one above must follow. The waffle in column 1 and the wall in
// column 2 keep the gap out of reach.
TEST_F(Match3CellTest, APieceMustMoveOnOnlyWhenAGapBelowIsInReach) {
    const auto grid = test::MakeGrid("r r r; g waffle g+wall:down; _ _ _");
    EXPECT_TRUE(grid->GetCellAt(2, 0)->NeedMoveElementToNextCell());
    EXPECT_FALSE(grid->GetCellAt(2, 1)->NeedMoveElementToNextCell());
    EXPECT_FALSE(grid->GetCellAt(2, 2)->NeedMoveElementToNextCell());
}

} // namespace
} // namespace match3
