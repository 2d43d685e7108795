// Plays one match-3 level several times for bench/sections/win_rates.py, and prints a line of JSON for each game.

#include "support/robot_game_test.h"

namespace match3::test {
namespace {

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return engine::TryParseInt(text ? text : "").value_or(fallback);
}

TEST_F(RobotGameTest, Play) {
    const int extraMoves = Setting("BENCH_EXTRA_MOVES", 0);
    const std::optional<double> pause = Setting("BENCH_HASTE", 0) ? std::optional(0.25) : std::nullopt;
    // Seeds run from 1 to BENCH_SEEDS inclusive, so a second run with the same settings plays the
    // same seeds.
    for (int seed = 1; seed <= Setting("BENCH_SEEDS", 1); ++seed) {
        const bool finished = RobotWins(Setting("BENCH_LEVEL", 1), seed, extraMoves, pause);
        std::vector<int> goalsLeft;
        for (const Shared<TargetModel>& goal : Level().targets)
            goalsLeft.push_back(goal->GetRemainNum());

        engine::Json game;
        game.Set("seed", seed);
        game.Set("moves", Controller().Conf->moves);
        game.Set("used", Level().CostMoves());
        game.Set("finished", finished);
        // A game that finishes by dipping into the extra moves is finished but not won: with 5
        // extra, ending on 3 gives finished true and won false.
        game.Set("won", finished && Level().Moves() >= extraMoves);
        game.Set("goals_left", goalsLeft);
        fmt::print("GAME {}\n", game.Dump());
        // The board of an unfinished game follows on lines of its own, without the GAME prefix
        // that marks the JSON.
        if (!finished)
            fmt::print("{}\n", engine::Replace(PictureOf(*Level().CurrentGrid, true), "; ", "\n"));
    }
}

} // namespace
} // namespace match3::test
