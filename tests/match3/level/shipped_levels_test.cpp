#include <fstream>
#include <numeric>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/robot_game_test.h"

namespace match3::test {
namespace {

// `scripts/bench --record` writes a seed for each level on which the robot wins it.
std::map<int, int> RecordedWinningSeeds() {
    const auto file = nlohmann::json::parse(std::ifstream("tests/match3/level/winning_seeds.json"));
    std::map<int, int> seeds;
    for (const auto& [level, seed] : file.items())
        seeds[std::stoi(level)] = seed.get<int>();
    return seeds;
}

TEST_F(RobotGameTest, TheLevelsRunFromOneWithoutAGap) {
    BootToLoaded();
    std::vector<int> expected(kShippedLevelCount);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(GameConfig::GetInstance()->LevelIdList, expected);
    EXPECT_THAT(RecordedWinningSeeds(), testing::SizeIs(kShippedLevelCount));
}

// The scripted steps of these levels point at fixed cells, which must hold what the step is about.
TEST_F(RobotGameTest, TheBoardsHoldWhatTheirScriptedStepsPointAt) {
    struct Step {
        int level;
        GridPosition cell;
        PropsType prop;
        const char* piece;
    };
    for (const Step& step :
         {Step{9, {3, 3}, PropsType::None, "BombVertical"}, Step{9, {3, 4}, PropsType::None, "BombHorizontal"},
          Step{11, {3, 4}, PropsType::Spoon, "CupCake"}, Step{22, {3, 4}, PropsType::Brush, "FireWork"},
          Step{26, {5, 6}, PropsType::Glove, "JellyBlue"}, Step{26, {5, 7}, PropsType::Glove, "JellyRed"}}) {
        SCOPED_TRACE(fmt::format("level {} at {}", step.level, step.cell.ToString()));
        BootToLoaded();
        StartLevel(step.level);
        const Ref<CellModel> cell = CellAt(step.cell.row, step.cell.col);
        ASSERT_TRUE(cell && cell->HasElement());
        EXPECT_EQ(cell->Element->Name(), step.piece);
        if (step.prop != PropsType::None)
            EXPECT_TRUE(cell->CanUseProp(step.prop));
    }
    // The glove's swap there makes a match of three reds.
    EXPECT_EQ(CellAt(5, 4)->Element->Name(), "JellyRed");
    EXPECT_EQ(CellAt(5, 5)->Element->Name(), "JellyRed");
}

class ShippedLevels : public RobotGameTest, public testing::WithParamInterface<int> {
protected:
    // Should a change to the rules cost a level its recorded win, a few other seeds may stand in for it.
    static constexpr int kSpareSeeds = 6;
};

TEST_P(ShippedLevels, TheRobotWinsWithinTheMoves) {
    const int level = GetParam();
    std::vector<int> seeds;
    if (const auto recorded = RecordedWinningSeeds(); recorded.contains(level))
        seeds.push_back(recorded.at(level));
    for (int seed = 1; seed <= kSpareSeeds; ++seed) {
        if (std::ranges::find(seeds, seed) == seeds.end())
            seeds.push_back(seed);
    }
    for (const int seed : seeds) {
        if (RobotWins(level, seed))
            return;
    }
    ADD_FAILURE() << fmt::format("no win on seeds {}; `scripts/bench --levels {}` shows how close the robot comes",
                                 fmt::join(seeds, " "), level);
}

INSTANTIATE_TEST_SUITE_P(Match3, ShippedLevels, testing::Range(1, kShippedLevelCount + 1),
                         [](const auto& level) { return std::to_string(level.param); });

} // namespace
} // namespace match3::test
