#pragma once

#include "match3/engine/engine.h"
#include "support/match3_test.h"

namespace match3::test {

// Boards in the real play scene whose rounds nobody judges: nothing is shuffled, won or lost, so they can be tiny.
class UnjudgedBoardTest : public Match3Test {
protected:
    static constexpr auto kNoRefill = "generators manual";

    UnjudgedBoardTest() {
        engine::World::On(engine::Phase::FrameEnd).Subscribe(this, &UnjudgedBoardTest::SilenceJudge);
    }

    void Open(std::string_view picture, std::string_view settings = kNoRefill) {
        Start(picture, settings);
        RunFor(0.5); // Until the board takes touches.
    }

    static Engine& Rules() { return *Engine::Instance(); }
    static int Count(ElementType type) { return engine::CountOf(Engine::GetActiveCells(*Rules().Grid, type)); }

    // "#" for a cell with a piece and "." for one without, the top row first: "#.# ...".
    static std::string Shape() {
        const GridRange& range = Rules().Grid->range;
        std::vector<std::string> rows;
        for (int row = range.maxRow(); row >= range.minRow; --row) {
            std::string& line = rows.emplace_back();
            for (int col = range.minCol; col <= range.maxCol(); ++col) {
                line += CellAt(row, col) && CellAt(row, col)->HasElement() ? '#' : '.';
            }
        }
        return engine::Join(" ", rows);
    }

    // Also checks that no effect has left a cell locked or shut.
    void Settle() {
        Match3Test::Settle();
        for (const Ref<CellModel>& cell : Rules().Grid->AllCells()) {
            SCOPED_TRACE(cell->Pos().ToString() + " of " + Picture());
            EXPECT_FALSE(cell->IsDropLocked() || cell->IsCellLockedToEngineThisFrame());
            EXPECT_FALSE(cell->HasElement() && cell->Element->IsElimLocked());
            EXPECT_EQ(cell->IsAllowReceive(), !cell->HasElement() && !cell->HasObstacle());
        }
    }

private:
    void SilenceJudge() {
        const Ref<LevelController> controller = LevelController::Current();
        if (controller && controller->PlayStep == LevelPlayStep::Start) {
            Rules().StateChangeEvent.Unsubscribe(controller, &LevelController::OnEngineStateChange);
            Level().SetupGenerators(false, true);
        }
    }
};

} // namespace match3::test
