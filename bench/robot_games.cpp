// Plays one match-3 level several times for bench/sections/win_rates.py, and prints a line of JSON for each game.

#include "support/robot_game_test.h"

namespace match3::test {
namespace {

// The board of a game that ran out, with the layers that are left on each cell, for tuning a level.
std::string LayeredPicture(const GridModel& grid) {
    std::vector<std::string> rows;
    for (int row = grid.range.maxRow(); row >= grid.range.minRow; --row) {
        std::vector<std::string> cells;
        for (int col = grid.range.minCol; col <= grid.range.maxCol(); ++col) {
            const Ref<CellModel> cell = grid.GetCellAt(row, col);
            std::string symbol = SymbolOf(cell);
            if (cell && cell->HasAddition())
                symbol += "+" + cell->Addition()->Name();
            if (cell && cell->HasObstacle())
                symbol += "+" + cell->Obstacle->Name();
            cells.push_back(symbol);
        }
        rows.push_back(engine::Join(" ", cells));
    }
    return engine::Join("\n", rows);
}

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return engine::TryParseInt(text ? text : "").value_or(fallback);
}

TEST_F(RobotGameTest, Play) {
    const int extraMoves = Setting("BENCH_EXTRA_MOVES", 0);
    const std::optional<double> pause = Setting("BENCH_HASTE", 0) ? std::optional(0.25) : std::nullopt;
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
        game.Set("won", finished && Level().Moves() >= extraMoves);
        game.Set("goals_left", goalsLeft);
        fmt::print("GAME {}\n", game.Dump());
        if (!finished)
            fmt::print("{}\n", LayeredPicture(*Level().CurrentGrid));
    }
}

} // namespace
} // namespace match3::test
