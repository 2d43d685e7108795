#pragma once

#include "match3/level/level_config.h"
#include "match3/model/config/game_config.h"
#include "support/match3_test.h"

namespace match3::test {

// The match-3 levels that ship, numbered from 1.
inline constexpr int kShippedLevelCount = 60;

// Lets the robot play the levels that ship.
class RobotGameTest : public Match3Test {
protected:
    // Plays one game to its end and tells whether it was won. Successive seeds take turns through the level's boards.
    // With a pause, the robot swaps again that many seconds after a swap, into the falling pieces.
    bool RobotWins(int level, int seed, int extraMoves = 0, std::optional<double> pause = {}) {
        BootToLoaded();
        const Shared<LevelConfig> config = GameConfig::GetInstance()->GetLevel(level);
        const int boards = engine::CountOf(engine::Split(config->DiffConf, ','));
        LevelController::DiffCtrler.debugSeed = (seed - 1) % std::max(boards, 1);
        engine::Random::SetSeed(seed);

        config->moves += extraMoves;
        StartLevel(level);
        config->moves -= extraMoves;
        PlayOut(pause);
        return Level().IsComplete();
    }
};

} // namespace match3::test
