/*
 * Turns the moves left over at the end of a level into bombs and queues one blast for them
 * together with the special pieces already on the board. ShowGrandFinalBoom plans the show in one
 * pass: piece changes, move countdown and final trigger are all started there, with delays taken
 * from one running time. The remaining methods sort the bombs found on the board, queue a trigger,
 * or queue a piece replacement.
 */
#include "match3/engine/core/bonus_timing.h"
#include "match3/engine/core/jamming_time_cmd.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/trigger_bomb_cmd.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/level_set_config.h"

namespace match3 {
namespace {

constexpr int kBigBombsInFinale = 5;
constexpr float kCountdownLag = 0.2f;
constexpr float kFiringLag = 0.6f;

// A piece that spans several cells is met once per cell, so AddUnique keeps it from being fired
// twice. Pieces under an obstacle are left out.
Engine::Pieces UncoveredSpecialPieces(const GridModel& grid) {
    Engine::Pieces pieces;
    for (const Ref<CellModel>& cell : grid.ActiveCells()) {
        if (cell->HasComplexElement() && !cell->HasObstacle()) {
            engine::AddUnique(pieces, cell->Element);
        }
    }
    return pieces;
}

} // namespace

Routine Engine::ShowGrandFinalBoom() {
    co_await WaitFrame();

    Pieces bombs = UncoveredSpecialPieces(*Grid);
    const Cells cells = Running::Controller().GetAvailableJammingTimeCells();
    float turn = 0;
    float lastChange = 0;
    // Moves() is read again on each pass. That works because ReduceMoveAndAddScore waits before it
    // lowers the count; lowering it at once would end the loop early.
    for (int i = 0; i < m_level->Moves(); ++i) {
        turn += BonusGapBefore(i);
        StartRoutine(ReduceMoveAndAddScore(turn + kCountdownLag));
        // A move without a cell still counts down but makes no bomb: 12 moves and 9 cells give 12
        // countdowns, 5 BigBomb and 4 Square.
        if (i >= engine::CountOf(cells)) {
            continue;
        }
        const Piece& jelly = cells[i]->Element;
        bombs.push_back(
            ElementModel::CreateBomb(i < kBigBombsInFinale ? BombType::BigBomb : BombType::Square, jelly->Color()));
        // The command and the trigger list share the same bomb object, so what is placed on the
        // board is also what fires.
        Commander_.AddCommand(
            MakeShared<JammingTimeCmd>(jelly, bombs.back(), kBonusChangeTime, JammingTimeCmd::Source::JammingTime),
            turn - kBonusHeadStart);
        lastChange = turn;
    }
    // Timed from the last piece change, not from turn, so moves that made no bomb do not hold back
    // the blast.
    TriggerJammingBomb(lastChange + kFiringLag, std::move(bombs));
}

Routine Engine::ReduceMoveAndAddScore(float delay) {
    co_await WaitSeconds(delay);
    m_level->SetMoves(m_level->Moves() - 1);
}

bool Engine::FindExistBombs() {
    m_existBombs = UncoveredSpecialPieces(*Grid);
    // Highest reward first; bombs of equal reward stay in the order of the cells.
    std::ranges::stable_sort(m_existBombs, std::greater(), [](const Piece& bomb) {
        return LevelSetConfig::Current().GetBombReward(bomb->BombKind());
    });
    return !m_existBombs.empty();
}

void Engine::TriggerJammingBomb(float startDelay, Pieces bombs) {
    Commander_.AddCommand(MakeShared<TriggerBombCmd>(std::move(bombs), 0), startDelay);
    Unsettle();
}

void Engine::ReplaceElementWithEffect(const Piece& rawElement, const Piece& newElement, float animTime,
                                      float delayStart) {
    const auto command = MakeShared<JammingTimeCmd>(rawElement, newElement, animTime);
    command->mustBePlaced = true;
    Commander_.AddCommand(command, delayStart);
}

} // namespace match3
