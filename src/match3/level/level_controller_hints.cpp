// What the board shows while the player thinks.

#include "match3/bridge/match3_panel_data.h"
#include "match3/bridge/match3_tutor_manager.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/level_model.h"
#include "match3/level/piece_views.h"
#include "match3/model/config/game_config.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/direction_guide.h"
#include "ui/framework/ui_system.h"

namespace match3 {

// Seconds between two rounds of RunFullyIdleHint.
constexpr float kIdleInterval = 3;
// Chance in a hundred, rolled per cell and per round: of ten candidate cells about three play the
// effect each time.
constexpr int kIdlePercent = 30;

void LevelController::StartGuideActions() {
    StartSwapHint();
    StartDirGuide();
    StartIdleHint();
}

void LevelController::StopGuideActions() {
    StopSwapHint();
    StopDirGuide();
    StopIdleHint();
}

void LevelController::StartDirGuide() const {
    if (m_dirGuide)
        m_dirGuide->Resume();
}

void LevelController::StopDirGuide() const {
    if (m_dirGuide)
        m_dirGuide->Pause();
}

// Stopping first means a restart never leaves two loops running, and the wait for the next hint
// begins anew.
void LevelController::StartSwapHint() {
    StopSwapHint();
    m_swapHint = StartRoutine(RunSwapHint());
}

// The pair must be dropped along with the routine: RunSwapHint skips its rounds while SwapHintPair
// is set, so a pair left behind would keep a restarted loop silent.
void LevelController::StopSwapHint() {
    m_swapHint.Stop();
    HideSwapHintAim();
    SwapHintPair = nullptr;
}

void LevelController::StopHint() {
    if (s_current)
        s_current->StopSwapHint();
}

// The loop has no exit of its own and runs until m_swapHint is stopped. It waits before it looks,
// so a hint comes one full interval after the start at the earliest.
Routine LevelController::RunSwapHint() {
    for (;;) {
        co_await WaitSeconds(GameConfig::HINT_INTERVAL);
        // One suggested pair stands until StopSwapHint clears it. Passing true also holds hints
        // back while LevelRobot simulates.
        if (SwapHintPair || !IsOperatable(true))
            continue;
        const GridModel& grid = *Level->CurrentGrid;
        // A bomb is pointed out just when no swap is possible. That branch leaves SwapHintPair
        // unset, so the next round looks again.
        if (const auto pairs = m_engine->GetAllSwapablePairs(grid.activeRange); !pairs.empty())
            ShowSwapHintAnim(pairs.front());
        else if (const Cells bombs = grid.GetSortedBombs(); !bombs.empty())
            ShowBombClickHintAnim(bombs.front());
    }
}

// The old hint is hidden before the new pair is stored. The pair is kept so that OnSwapDone can
// replay it after a swap that was taken back.
void LevelController::ShowSwapHintAnim(Shared<SwapablePair> pair) {
    HideSwapHintAim();
    SwapHintPair = std::move(pair);
    ShowSwapHintAnim();
}

void LevelController::ShowSwapHintAnim() {
    if (!SwapHintPair)
        return;
    const SwapablePair& pair = *SwapHintPair;
    const PieceViews active = ViewsAt(pair.activeCell);
    m_hintedViews = {active.element, active.obstacle};
    // This test relies on the order of the SwapType enumerators. Pairs in the range get a still
    // hint on the active element alone, without a direction or a partner.
    if (pair.type >= SwapType::Square_Normal && pair.type <= SwapType::BigBomb_Normal) {
        if (active.element)
            active.element->ShowHintAnim(Vector2(0));
        return;
    }

    const auto hint = [&](const PieceViews& views, Vector2 direction) {
        views.ForEach([&](const auto& view) { view->ShowHintAnim(direction); });
        views.Raise();
    };
    // Columns give x and rows give y: from row 3, column 2 to row 3, column 3 the direction is (1,
    // 0).
    hint(active, {pair.passiveCell->col - pair.activeCell->col, pair.passiveCell->row - pair.activeCell->row});
    // Without match info the passive cell is the one partner to animate.
    for (const Cell& cell : pair.activeMatchInfo ? pair.activeMatchInfo->matchCells : Cells{pair.passiveCell}) {
        const PieceViews views = ViewsAt(cell);
        // The passive cell of a match is where the active piece will land; the piece there now
        // takes no part in the match and must not be hinted.
        const bool isLandingPlace = pair.activeMatchInfo && cell == pair.passiveCell;
        if (isLandingPlace || engine::Contains(m_hintedViews, Ref<ItemView>(views.element)))
            continue;
        m_hintedViews.insert(m_hintedViews.end(), {views.element, views.obstacle});
        hint(views, Vector2(0));
    }
}

// The list is emptied as it is read, so a second call finds nothing to reset.
void LevelController::HideSwapHintAim() {
    for (const Ref<ItemView>& view : std::exchange(m_hintedViews, {})) {
        const PieceViews views{view.As<Element>(), view.As<Obstacle>()};
        views.ShowStill();
        views.ResetDepth();
    }
}

void LevelController::ShowBombClickHintAnim(const Cell& cell) {
    const PieceViews bomb{ViewsAt(cell).element, nullptr};
    bomb.ForEach([](const auto& view) { view->ShowHintAnim(Vector2(0)); });
    bomb.ResetDepth();
    bomb.Raise();
}

// Handed to GetActiveCells as a plain function pointer, so it has to stay a static member.
bool LevelController::VerifyFullyIdle(const Cell& cell) {
    return cell->IsAvailable() && cell->HasElement(ElementType::CottonCandy);
}

void LevelController::StartIdleHint() {
    StopIdleHint();
    m_fullyIdle = StartRoutine(RunFullyIdleHint());
}

// The candidate cells are gathered once, at the start. Pieces can leave them later, hence the
// second CottonCandy test before each effect.
Routine LevelController::RunFullyIdleHint() {
    const Cells cells = Engine::GetActiveCells(*Level->CurrentGrid, &VerifyFullyIdle, true);
    for (;;) {
        for (const Cell& cell : cells) {
            if (engine::Random::Range(0, 100) < kIdlePercent && cell->HasElement(ElementType::CottonCandy))
                EffectController::Current()->ShowEffectAndDestroy("Effects/Particle/cottoncandy/CottonCandy_still",
                                                                  cell->Pos(), 0, 1.6f);
        }
        co_await WaitSeconds(kIdleInterval);
    }
}

void LevelController::StartPropsTutor(int level) {
    if (const PropsType prop = LevelBottomBar::PropUnlockedAt(level); prop != PropsType::None)
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3Props_ShowUnlockTutor>(prop));
}

void LevelController::TryTutorEnd() {
    Match3TutorManager& tutor = Match3TutorManager::Instance();
    if (tutor.currTutor && !tutor.touchDelayTweener && tutor.currTutor->tutoType == TutorConfig::kTapToContinue)
        tutor.TutoDone();
}

} // namespace match3
