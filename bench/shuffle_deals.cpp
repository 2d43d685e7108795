// Deals random boards, many of them skewed towards one colour, for bench/sections/shuffle_deals.py: with the game's
// budget, a slice a frame as the game spreads it, and again at once with a long budget where that found nothing.
// Prints a line of JSON for each board.

#include "engine/system/clocks.h"
#include "engine/values/random.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/shuffle_search.h"
#include "match3/level/level_controller.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3::test {
namespace {

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return engine::TryParseInt(text ? text : "").value_or(fallback);
}

double MillisecondsSince(ShuffleSearch::Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(ShuffleSearch::Clock::now() - start).count();
}

using ShuffleDeals = EngineTest;

TEST_F(ShuffleDeals, Deal) {
    constexpr std::string_view kColors = "rbgypok";
    const auto longBudget = std::chrono::milliseconds(Setting("BENCH_LONG_BUDGET_MS", 5000));
    engine::Random random(static_cast<uint64_t>(Setting("BENCH_FIRST_BOARD", 17)));
    const Ref<Engine> rules = Engine::Instance();
    ShuffleSearch::timeByChoices = false; // the clock's own time is what is measured
    for (int board = 0; board < Setting("BENCH_BOARDS", 100); ++board) {
        const int rows = 5 + random.Next(5), cols = 5 + random.Next(5), colors = 3 + random.Next(4);
        // The first colour takes a share of 0 to 60 per cent before the rest are drawn evenly.
        const int skew = random.Next(61);
        std::string picture;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                const int roll = random.Next(100);
                const char* fixed = roll < 3 ? "-" : roll < 6 ? "cupcake" : nullptr;
                const char color = kColors[random.Next(100) < skew ? 0 : random.Next(colors)];
                picture += (col ? " " : "") + (fixed ? std::string(fixed) : std::string(1, color));
            }
            picture += row + 1 < rows ? "; " : "";
        }
        const Shared<LevelModel> level = MakeLevel(picture);
        rules->Init(level);
        rules->Grid = level->CurrentGrid;

        engine::Json result;
        result.Set("board", picture);
        // As the game runs it: a slice a frame.
        ShuffleSearch search(*rules->Grid);
        int frames = 0;
        double longestSlice = 0;
        for (bool done = false; !done; ++frames) {
            const double began = engine::ThreadProcessorMilliseconds();
            done = search.Advance(LevelController::kShuffleSlice);
            longestSlice = std::max(longestSlice, engine::ThreadProcessorMilliseconds() - began);
        }
        const bool dealt = !search.Dealt().empty();
        result.Set("dealt", dealt);
        result.Set("frames", frames);
        result.Set("longest_slice_ms", longestSlice);
        if (!dealt) {
            const auto start = ShuffleSearch::Clock::now();
            result.Set("dealt_later", !ShuffleSearch(*rules->Grid, longBudget).Run().empty());
            result.Set("later_ms", MillisecondsSince(start));
        }
        fmt::print("BOARD {}\n", result.Dump());
    }
}

} // namespace
} // namespace match3::test
