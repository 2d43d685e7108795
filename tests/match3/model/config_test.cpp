/*
 * Checks how levels, seeds and the common sheet are read from JSON, what is derived from them and
 * how mistakes are reported. Most tests build a config object straight from JSON text or from a
 * board picture and compare its fields. The loading tests use the game's shared GameConfig and run
 * engine frames until a task ends, and the tests of level lists parse into a configuration of
 * their own. Seeds are loaded apart from their level and kept in it, so the tests of loading empty
 * the level before they load again.
 */
#include "engine/assets/assets.h"
#include "match3/model/config/common_config.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Match3ConfigTest : public EngineTest {
protected:
    template <class T>
    T Await(const Task<T>& task) {
        // An EXPECT is used because an ASSERT cannot leave a function that returns a value. A task
        // that never ends is reported here before its result is asked for.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    static Json LevelList(const std::vector<int>& ids) {
        Json levels = Json::Array();
        for (const int id : ids) {
            // The count is taken before the level is added, so "moves" is the level's place in the
            // list. That tells two levels with the same id apart.
            levels.Add(Json::Object({{"id", id}, {"moves", levels.Count()}, {"targets", Json::Array()}}));
        }
        return Json::Object({{"levels", levels}});
    }

    // A configuration of the test's own, for the level lists that it reads in place of the shipped ones: the game's
    // keeps the levels that an earlier test in this process may have loaded into it for the tests that follow.
    GameConfig& OwnConfig() {
        if (!m_own)
            m_own = SceneObject::Create("Own configuration")->AddComponent<GameConfig>();
        return *m_own;
    }
    // This body runs before the destructor of EngineTest, so the component is disposed of while
    // the base fixture still stands.
    ~Match3ConfigTest() override {
        if (m_own)
            m_own->Dispose();
    }

    Ref<GameConfig> m_config = GameConfig::GetInstance();

private:
    Ref<GameConfig> m_own;
};

TEST(GridRangeTest, IntersectsOnlyWhereCellsAreShared) {
    // Get takes two inclusive corners, while the braces two lines down take a start and spans.
    // Rows 0 to 2 and rows 2 to 4 share row 2, and the columns shared are 0 to 2. The corners (3,
    // 1) and (1, 4) are put in order and give start (1, 1) with spans 3 and 4.
    EXPECT_EQ(GridRange::Get(0, 0, 2, 2).intersection(GridRange::Get(2, 0, 4, 4)), GridRange::Get(2, 0, 2, 2));
    EXPECT_FALSE(GridRange::Get(0, 0, 2, 2).intersection(GridRange::Get(0, 3, 2, 4)).isValid());
    EXPECT_EQ(GridRange::Get(GridPosition{3, 1}, GridPosition{1, 4}), (GridRange{1, 1, 3, 4}));
}

TEST_F(Match3ConfigTest, ReadsGoalsInBothLayouts) {
    const LevelConfig level(Json::Parse(R"({"id": 1, "moves": "12", "props": ["spoon"], "targets": [
        {"type": 3, "subType": 101, "color": 4, "num": 2.5},
        {"element": {"type": 1, "color": 2}, "weight": 30},
        {"element": {"bubble": true}, "weight": 5},
        {"collection": {"type": 3}}, {"Jam": true}, {"weight": 4}]})"));

    std::vector<std::pair<std::string, int>> goals;
    for (const TargetConfig& goal : level.targets) {
        goals.emplace_back(goal.GetResourceURL(), goal.num);
    }
    // Six targets give five goals, as the one with nothing but a weight names no piece. The count
    // 2.5 is cut to 2, "weight" serves as the count in the nested layout, and a goal with neither
    // gets 0.
    EXPECT_EQ(goals, (decltype(goals){{"Gift_4", 2}, {"brick2", 30}, {"Bubble", 5}, {"Mice", 0}, {"Jam", 0}}));
    EXPECT_EQ(level.moves, 12);
    EXPECT_THAT(level.propInLvList, ElementsAre(PropsType::Spoon));
    EXPECT_THAT(level.starScores, ElementsAre(1000, 3000, 7000));
    EXPECT_FALSE(level.seeds);
}

TEST_F(Match3ConfigTest, DerivesNozzlesCameraPointsAndCollectionsFromCells) {
    // The lambda returns the grid by value, which matters because the level config it is taken
    // from is gone when the call ends.
    const auto gridOf = [](auto picture) { return test::MakeLevelConfig(picture)->seeds->at(0).grids.at(0); };

    const GridConfig grid = gridOf("camera:2 nozzle:up; mice:2x1 camera:2");
    // Positions are column first, then row. Both camera:2 cells feed target 2, and the lower one,
    // in column 1 of row 0, is the one found. The nozzle is written in row 1 but lies one row
    // outside the board and blows down into it.
    EXPECT_EQ(grid.gridTargets.At(2).pos, Vector2(1, 0));
    EXPECT_EQ(grid.outBubbleNozzles.at(0).row, 2);
    EXPECT_EQ(grid.outBubbleNozzles.at(0).direction, Vector2(0, -1));
    EXPECT_EQ(CollectionConfig::GetKeyByTypeAndSpan(grid.collections.at(0)), "Mice_2_1");

    // Without a camera word target 0 is the middle of the board: columns 0 to 2 and rows 0 to 1
    // give (1, 0.5).
    EXPECT_EQ(gridOf(". . .; . . .").gridTargets.At(0).pos, Vector2(1, 0.5f));
    EXPECT_EQ(gridOf(". .").gridTargets.At(0).pos, Vector2(0.5f, 0));
}

TEST_F(Match3ConfigTest, WritesASeedAsItWasRead) {
    const Json seed = Json::Parse(R"({"id": 4,
        "grids": [{"id": 0, "startRow": 0, "startCol": 0, "rowSpan": 1, "colSpan": 4, "maxHoneyNum": 3, "items": [],
            "collections": [{"type": 2, "direction": 4, "row": 0, "col": 1, "rowSpan": 1, "colSpan": 2, "occurrence": 1}],
            "borders": {"0": {"1": {"isSteady": false, "hp": 2}}},
            "cells": [null, {"enable": true},
                {"element": {"type": 17, "color": 0, "hp": 3, "targetColor": 2, "targetNum": 9, "direction": 3},
                 "addition": {"type": 4, "hp": 2}, "obstacle": {"type": 1, "hp": 1, "color": 0}, "dyeRug": 5, "Jam": true},
                {"conveyor": {"outDirection": 1, "inDirection": 3, "teleInId": 7, "teleOutId": 0}, "curtain": {"isOpen": false},
                 "roadNode": {"exitSide": 2, "entrySide": 8}, "direction": 4, "generatorId": 3, "cameraTarget": 1, "enable": false}]}],
        "levelGenerator": {"colorWeight": [5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0], "dropController": [{"type": 6, "maxIn": 2}]},
        "generators": [{"id": 3, "loopRound": 2, "loopStart": 1, "elements": [{"type": 1, "weight": 9, "useCustom": false}]}],
        "collR": [{"ToyDuck_2_1": 3}], "fishTargetFinder": {"priorityBasedOnRemainNum": true, "forcedElementType": 4},
        "initUnmatch": [{"color": 1, "weight": 100}],
        "itemGeneratorManager": {"UseNewMethod": true, "minRedCarpetOnBoard": 0, "continuesRedCarpetRollsStop": false,
            "weightedItems": [{"element": {"type": 1, "color": 1}, "weight": 5}],
            "multiDrop": {"initCount": [3], "minInterval": 1, "maxInterval": 2, "maxSpawnPerRound": 50},
            "itemGenerators": [{"generatorID": 1, "geneRedCarpetRolls": false,
                "geneConditionDefault": [{"element": {"type": 3, "color": 0}, "maxLimit": 2, "maxSpawnTotal": 99999}],
                "geneConditionPresetQueue": {"presetQueue": [{"type": 1, "color": 2}], "cycleTimes": 2},
                "geneConditionElim": [{"element": {"type": 3, "color": 0}, "maxOnBoard": 3, "continuesElimStop": true}],
                "geneConditionRound": [{"element": {"type": 3, "color": 0}, "initCountDown": [2], "minInterval": 4}],
                "geneConditionKeep": [{"element": {"type": 6, "color": 1}, "minOnBoard": 1, "expectedMoves": [3, 4]}],
                "generatorWeights": {"mode": 0, "elemWeights": []}}]}})");

    const SeedConfig config(seed);
    EXPECT_TRUE(config.GetJsonData() == seed) << config.GetJsonData().Dump();
    // The generator's element has no colour weights in the JSON, so index 2 comes from
    // "colorWeight" of "levelGenerator". The comparison above also shows that such derived weights
    // are not written back.
    EXPECT_EQ(config.generators.at(0).elements->at(0).colorWeights.at(2), 7);
}

TEST_F(Match3ConfigTest, SaysWhereAMalformedSeedIsWrong) {
    // The text stops after "cells", so each case that uses it adds the cell list and closes the
    // brackets.
    const std::string grid =
        R"("grids": [{"id": 0, "startRow": 0, "startCol": 0, "rowSpan": 1, "colSpan": 2, "cells": )";
    // Each message must lead to the spot. One cell cannot fill 1 by 2, a wrong type is named with
    // its path, and "Red" and "red" are the same name.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "\"grids\" is missing"},
        {"{" + grid + "[{}]}]}", "1 cells do not fill 1 by 2"},
        {"{" + grid + R"([{}, {"element": {"type": "red"}}]}]})", "grids: element: type: expected a number"},
        {R"({"grids": [], "initUnmatch": {"Red": 1, "red": 2}})", "Red is given twice"},
        {R"({"grids": [], "collR": {"Yeti_1_1": 1}})", "unknown name"},
        {R"({"grids": [], "generators": [{"elements": [{"type": 1}]}]})", "levelGenerator"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { SeedConfig{Json::Parse(text)}; }, ThrowsMessage<ConfigError>(HasSubstr(message)));
    }
}

TEST_F(Match3ConfigTest, SortsLevelsIntoMainBonusAndSide) {
    GameConfig& config = OwnConfig();
    config.ParseLevels(LevelList({5, 3, 61, 110000, 110000, 110001}));

    // The ids come back in rising order, and neither 61 nor the six-digit ones are among them.
    EXPECT_THAT(config.LevelIdList, ElementsAre(3, 5));
    EXPECT_EQ(config.GetAllTypeOfLevelsCount(), 5);
    // The second 110000 has index 4 in the list, hence 4 moves. A repeated main id is an error
    // instead, as the last check shows.
    EXPECT_EQ(config.GetLevel(110000)->moves, 4) << "the last of a repeated bonus id";
    EXPECT_EQ(config.GetLevel(110001), config.GetSideLevelMap().At(110001));
    EXPECT_THROW(config.ParseLevels(LevelList({2, 2})), ConfigError);
}

TEST_F(Match3ConfigTest, APlayerBeyondTheLastLevelGetsAnyOfThem) {
    GameConfig& config = OwnConfig();
    config.ParseLevels(LevelList({1, 2, 3}));
    std::set<int> drawn;
    // If the draw is even, fifty calls miss one of the three levels with a chance of about 3 *
    // (2/3)^50, far below one in a million.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(config.GetLevel(61)->id);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(Match3ConfigTest, LoadsTheShippedFilesAndFallsBackOnALevelsOwnSeeds) {
    Await(m_config->Load());
    ASSERT_TRUE(m_config->IsLoadConfigSuccess);
    EXPECT_GT(CommonConfig::cameraWaitTime, 0);

    const Shared<LevelConfig> standIn = m_config->GetLevel(5000);
    EXPECT_TRUE(Await(GameConfig::LoadSeeds(standIn, 5000)));

    const auto orphan = MakeShared<LevelConfig>(LevelList({4000})["levels"][0]);
    EXPECT_FALSE(Await(GameConfig::LoadSeeds(orphan, 4000)));
    // The matcher wants exactly one error, and it must name the seeds that could not be found.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("seeds_4000")));
}

// The seeds read ahead on another thread are those that a load reads itself, in the same frame, and the level's
// set-up and its pools, which ask for them together, share one load: a load that reads the file itself holds it
// once, and one that takes what was read ahead not at all.
TEST_F(Match3ConfigTest, SeedsReadAheadComeAsTheyWouldHaveAndTwoAskersShareThem) {
    Await(m_config->Load());
    const Shared<LevelConfig> level = m_config->GetLevel(60);
    // Starts two loads at once, ticks until the first is done and returns the frames that took.
    // The argument is the highest number of holders the seed file may reach on the way: 1 for two
    // askers proves that they share a load.
    const auto framesOfALoad = [&](int holdersOfTheFile) {
        const Task<bool> first = GameConfig::LoadSeeds(level, 60);
        const Task<bool> second = GameConfig::LoadSeeds(level, 60);
        int frames = 0;
        int mostHolders = 0;
        for (; !first.IsDone(); ++frames) {
            mostHolders = std::max(mostHolders, engine::Assets::HolderCount("match3_configs/seeds_60.json"));
            Tick();
        }
        EXPECT_EQ(mostHolders, holdersOfTheFile);
        EXPECT_TRUE(second.IsDone());
        EXPECT_TRUE(first.Result() && second.Result());
        return frames;
    };
    level->SetSeeds(Json());
    const int framesRead = framesOfALoad(1);
    const std::string read = level->GetJsonData(true);
    EXPECT_THAT(read, HasSubstr("\"seeds\""));

    level->SetSeeds(Json());
    GameConfig::ReadSeedsAhead(60);
    // Reading ahead saves the file access but must not change the frame in which the seeds arrive.
    EXPECT_EQ(framesOfALoad(0), framesRead);
    EXPECT_EQ(level->GetJsonData(true), read);

    // Kept seeds are not read again, and a reading for another level is passed over.
    for (const int ahead : {60, 59}) {
        // The order matters: for 60 the level still has its seeds at this point, so nothing is
        // read ahead. They are emptied only afterwards, and the load has to read the file itself.
        GameConfig::ReadSeedsAhead(ahead);
        level->SetSeeds(Json());
        EXPECT_EQ(framesOfALoad(1), framesRead) << ahead;
        EXPECT_EQ(level->GetJsonData(true), read);
    }
}

TEST_F(Match3ConfigTest, AppliesTheCommonSheet) {
    CommonConfig::Apply(Json::Parse(R"({"sheet": {"cameraWaitTime": {"value": 1500}, "unknown": {"value": "x"},
        "buildTimeLength": {"value": [60, 300, 3600]}, "buildTimeCost": {"value": [1, 5, 20]}}})"));
    EXPECT_FLOAT_EQ(CommonConfig::cameraWaitTime, 1.5f);
    // The cost is picked by how many lengths have been reached. 59 seconds reach none and cost 1,
    // 60 reach the first and cost 5, 4000 are past the last and stay at 20. Zero seconds are free.
    for (const auto& [seconds, cost] : {std::pair{0, 0}, {59, 1}, {60, 5}, {4000, 20}}) {
        EXPECT_EQ(CommonConfig::GetBuildTimeCost(seconds), cost);
    }
    EXPECT_THROW(CommonConfig::Apply(Json()), ConfigError);
    // A known name without a value is an error, whereas the unknown name above is passed over.
    EXPECT_THROW(CommonConfig::Apply(Json::Parse(R"({"sheet": {"energyMax": {}}})")), ConfigError);
}

TEST_F(Match3ConfigTest, TheLevelCompilerRejectsMistakes) {
    // The mistakes are a short row, a misspelt word, an unknown colour, a belt with one direction
    // and, with the settings given here, a word defined as itself, which must end in an error and
    // not in endless expansion.
    for (const char* picture : {"r g; r", "wafle", "tiles:purplish", "belt:up", "x"}) {
        EXPECT_THAT([&] { test::MakeLevelConfig(picture, "let x = x"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("line ")))
            << picture;
    }
}

} // namespace
} // namespace match3
