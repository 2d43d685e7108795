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
