// The engine's decisions that need no scene: matches, swaps, shuffles, targets and the scheduler.

#include "match3/engine/ai.h"
#include "match3/engine/elimination/target_finders.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/matcher.h"
#include "match3/engine/matching/shuffle_search.h"
#include "match3/engine/matching/swapable_pair.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Most tests call Load first, because At, Cascades and SortedPieces all read the grid it hands to
// the engine. Tests that build their own grid with MakeGrid pass it straight to a Matcher and
// leave the engine's grid alone.
class Match3Rules : public EngineTest {
protected:
    // Can be called again within a test: it replaces the level and points the engine at the new
    // grid. A cell fetched with At before that belongs to the earlier board, so fetch it again
    // afterwards.
    void Load(std::string_view picture, std::string_view settings = {}) {
        level = MakeLevel(picture, settings);
        rules->Init(level);
        rules->Grid = level->CurrentGrid;
    }
    Ref<CellModel> At(int row, int col) const { return rules->Grid->GetCellAt(row, col); }
    Engine::Matches Cascades() const {
        return rules->GetMatcher().GetCollapseMatchInfos(*rules->Grid, rules->Grid->activeRange);
    }
    // Sorting the characters of the picture throws the positions away, so two boards compare equal
    // when they hold the same pieces in the same numbers, wherever those stand.
    std::string SortedPieces() const {
        std::string pieces = PictureOf(*rules->Grid);
        std::ranges::sort(pieces);
        return pieces;
    }

    Ref<Engine> rules = Engine::Instance();
    Shared<LevelModel> level;
};

// The match is asked for at one cell, and the piece must form on that very cell. Rows count from
// the bottom: in "r b g; r g b; r r r" the cell {0, 0} is the lower left corner, where the column
// and the row of red meet.
TEST_F(Match3Rules, EachShapeFormsItsPiece) {
    // The cell count shows which cells a shape takes. Seven reds in a line give 5, not 7. A row of
    // five with a column rising from its middle also gives 5, as the colour piece leaves the
    // column out, while a row of four with such a column takes all 6.
    const struct {
        const char* picture;
        GridPosition asked;
        size_t cells;
        BombType piece;
    } cases[] = {
        {"r r r b", {0, 1}, 3, BombType::None},
        {"r r r r", {0, 1}, 4, BombType::Vertical},
        {"r; r; r; r", {1, 0}, 4, BombType::Horizontal},
        {"r r r r r r r", {0, 3}, 5, BombType::Color},
        {"r b g; r g b; r r r", {0, 0}, 5, BombType::BigBomb},
        {"b r g b; g r b g; r r r r", {0, 1}, 6, BombType::BigBomb},
        {"b g r g b; g b r b g; r r r r r", {0, 2}, 5, BombType::Color},
        {"r r; r r", {1, 1}, 4, BombType::Plane},
        {"r r b; r r r", {0, 0}, 5, BombType::Plane},
        {"r r r; r r r", {0, 0}, 6, BombType::Plane},
        {"r r r; r r r", {0, 1}, 6, BombType::Plane},
        {"- - r - -; - - r - -; r r r r r; - - r - -; - - r - -", {2, 2}, 5, BombType::Color},
        {"r r r r+container", {0, 1}, 3, BombType::None},
    };
    for (const auto& [picture, asked, cells, piece] : cases) {
        SCOPED_TRACE(picture);
        const Shared<GridModel> grid = MakeGrid(picture);
        const auto match = Matcher().GetMatchAt(*grid, grid->GetCellAt(asked), asked, Matcher::Locks::Ignored);
        ASSERT_TRUE(match);
        EXPECT_EQ(match->matchCells.size(), cells);
        // A plain line of three has no complex part, which reads as BombType::None here; the next
        // check then expects no cell for a piece either.
        EXPECT_EQ(match->complex ? match->complex->BombKind() : BombType::None, piece);
        EXPECT_EQ(match->complexFixedCell, match->complex ? grid->GetCellAt(asked) : nullptr);
    }
}

// All four reds must count for a piece to form at all, so a pretzel does not take its cell out of
// a match, unlike the container in the test above. The cell asked, {0, 1}, is covered, and the
// piece moves to the open cell at {0, 2}.
TEST_F(Match3Rules, APieceFormsBesideACoveredCell) {
    const Shared<GridModel> grid = MakeGrid("r r+pretzel r r+pretzel");
    const auto match = Matcher().GetMatchAt(*grid, grid->GetCellAt(0, 1), {0, 1}, Matcher::Locks::Ignored);
    EXPECT_EQ(match->complexFixedCell->Pos(), (GridPosition{0, 2}));
}

// The reds form a plus around (1, 2), five cells in all, and the greens a column of four from (2,
// 0) up to (5, 0). Exactly two matches must come out: the plus is not also listed as a separate
// row and column.
TEST_F(Match3Rules, ACascadeTakesTheHeaviestMatchFirstAndNoCellTwice) {
    Load("g b y b; g y b y; g b y b; g y r y; b r r r; y b r b");
    const Engine::Matches matches = Cascades();
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_TRUE(matches[0]->complex->IsBigBomb());
    EXPECT_EQ(matches[0]->complexFixedCell, At(1, 2));
    EXPECT_EQ(matches[1]->complexFixedCell, At(5, 0)) << "a column's piece forms at its upstream end";
}

// The type comes from the two pieces and says nothing about a match: "r b" is Normal on a board of
// two cells, where no line of three can form. None means that the pair cannot be swapped, be it
// for a cupcake beside a colour bomb, a waffle, or a pretzel over the partner.
TEST_F(Match3Rules, SwapsAreTypedByTheirPieces) {
    const std::pair<const char*, SwapType> cases[] = {
        {"r b", SwapType::Normal},          {"H r", SwapType::Striped_Normal},
        {"r P", SwapType::Plane_Normal},    {"C cupcake", SwapType::None},
        {"r C", SwapType::Color},           {"H V", SwapType::Striped_Striped},
        {"V B", SwapType::BigBomb_Striped}, {"P C", SwapType::Plane_Color},
        {"B P", SwapType::Plane_BigBomb},   {"bomb:vertandbomb B", SwapType::Normal},
        {"bomb:dye r", SwapType::Dye_Fish}, {"r waffle", SwapType::None},
        {"H r+pretzel", SwapType::None},
    };
    for (const auto& [picture, type] : cases) {
        Load(picture);
        EXPECT_EQ(SwapablePair::GetSwapType(At(0, 0), At(0, 1)), type) << picture;
    }
}

// Swapping (0, 0) with (1, 0) lines up nothing, so no pair comes back. Swapping (0, 2) with (1, 2)
// brings the third red down into the bottom row. That red starts at (1, 2), so this cell becomes
// the active one though it was passed second, and the yellow has no match of its own.
TEST_F(Match3Rules, ATrialSwapLeavesTheBoardAndPutsTheMatchingPieceFirst) {
    const std::string picture = "g b r; r r y";
    Load(picture);
    EXPECT_FALSE(rules->TrySwapping(At(0, 0), At(1, 0), true));
    const auto pair = rules->TrySwapping(At(0, 2), At(1, 2), true);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->activeCell, At(1, 2));
    EXPECT_FALSE(pair->passiveMatchInfo);
    EXPECT_EQ(PictureOf(*rules->Grid), picture);

    // The one swap that matches on this board needs the red at (1, 2), so locking row 1 leaves no
    // move.
    CellModel::rowLockedListByBomb = {1};
    EXPECT_FALSE(rules->CheckSwappable());

    // The same board again, now with a wall between (1, 2) and (0, 2), the two cells of its one
    // matching swap.
    Load("g b r+wall:down; r r y");
    EXPECT_FALSE(rules->CheckSwappable());
}

// The board offers four swaps: H with V, the red at (1, 2) with the yellow below it, and each
// striped piece with its plain neighbour to the left. The order of the list is what is tested, so
// ElementsAre is needed and not a comparison that ignores order.
TEST_F(Match3Rules, HintsRankPairsOfSpecialsOverMatchesOverSingleSpecials) {
    Load("g b r y H; r r y g V");
    const auto pairs = rules->GetAllSwapablePairs(rules->Grid->activeRange);
    std::vector<SwapType> types;
    std::ranges::transform(pairs, std::back_inserter(types), [](const auto& pair) { return pair->type; });
    using enum SwapType;
    EXPECT_THAT(types, ElementsAre(Striped_Striped, Normal, Striped_Normal, Striped_Normal));
}

TEST_F(Match3Rules, AShuffleDealsTheSamePiecesWithAMoveAndNoMatch) {
    const std::string pictures[] = {
        "r b g; b g r; y r b",
        ". . . . . . .; . . - - . . .; . .+pretzel . . waffle . .; . . . .+wall:left . . .; . . . . . .+container .",
        Filled(9, 9, "."),
    };
    // Even seeds deal three colours and odd ones five, so every board is tried with few colours,
    // where unwanted matches come easily, and with more. The seed is set once a round, ahead of
    // all three boards.
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::SetSeed(seed);
        for (const std::string& picture : pictures) {
            Load(picture, seed % 2 == 0 ? "colors red blue green" : "colors red blue green yellow purple");
            // Taken before the shuffle, which deals into the same grid. An empty result from
            // Shuffle means that no deal was found, and the checks after it would then say
            // nothing, hence the ASSERT.
            const std::string before = SortedPieces();
            ASSERT_FALSE(rules->Shuffle().empty()) << PictureOf(*rules->Grid);
            EXPECT_EQ(SortedPieces(), before);
            EXPECT_TRUE(Cascades().empty()) << PictureOf(*rules->Grid);
            EXPECT_TRUE(rules->CheckSwappable()) << PictureOf(*rules->Grid);
            EXPECT_EQ(rules->PrintCellsWithBadElem(), "");
        }
    }
}

// Three ways to have no answer: six pieces of six colours, where nothing can ever match, cupcakes
// alone, and a board too full of red.
TEST_F(Match3Rules, AHopelessShuffleGivesUpAndChangesNothing) {
    // Seventy reds of eighty-one cannot stand without three in a line, however they are dealt.
    std::string nearlyAllRed = "r b g y p r r r r";
    // Cut into 27 strips of three along its rows, a board of 81 cells needs a piece of another
    // colour in each strip. This one has four in its first row and one in each of the other eight,
    // 12 in all.
    for (int row = 1; row < 9; ++row) {
        nearlyAllRed += "; r r r r g r r r r";
    }
    for (const std::string& picture : {"r b g; y p o"s, "cupcake cupcake; cupcake cupcake"s, nearlyAllRed}) {
        Load(picture);
        // The whole picture is kept here, not the sorted pieces, since a search that fails may not
        // move a single piece.
        const std::string before = PictureOf(*rules->Grid);
        // The last may take all its budget, which need not be the game's.
        EXPECT_TRUE(ShuffleSearch(*rules->Grid, std::chrono::milliseconds(100)).Run().empty());
        EXPECT_EQ(PictureOf(*rules->Grid), before);
    }
}

// Boards so full of red that the search runs into dead ends before it finds a deal, which it used to give up on after
// a fixed count of choices, and then to find only after seconds; `scripts/bench --only shuffle_deals` measures many
// more. Each is dealt within the game's own budget.
TEST_F(Match3Rules, AShuffleOfATightBoardFindsTheDealWithinTheGamesBudget) {
    for (const char* picture :
         {"r b cupcake r g; r r r cupcake r; r g r r b; r r r b r; r b r r g; r g r g r; g r g r -",
          "r r y r r; g r y y -; r r r r r; - r r r b; b r b r g; b g cupcake r r; r b y r r",
          "r b r b r r; b r b b r r; r r r g g r; cupcake r g r g r; r cupcake r r r r",
          "r - b r r r r y r; r r r r r b cupcake r y; b r b r r g r y b; r b g b r b b b r; g y r r r r b r r; "
          "cupcake - y r b r b cupcake b; y r b b y y r y r; r r r b r g r r r; r r r r r r r b r",
          "r r r b r g g; r b g r r r r; r r y g y r r; r r r r r r g; r r r r b y y",
          "r r r r r r r; - r g b r r y; b g r b g r cupcake; r r r r g r r; y b r r b b r; r g y r y r r; "
          "r r r r r cupcake y; b r g r b r r",
          "r p p r -; o g r r r; r r r b r; r b r r r; b r r o r; r r r y p",
          "r b g y p r r r r; r b r r g r r y r; r b r r g r r y r; r b r r g r r y r; r b r r g r r y r; "
          "r b r r g r r y r; r b r r g r r y r; r b r r g r r y r; r b r r g r r y r"}) {
        // The last board shows how tight these are: its first row has four pieces that are not red
        // and the other eight have three each, 28 in all, where at least 27 are needed to keep
        // three reds from standing in a line.
        Load(picture);
        const std::string before = SortedPieces();
        ASSERT_FALSE(rules->Shuffle().empty()) << picture;
        EXPECT_EQ(SortedPieces(), before);
        EXPECT_TRUE(Cascades().empty()) << PictureOf(*rules->Grid);
        EXPECT_TRUE(rules->CheckSwappable()) << PictureOf(*rules->Grid);
    }
}

// The game spreads a long search over frames, a slice in each: it comes out as the search made at once, and each slice
// keeps to its time.
TEST_F(Match3Rules, AShuffleSpreadOverSlicesDealsAsOneMadeAtOnce) {
    const auto slice = std::chrono::microseconds(100); // 50 choices
    std::vector<int> slicesTaken;
    for (const char* picture :
         {"r b cupcake r g; r r r cupcake r; r g r r b; r r r b r; r b r r g; r g r g r; g r g r -",
          "r r r b r g g; r b g r r r r; r r y g y r r; r r r r r r g; r r r r b y y", "r b g; b g r; y r b",
          "r g y; y r g; g y r"}) {
        Load(picture);
        const std::string before = PictureOf(*rules->Grid);
        ASSERT_FALSE(ShuffleSearch(*rules->Grid).Run().empty()) << picture;
        const std::string atOnce = PictureOf(*rules->Grid);

        // Run has dealt into the grid, so the board is built again from its picture and both
        // searches start from the same place.
        Load(before);
        ShuffleSearch search(*rules->Grid);
        int slices = 1;
        // Advance returns true in the slice that finishes the search, and that call skips the
        // increment, so the count starts at 1: a search done in its first slice gives 1, not 0.
        for (; !search.Advance(slice); ++slices) {
            // Between slices the game goes on drawing the board, so a deal half made must not show
            // in the grid.
            ASSERT_EQ(PictureOf(*rules->Grid), before) << "the board changed before the deal was found";
        }
        EXPECT_EQ(PictureOf(*rules->Grid), atOnce);
        EXPECT_FALSE(search.Dealt().empty());
        slicesTaken.push_back(slices);
    }
    // The tight boards take over a hundred slices each, the easy ones one.
    EXPECT_THAT(slicesTaken, ElementsAre(testing::Gt(100), testing::Gt(100), 1, 1));
}

// Two kinds of item are compared. The waffle takes one hit from a match or a bomb together,
// whatever cell is given, while the spoon still gets through. The table counts its cells apart, so
// a bomb passes at {0, 0} and again at {0, 1}, but not twice at {0, 1}.
TEST_F(Match3Rules, TheGuardPassesOneHitForEachCellOfAnItem) {
    const auto waffle = ElementModel::CreateWaffle(3);
    const auto table = MakeShared<ElementModel>(ElementType::Table, 0, ElementColor::None, 8);
    ElimChecker guard;
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Match, waffle, {0, 0}));
    EXPECT_FALSE(guard.PassMultipleHit(ElimSource::Bomb, waffle, {1, 0}));
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Spoon, waffle, {0, 0}));
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Bomb, table, {0, 0}));
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Bomb, table, {0, 1}));
    EXPECT_FALSE(guard.PassMultipleHit(ElimSource::Bomb, table, {0, 1}));
    // A hit from the side is counted apart from a bomb's, so it passes on the cell that the bomb
    // has just used up.
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Side, table, {0, 1}));
    // Refresh forgets the hits so far: the waffle, which refused a bomb above, takes one again.
    guard.Refresh();
    EXPECT_TRUE(guard.PassMultipleHit(ElimSource::Bomb, waffle, {0, 0}));
}

// With 3 blues to go a blue ranks 903, and with 150 reds to go a red ranks 999, which fits 900
// plus the need, held at 99. The red under a pretzel gets -1 from the goals' finder, and the
// fallback ranks it 400, as it does the marked jelly.
TEST_F(Match3Rules, FindersRankByWhatTheGoalsStillNeed) {
    Load("r b markedjelly:red r+pretzel", "goal red 150; goal blue 3");
    CollectElementFinder dynamic(level, true);
    DefaultTargetFinder fallback(level);
    std::vector<std::pair<int, int>> ranks;
    for (const Ref<CellModel>& cell : rules->Grid->AllCells()) {
        ranks.emplace_back(dynamic.GetCellPriority(cell, cell), fallback.GetCellPriority(cell, cell));
    }
    using testing::Pair;
    EXPECT_THAT(ranks, ElementsAre(Pair(999, -1), Pair(903, -1), Pair(999, 400), Pair(-1, 400)));
}

// Blue at (0, 1) stands beside a red that the goal wants and still gives None: a neighbour counts
// for the obstacle on it, as the pretzel beside (0, 2) does, not for its colour.
TEST_F(Match3Rules, TheEstimateLooksAtAMatchAndItsNeighbours) {
    Load("r b g y+pretzel", "goal red 3");
    EXPECT_EQ(AI::EstimateEliminateResult({At(0, 0)}, *level), EliminateResult::TargetElementCollect);
    EXPECT_EQ(AI::EstimateEliminateResult({At(0, 1)}, *level), EliminateResult::None);
    EXPECT_EQ(AI::EstimateEliminateResult({At(0, 2)}, *level), EliminateResult::ObstacleBreak);
}

// Notes its calls, and ends in its first update.
class NotingCmd : public BaseCommand {
public:
    NotingCmd(std::string name, Shared<std::string> notes) : m_name(std::move(name)), m_notes(std::move(notes)) {}

    // Runs inside Update and before Done, so the command is still unfinished while the callback
    // adds others, and an exception from it leaves Done uncalled.
    std::function<void()> onUpdate;

    void Start() override { *m_notes += "+" + m_name; }
    void Update(float) override {
        *m_notes += "." + m_name;
        if (onUpdate) {
            onUpdate();
        }
        Done();
    }

private:
    std::string m_name;
    Shared<std::string> m_notes;
};

TEST_F(Match3Rules, TheSchedulerKeepsItsOrder) {
    Commander commander;
    const auto notes = MakeShared<std::string>();
    const auto make = [&](const char* name) { return MakeShared<NotingCmd>(name, notes); };
    // Returns what was noted since the last call, starts made by AddCommand between frames
    // included, and empties the notes. Steps of 0.25 add up exactly in a float, so the delay of
    // 0.5 falls due in the second frame and not one later through rounding.
    const auto frame = [&] {
        commander.Update(0.25f);
        return std::exchange(*notes, {});
    };
    const auto first = make("a");
    first->onUpdate = [&] {
        commander.AddCommand(make("deferred"), 0, true);
        commander.AddCommand(make("added"));
    };
    commander.AddCommand(make("late"), 0.5f);
    commander.AddCommand(first, -1);
    commander.AddCommand(make("b"));
    // The lookup goes by the exact type: commands of the derived class do not count as their base.
    EXPECT_TRUE(commander.ContainsCommand(typeid(NotingCmd)));
    EXPECT_FALSE(commander.ContainsCommand(typeid(BaseCommand)));

    // "added" starts in the middle of a's update, while "deferred" waits until b has been updated
    // too. Neither gets its own update until the next frame, where "late" starts as well, to be
    // updated in the third.
    EXPECT_EQ(frame(), "+a+b.a+added.b+deferred");
    EXPECT_EQ(frame(), "+late.deferred.added");
    EXPECT_EQ(frame(), ".late");
    EXPECT_TRUE(commander.IsEmpty());
}

// The exception skips Done, so the command cannot end itself: the commander has to drop it, or the
// queue would never become empty. One error is reported for it.
TEST_F(Match3Rules, ACommandThatThrowsDoesNotHoldTheBoard) {
    Commander commander;
    const auto command = MakeShared<NotingCmd>("a", MakeShared<std::string>());
    command->onUpdate = [] { throw std::runtime_error("broken"); };
    commander.AddCommand(command);
    commander.Update(0.1f);
    EXPECT_TRUE(commander.IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Match3Rules, AHeldCellKeepsItsLongestDelay) {
    Load("r b");
    // Emptied first, because a delay holds just the cells that wait for a piece.
    At(0, 0)->ReplaceElement(nullptr);
    // The longest delay is neither first nor last, so the checks at 0.5 and 0.75 seconds tell the
    // rules apart: if the last call won, the cell would be open at 0.5, and if the delays added up
    // to 1.5, it would still be shut at 0.75.
    for (const float seconds : {0.25f, 0.75f, 0.5f}) {
        rules->SetCellRecvDelayTime(rules->Grid->range, seconds);
    }
    EXPECT_TRUE(At(0, 1)->IsAvailable()) << "a cell with a resting piece is not held";
    rules->Commander_.Update(0.5f);
    EXPECT_FALSE(At(0, 0)->IsAllowReceive());
    rules->Commander_.Update(0.25f);
    EXPECT_TRUE(At(0, 0)->IsAllowReceive());
}

} // namespace
} // namespace match3::test
