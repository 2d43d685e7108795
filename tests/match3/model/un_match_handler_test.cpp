/*
 * Checks that colouring a fresh board leaves it playable: no ready match, at least one move, given
 * colours kept, and a real colour for each matchable cell. Each test builds a level, and Colour
 * runs the handler on its grid and returns a map from position to colour. HasMatch and HasMove
 * then judge that map by themselves, without asking the game's own matching code. Boards are
 * written as text with the top row first, while row 0 is the bottom one.
 */
#include "match3/model/unmatch/un_match_handler.h"

#include "match3/model/config/game_config.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

using namespace test;
using Colors = std::map<GridPosition, ElementColor>;

using Match3StartColouringTest = EngineTest;

Colors Colour(LevelModel& level) {
    UnMatch::UnMatchHandler().UnmatchAll(*level.CurrentGrid, level);
    Colors colors;
    for (const Ref<CellModel>& cell : level.CurrentGrid->AllCells()) {
        if (cell->IsElimByMatch()) {
            colors[cell->Pos()] = cell->ShowedColor();
        }
    }
    return colors;
}

bool HasMatch(const Colors& colors) {
    // Looking only up and right is enough, since every cell gets its turn as the start: a run over
    // columns 2, 3 and 4 is found from column 2. A 2x2 square counts as a match too.
    return std::ranges::any_of(colors, [&](const auto& entry) {
        const auto same = [&](int up, int right) {
            const auto other = colors.find(entry.first.Add(up, right));
            return other != colors.end() && other->second == entry.second;
        };
        return (same(0, 1) && same(0, 2)) || (same(1, 0) && same(2, 0)) || (same(0, 1) && same(1, 0) && same(1, 1));
    });
}

// Any match after a swap counts as a move, so the answer means something only for a map in which
// HasMatch found nothing.
bool HasMove(const Colors& colors) {
    for (const auto& [position, color] : colors) {
        for (const GridPosition other : {position.Add(0, 1), position.Add(1, 0)}) {
            // The neighbour must be in the map before the swap, because operator[] would otherwise
            // add it as a new entry. The swap is done on a copy, so the map being walked stays as
            // it is.
            if (Colors swapped = colors; colors.contains(other)) {
                std::swap(swapped[position], swapped[other]);
                if (HasMatch(swapped)) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST_F(Match3StartColouringTest, LeavesAMoveAndNoMatch) {
    const auto config = MakeLevelConfig(". . . . .; . . . . .; . . . . .; . . . . .", R"(grid {"startRow": 2})");
    for (int attempt = 0; attempt < 500; ++attempt) {
        LevelModel level(*config, 0);
        const Colors colors = Colour(level);
        ASSERT_TRUE(!HasMatch(colors) && HasMove(colors)) << attempt << ": " << PictureOf(*level.CurrentGrid);
    }
}

TEST_F(Match3StartColouringTest, KeepsGivenColoursAndColoursGroupsAlike) {
    const auto level = MakeLevel("a k a H c; c p c . a", "let a = .:group1; let c = .:group2");
    const Colors colors = Colour(*level);
    EXPECT_EQ(colors.at({1, 1}), ElementColor::Pink);
    EXPECT_EQ(colors.at({1, 0}), colors.at({0, 4}));
    EXPECT_EQ(colors.at({0, 0}), colors.at({1, 4}));
    EXPECT_NE(colors.at({0, 0}), colors.at({1, 0}));
}

TEST_F(Match3StartColouringTest, APieceWithEveryColourBannedStillGetsOne) {
    // The open cell sits between two pairs: red would complete r r r and blue b b b, and the level
    // offers no other colour.
    const auto level = MakeLevel("r r . b b", "colors r b");
    EXPECT_THAT(Colour(*level).at({0, 2}), testing::AnyOf(ElementColor::Red, ElementColor::Blue));
}

TEST_F(Match3StartColouringTest, MarkedWeightsMakeMarkedJellies) {
    const auto level = MakeLevel("k k p p k . k k p p", "colors markedjelly:red");
    Colour(*level);
    EXPECT_EQ(level->CurrentGrid->GetCellAt(0, 5)->Element->Name(), "MarkedJellyRed");
}

TEST_F(Match3StartColouringTest, EveryShippedSeedBuildsWithGoalsAndColours) {
    const Ref<GameConfig> config = GameConfig::GetInstance();
    config->Load();
    ASSERT_TRUE(RunUntil([&] { return config->IsLoadConfigSuccess; }));
    ASSERT_FALSE(config->LevelIdList.empty());

    // The shipped levels are the listed ones: the map also holds the boards that earlier tests in this process set.
    for (const int id : config->LevelIdList) {
        SCOPED_TRACE(fmt::format("level {}", id));
        const Shared<LevelConfig> record = config->GetLevel(id);
        const Task<bool> seeds = GameConfig::LoadSeeds(record, id);
        // The result is read only once the task is done, and the seeds below are dereferenced only
        // if loading them succeeded.
        ASSERT_TRUE(RunUntil([&] { return seeds.IsDone(); }) && seeds.Result());
        for (const SeedConfig& seed : *record->seeds) {
            LevelModel level(*record, seed.seedId);
            EXPECT_GT(level.Moves(), 0);
            EXPECT_THAT(level.targets.size(), testing::AnyOf(1u, 2u, 3u));
            EXPECT_TRUE(std::ranges::none_of(level.targets, [](const auto& goal) { return goal->IsComplete(); }));
            EXPECT_THAT(Colour(level), testing::Each(testing::Pair(testing::_, testing::Ne(ElementColor::None))));
        }
    }
}

} // namespace
} // namespace match3
