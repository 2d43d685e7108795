/*
 * Checks which pieces the generators of a level drop, and how queues, weights, caps, goals and
 * round conditions steer them. Start builds a level from a picture and settings and opens its
 * first round, Drops draws from the first generator cell, and Swap closes the round and opens the
 * next. Drawing changes the counts that later draws depend on, so the order of draws and swaps
 * within a test is part of what it checks. Weights of 99999 make a piece almost certain, so that
 * its absence points to a rule and not to chance.
 */
#include "core/wq/model_binder.h"
#include "match3/engine/engine.h"
#include "match3/model/generate/generate_conditions.h"
#include "match3/model/generate/item_generator_manager.h"
#include "match3/model/model_prop_key.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

using testing::Each;
using testing::ElementsAre;

class Match3GeneratorTest : public EngineTest {
protected:
    // Builds the level and begins its opening round.
    void Start(std::string_view picture, std::string_view settings) {
        m_level = test::MakeLevel(picture, settings);
        m_level->InitLevelMode();
        m_level->SetupGenerators(false, false);
    }

    // Does what a successful swap means to the generators without moving a piece: it raises the
    // signal, spends one move and sets up the next round.
    void Swap() {
        ModelBinder::OnPropChanged(ModelPropKey::SuccessfulSwitch);
        m_level->SetMoves(m_level->Moves() - 1);
        m_level->SetupGenerators(true, true);
    }

    // The names of the next elements of the first generator cell; "-" where none comes.
    std::vector<std::string> Drops(int count) {
        std::vector<std::string> names;
        while (count-- > 0) {
            const auto element = m_level->GenerateOneElement(m_level->CurrentGrid->generators.at(0));
            names.push_back(element ? element->Name() : "-");
        }
        return names;
    }

    // This draws new elements and so uses up queues and caps just as Drops does. Matching by
    // prefix lets one word cover all colours of a piece.
    int CountDrops(int count, const std::string& prefix) {
        return static_cast<int>(
            std::ranges::count_if(Drops(count), [&](const auto& name) { return name.starts_with(prefix); }));
    }

    Shared<LevelModel> m_level;
};

TEST_F(Match3GeneratorTest, TheQueueGoesBeforeTheDrawAndExpandsWildcards) {
    Start(
        "_",
        R"(colors b; generator 1 {"geneConditionPresetQueue": {"presetQueue": [{"type": 3}, {"type": 101}], "cycleTimes": 2}})");
    // Two entries run twice make four drops, and the fifth is the first from the weighted draw.
    // The gift has no colour in the queue and takes blue, the level's one colour.
    EXPECT_THAT(Drops(5), ElementsAre("CupCake", "GiftBlue", "CupCake", "GiftBlue", "JellyBlue"));
    EXPECT_FALSE(m_level->ItemGeneratorManager_->GenerateElementModel(2, {}));
}

TEST_F(Match3GeneratorTest, CapsHoldPerRoundPerLevelAndOnTheBoard) {
    Start("_ waffle", "drop cupcake 99999 round=2 total=3; drop waffle 99999 board=1");
    // The round allows 2 of the 3 cupcakes, which leaves 1 for the round after the swap. No waffle
    // comes, because the one in the picture already fills its board limit of 1.
    EXPECT_EQ(CountDrops(20, "CupCake"), 2);
    Swap();
    EXPECT_EQ(CountDrops(20, "CupCake"), 1);
    EXPECT_EQ(CountDrops(20, "Waffle"), 0);

    Start("_", "goal musicnote 3; drop musicnote:red 99999 total=20");
    // The goal of 3 is the tighter limit here, although the drop rule allows 20.
    EXPECT_EQ(CountDrops(30, "MusicNote"), 3);
}

TEST_F(Match3GeneratorTest, KeysComeOnlyForDoors) {
    Start("_", "drop key 99999");
    EXPECT_EQ(CountDrops(20, "Key"), 0);
    Start("_ door", "colors r; drop key 99999");
    EXPECT_GT(CountDrops(5, "KeyRed"), 0);
}

// A balloon is matched by its colour, so one that drops without a colour takes one of the level's.
TEST_F(Match3GeneratorTest, ABalloonDropsInALevelColour) {
    Start("_", "goal climber 5; colors b; drop climber 99999");
    EXPECT_THAT(Drops(6), Each("ClimberBlue"));
}

TEST_F(Match3GeneratorTest, ARunOfOneColourIsBrokenAfterFive) {
    Start("_", "colors r=10000000 b=1000");
    // Red outweighs blue 10000 to 1, so five reds in a row are nearly certain, and the blue in
    // sixth place must come from the rule that breaks the run.
    EXPECT_THAT(Drops(6), ElementsAre("JellyRed", "JellyRed", "JellyRed", "JellyRed", "JellyRed", "JellyBlue"));
}

TEST_F(Match3GeneratorTest, NothingDropsWhenOnlyClocksAreLeftAndTheMovesAreTooFew) {
    Start("_ clock:red:sub5", "moves 5; colors clock:red");
    EXPECT_EQ(m_level->GenerateOneElement(m_level->CurrentGrid->generators.at(0))->SubType, 5);
    // The swap brings the moves from 5 down to 4, fewer than the clock's 5, and with no other
    // piece in the weights nothing is left to drop.
    Swap();
    EXPECT_THAT(Drops(2), Each("-"));
}

TEST_F(Match3GeneratorTest, AMetGoalReducesItsWeight) {
    Start(
        "_",
        R"(goal red 1; colors r b; generator 1 {"geneConditionDefault": [{"element": {"type": 1, "color": 1}, "reductionRate": 0}]})");
    // The signal is raised by hand, as no red piece is collected here. A reduction rate of 0 then
    // takes red out of the draw and leaves blue.
    ModelBinder::OnPropChanged(ModelPropKey::LevelTargetSatisfied, m_level->targets[0]);
    EXPECT_THAT(Drops(30), Each("JellyBlue"));
}

TEST_F(Match3GeneratorTest, OwnWeightsReplaceOrOverrideTheLevels) {
    // The generator's own list holds red at weight 0. In mode 1 it changes red alone and the
    // level's blue remains, while in modes 0 and 2 nothing can be drawn.
    const std::pair<int, const char*> cases[] = {{0, "-"}, {1, "JellyBlue"}, {2, "-"}};
    for (const auto& [mode, expected] : cases) {
        Start("_", fmt::format(R"(colors r b; generator 1 {{"generatorWeights": {{"mode": {}, "elemWeights": [{}]}}}})",
                               mode, R"({"element": {"type": 1, "color": 1}, "weight": 0})"));
        EXPECT_THAT(Drops(10), Each(expected));
    }
}

TEST_F(Match3GeneratorTest, MultiDropMakesPairsUpToItsLimit) {
    Start("_", R"(colors r b g y p o k; seed {"itemGeneratorManager": {"multiDrop": {"maxSpawnPerRound": 20}}})");
    const auto countPairs = [this] {
        const auto names = Drops(20);
        return std::ranges::count_if(std::views::iota(0, 10), [&](int i) { return names[2 * i] == names[2 * i + 1]; });
    };
    // The first 20 drops use up the limit for the round. In the next 20, pairs arise by chance,
    // about one in seven with seven equal colours, so 7 or more out of 10 are very unlikely.
    EXPECT_EQ(countPairs(), 10);
    EXPECT_LT(countPairs(), 7);
}

TEST_F(Match3GeneratorTest, ARoundConditionFiresAtTheStartAndEveryThirdSwap) {
    Start(
        "_",
        R"(generator 1 {"geneConditionRound": [{"element": {"type": 3}, "maxSpawnPerRound": 1, "minInterval": 3, "maxInterval": 3}]})");
    // Equal least and greatest intervals take the chance out of the rhythm, so the cupcake comes
    // in rounds 0, 3 and 6.
    std::vector<int> perRound;
    for (int round = 0; round < 7; ++round) {
        perRound.push_back(CountDrops(4, "CupCake"));
        Swap();
    }
    EXPECT_THAT(perRound, ElementsAre(1, 0, 0, 1, 0, 0, 1));
}

TEST_F(Match3GeneratorTest, AKeepConditionFollowsTheMoves) {
    const std::string keep = R"(generator 1 {"geneConditionKeep": [{"element": {"type": 6, "color": 1}}]})";
    Start("_ n n n n n", "let n = musicnote:sub2; goal musicnote 30; " + keep);
    m_level->targets[0]->AddNumElim(10);
    // The goal of 30 less 10 collected leaves 20, with five notes on the board. Between the two
    // draws nothing but the moves is changed, and the condition starts to fire between 10 and 9.
    m_level->SetMoves(10);
    EXPECT_EQ(CountDrops(1, "MusicNote"), 0) << "notes of other kinds count as on the board";
    m_level->SetMoves(9);
    EXPECT_EQ(CountDrops(1, "MusicNote"), 1);

    Start("_", keep);
    EXPECT_EQ(CountDrops(5, "Jelly"), 5) << "without a goal it never fires";
}

TEST_F(Match3GeneratorTest, AnElimConditionTopsUpUnlessTheSwapTookOne) {
    Start("r cupcake cupcake", R"(generator 1 {"geneConditionElim": [{"element": {"type": 3}, "maxOnBoard": 3}]})");
    // The opening round adds nothing. After a swap the two cupcakes on the board are topped up to
    // 3, which takes one drop.
    EXPECT_EQ(CountDrops(5, "CupCake"), 0);
    Swap();
    EXPECT_EQ(CountDrops(5, "CupCake"), 1);

    const GridModel& grid = *m_level->CurrentGrid;
    // The match is reported at (0, 0), right beside the cupcake that is then eliminated, so the
    // loss counts as the swap's own and is not made good.
    ModelBinder::OnPropChanged(GenerateConditionElim::ON_SWITCH_MATCH,
                               std::vector<GenerateConditionElim::Cells>{{grid.GetCellAt(0, 0)}});
    grid.GetCellAt(0, 1)->Element->Eliminate();
    Swap();
    EXPECT_EQ(CountDrops(5, "CupCake"), 0);
}

TEST_F(Match3GeneratorTest, RollsComeUntilThereIsCarpetEnough) {
    Start("_ redcarpetrolls redcarpet",
          R"(generator 1 {"geneRedCarpetRolls": true}; seed {"itemGeneratorManager": {"minRedCarpetOnBoard": 31}})");
    Engine::Instance()->StateChangeEvent.Raise(EngineState::RoundEnded);
    EXPECT_EQ(CountDrops(6, "RedCarpetRolls"), 2);
}

// Once a won level's cascades run long, every drop is a plain jelly of any of the seven basic colours, even those the
// level never uses, and none of them counts against the generators' caps.
TEST_F(Match3GeneratorTest, TheCommonGeneratorDropsAllSevenColoursUncounted) {
    Start("_", "colors r b g y");
    EXPECT_THAT(Drops(3), Each(testing::StartsWith("Jelly")));
    const ItemGeneratorManager& manager = *m_level->ItemGeneratorManager_;
    const int spawned = manager.ItemCounter().SpawnTotalThisRound;
    // This is a copy, whereas the manager above is a reference, so the last check compares the old
    // totals with the live ones.
    const auto totals = manager.ItemCounter().totalGeneCount;
    m_level->ItemGeneratorManager_->EnableCommonGenerator();
    // The second call shows that enabling the generator twice does no harm.
    m_level->ItemGeneratorManager_->EnableCommonGenerator();
    const auto names = Drops(300);
    EXPECT_THAT(names, Each(testing::MatchesRegex("Jelly(Red|Blue|Green|Yellow|Purple|Brown|Pink)")));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 7u);
    EXPECT_EQ(manager.ItemCounter().SpawnTotalThisRound, spawned);
    EXPECT_EQ(manager.ItemCounter().totalGeneCount, totals);
}

TEST_F(Match3GeneratorTest, AClassicGeneratorKeepsItsPeriodAndTheLevelsCaps) {
    const std::string classic =
        R"(seed {"itemGeneratorManager": null, "generators": [{"id": 1, "loopRound": 3, "loopStart": 2, )"
        R"("elements": [{"type": 3, "weight": 1, "useCustom": true}]}]})";
    const std::string cap = R"(; seed {"levelGenerator": {"dropController": [{"type": 3, "maxIn": 1}]}})";
    const auto dropsByRound = [this] {
        std::vector<int> counts;
        // The reference sets the engine's own round step, which is what the period follows. With a
        // loop of 3 that starts at 2, drops fall in steps 2 and 5.
        for (int& step = Engine::Instance()->Round.step = 0; step < 6; ++step) {
            counts.push_back(CountDrops(2, "CupCake"));
        }
        return counts;
    };
    Start("_ cupcake", classic + cap);
    EXPECT_THAT(dropsByRound(), Each(0));
    Start("_ cupcake", classic);
    EXPECT_THAT(dropsByRound(), ElementsAre(0, 0, 1, 0, 0, 1)) << "the cap of the level before is gone";
}

} // namespace
} // namespace match3
