#pragma once

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "support/match3_test.h"

#include <gmock/gmock.h>

namespace match3::test {

// Shows one rule on a board that nothing refills, so that nothing happens by chance.
class SmallBoardTest : public Match3Test {
protected:
    // Two columns are added on the right, for a lone rocket that spares the board a shuffle.
    void Lay(std::string picture, std::string_view settings = "goal pink 99") {
        for (size_t at = picture.find(';'); at != std::string::npos; at = picture.find(';', at + 5)) {
            picture.insert(at, " - -");
        }
        Start(picture + " - V", fmt::format("generators manual; moves 20; {}", settings));
    }

    // Ends a turn as if a swap had been made.
    void PassTurn() {
        Rules().Round.isSwapDoneThisRound = true;
        Rules().Unsettle();
        Settle();
    }

    void Hit(int row, int col, ElimSource source = ElimSource::Bomb) {
        Rules().Unsettle();
        Rules().EliminateCell(CellAt(row, col), source);
        Rules().SetCellRecvDelayTime(CellAt(row, col), 0);
        Rules().StartSideEliminate();
        Settle();
    }

    static Engine& Rules() { return *Engine::Instance(); }
    static ElementModel& Piece(int row, int col) { return *CellAt(row, col)->Element; }
    static int Collected(int goal = 0) { return Level().targets.at(goal)->NumElim; }
    static int Count(const Engine::CellFilter& filter) {
        return engine::CountOf(Engine::GetActiveCells(*Rules().Grid, filter));
    }
    static int Count(ElementType type) { return engine::CountOf(Engine::GetActiveCells(*Rules().Grid, type)); }
};

} // namespace match3::test
