#pragma once

#include "match3/level/board_audit.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "support/game_test.h"
#include "support/match3_boards.h"

namespace match3::test {

// Plays a match-3 level in the real game, with its scene, views and HUD but no window:
//
//     TEST_F(Match3Test, AMatchCostsAMove) {
//         Start("r g r; b r y; y b g", "moves 5; goal red 9");
//         Swap({1, 1}, {2, 1});
//         Settle();
//         ...
//
// Every round is audited, and a problem fails the test. The waits throw when they time out.
class Match3Test : public GameTest {
protected:
    // These return when the opening is over and the board has settled. See match3_boards.h for the pictures.
    void Start(std::string_view picture, std::string_view settings = {});
    void StartLevel(int level);

    // The board's touches, as a player makes them. They do not wait for what follows.
    void Tap(GridPosition cell);
    void Swap(GridPosition from, GridPosition to);
    void Settle();
    // Makes the robot's moves, `pause` seconds apart or else each on a settled board, until the level is won, the moves
    // are gone or the board is stuck.
    void PlayOut(std::optional<double> pause = {});

    static LevelController& Controller() { return *LevelController::Current(); }
    static LevelModel& Level() { return *Controller().Level; }
    static Ref<CellModel> CellAt(int row, int col) { return Level().CurrentGrid->GetCellAt(row, col); }
    static std::string Picture() { return PictureOf(*Level().CurrentGrid); }
    static bool IsOpen(std::string_view panel);

    void TearDown() override;

    BoardAudit audit;
};

} // namespace match3::test
