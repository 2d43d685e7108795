// Choosing, swapping, firing and holding pieces.

#include "core/wq/input_module.h"
#include "core/wq/model_binder.h"
#include "core/wq/transform_util.h"
#include "fx/actions/actions.h"
#include "match3/bridge/match3_tutor_manager.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/level_config.h"
#include "match3/level/level_model.h"
#include "match3/level/level_robot.h"
#include "match3/level/piece_views.h"
#include "match3/model/config/game_config.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/effect_controller.h"
#include "ui/framework/ui_system.h"

namespace match3 {
namespace {

using Cell = LevelController::Cell;

// Seconds from the start of the move clips until OnSwapDone puts the views in place.
constexpr float kSwapTime = 0.128f;
constexpr float kDoubleTapTime = 1;
constexpr float kEnlargeOffZ = 2;

Match3TutorManager& Tutor() {
    return Match3TutorManager::Instance();
}

// Cells are centred on whole numbers, so half a unit is added before flooring. The point (2.4,
// 3.6) gives row 4 from y and column 2 from x.
GridPosition PositionUnder(Vector2 point) {
    return {engine::FloorToInt(point.y + 0.5f), engine::FloorToInt(point.x + 0.5f)};
}

// The null test comes first, so callers may pass a cell that was never chosen.
bool IsUsable(const Cell& cell) {
    return cell && cell->IsSwappable() && !cell->IsCellLockedPlayerSwapThisFrame();
}

bool AreNeighbours(const Cell& a, const Cell& b) {
    return a && b && a->Pos().DistanceTo(b->row, b->col) == 1;
}

// One step from `from` towards `to`, up or down if their rows differ.
GridPosition StepTowards(GridPosition from, GridPosition to) {
    // From row 2, column 2 towards row 4, column 5 this gives row 3, column 2. The two positions
    // must differ: equal ones would still step one column back.
    if (to.row != from.row)
        return from.Add(to.row > from.row ? 1 : -1, 0);
    return from.Add(0, to.col > from.col ? 1 : -1);
}

} // namespace

// --- The gates ---

bool LevelController::isMoveAble() const {
    // While the engine is unsettled and a tutor is due at this level and move count, moves are
    // held back so that none slips in ahead of the tutor.
    if (m_engine && !m_engine->IsStable() && Tutor().HasTutorInStart(Level->id, Level->RellyCostMoves))
        return false;
    return !isSwapping && !IsShuffling();
}

bool LevelController::IsOperableBasically() const {
    return isMoveAble() && PlayStep == LevelPlayStep::Playing && m_isDelayDone;
}

// The strictest of three nested gates: isMoveAble looks at the board, IsOperableBasically adds the
// play step and the opening delay, and this one asks for a move left to spend.
bool LevelController::IsOperatable(bool isSimulatingCheck) const {
    return IsOperableBasically() && Level->Moves() > 0 && !(isSimulatingCheck && LevelRobot::IsSimulating());
}

bool LevelController::CheckCellClickableInTutor(const Cell& cell) const {
    return Tutor().CheckCellClickable(
        m_engine->GetAdjacentCells(cell->row, cell->col, 1, 0, &CellModel::VerifySwapable));
}

// The flag gathers with |=, so a later call in the same touch cannot undo it. OnTouchBegan clears
// it for the next touch.
bool LevelController::IsTakenByProps(const Cell& cell) {
    const bool isTaken = bottomBar && bottomBar->UsingProps(cell);
    m_touchTakenByProps |= isTaken;
    return isTaken;
}

// --- Touches ---

Cell LevelController::CellUnder(Vector2 point) const {
    return Level->CurrentGrid->GetActiveCellAt(PositionUnder(point));
}

// The cell must not be null. Either view is null when the cell lacks that item, and the grid view
// is used just where there is an item to look up.
LevelController::PieceViews LevelController::ViewsAt(const Cell& cell) const {
    const Ref<Grid> grid = CurrGridView();
    return {cell->Element ? grid->GetElement(cell->Element) : nullptr,
            cell->Obstacle ? grid->GetObstacle(cell->Obstacle) : nullptr};
}

// A touch that begins on a dialog as it fades away over the level was meant for the dialog, or came a moment before it
// had gone: the board takes none of it, neither its press nor its release, where it chose or bounced the piece that
// the dialog's button lay over. Where the dialog takes no tap, as beside it, the board takes it.
void LevelController::OnTouchBegan(Vector2 point) {
    // Cleared ahead of the early return below, so a touch meant for a dialog does not inherit the
    // flag of the touch before it.
    m_touchTakenByProps = false;
    const Ref<Grid> grid = CurrGridView();
    m_touchUnderFadingPanel =
        grid && grid->Toucher && UISystem::Instance().IsFadingAwayOver(grid->Toucher->PressedAt());
    if (m_touchUnderFadingPanel)
        return;
    const Cell cell = CellUnder(point);
    // IsTakenByProps stands last because it records its answer: a touch refused by the earlier
    // tests must not be marked as taken.
    if (AcceptsTouches() && Tutor().IsAllowMove(cell) && !IsTakenByProps(cell)) {
        HideSelectAnim();
        // This has to run before ChooseCell changes SwapActiveCell. The null test matters too,
        // since an empty cell would equal an empty choice.
        if (cell && cell == SwapActiveCell && Time::SinceSceneLoad() - m_clickTime < kDoubleTapTime)
            TryFireByDoubleTap(cell);
        m_clickTime = Time::SinceSceneLoad();
        ChooseCell(cell);
    }
    if (match3UI_TopBar)
        match3UI_TopBar->ReturnSetting();
}

void LevelController::TryFireByDoubleTap(const Cell& cell) {
    if (GameConfig::HOP_TYPE != 0 || MustUsePropWhenShowTutor)
        return;
    // In a tutor the bomb must be among the cells it lets the player click. The tutor step is
    // finished just when the bomb really went off.
    if ((!Tutor().isTutorAct() || CheckCellClickableInTutor(cell)) && m_engine->TriggerBombByClick(cell))
        Tutor().TutoDone();
}

// A neighbour of the chosen piece is swapped with it when the finger lifts; any other piece takes its place.
void LevelController::ChooseCell(const Cell& cell) {
    if (IsUsable(cell) && IsUsable(SwapActiveCell) && AreNeighbours(SwapActiveCell, cell)) {
        SwapPassiveCell = cell;
        return;
    }
    // Touching an unusable cell, or none, drops the earlier choice altogether.
    SwapActiveCell = IsUsable(cell) ? cell : nullptr;
    SwapPassiveCell = nullptr;
}

void LevelController::OnTouchMoved(Vector2 point) {
    // Any movement ends the enlarged view, even when the tests below go on to refuse the drag.
    RestoreEnlargedElement();
    const GridPosition touched = PositionUnder(point);
    if (m_touchUnderFadingPanel || m_touchTakenByProps || !AcceptsTouches() || !SwapActiveCell ||
        MustUsePropWhenShowTutor)
        return;
    // If the press landed on a neighbour of the chosen piece, that neighbour lies under the
    // finger, so the drag moves it and not the piece chosen earlier.
    const Cell base = SwapPassiveCell ? SwapPassiveCell : SwapActiveCell;
    if (!Level->CurrentGrid->IsActiveCell(touched.row, touched.col) || touched == base->Pos())
        return;

    // A fast finger can skip cells between two events. With the base at row 3, column 3 and the
    // finger at row 3, column 6, the target is still the adjacent column 4.
    const Cell target = Level->CurrentGrid->GetActiveCellAt(StepTowards(base->Pos(), touched));
    if (!IsUsable(base) || !IsUsable(target) || !Tutor().IsAllowMove(target))
        return;
    // The dragged piece becomes the active one, since DoSwap takes its direction from active to
    // passive.
    SwapActiveCell = base;
    SwapPassiveCell = target;
    DoSwap();
}

void LevelController::OnTouchEnded(Vector2 point) {
    RestoreEnlargedElement();
    // Read and cleared in one step: the release that belongs to the refused press is dropped with
    // it.
    if (std::exchange(m_touchUnderFadingPanel, false))
        return;
    // A set passive cell means a swap is running or about to start, so the click animation is kept
    // for plain taps.
    if (const Cell cell = CellUnder(point); !SwapPassiveCell && cell && cell->HasElement() && cell->IsAvailable()) {
        const PieceViews views = ViewsAt(cell);
        if (views.element)
            views.element->ShowClickAnim();
        if (views.obstacle)
            views.obstacle->OnClick();
    }

    // The release either carries out the swap that ChooseCell prepared or marks the chosen piece
    // while it waits for a partner.
    if (!m_touchTakenByProps && AcceptsTouches() && IsUsable(SwapActiveCell)) {
        if (IsUsable(SwapPassiveCell) && !MustUsePropWhenShowTutor)
            DoSwap();
        else
            ShowSelectAnim(SwapActiveCell);
    }
    // A running swap needs both cells until OnSwapDone. Otherwise the passive cell is forgotten,
    // so that the next touch starts from the active one alone.
    if (!isSwapping)
        SwapPassiveCell = nullptr;
}

void LevelController::OnLongPressed(Vector2 point) {
    if (m_touchUnderFadingPanel || !AcceptsTouches() || TutorReferenceCount > 0)
        return;
    const Cell cell = CellUnder(point);
    if (!Tutor().IsAllowMove(cell) || IsTakenByProps(cell) || !IsUsable(cell))
        return;

    // An element still enlarged is put back first, because the lines below overwrite the one saved
    // scale.
    RestoreEnlargedElement();
    m_enlargedElement = ViewsAt(cell).element;
    if (!m_enlargedElement)
        return;
    const Ref<SceneObject>& object = m_enlargedElement->Object();
    m_enlargedElementOrigScale = object->LocalScale();
    object->SetLocalScale({2, 2, 1});
    TransformUtil::AddPositionZ(object, -kEnlargeOffZ, true);
}

// The piece may have fallen meanwhile, so it stays where it is.
void LevelController::RestoreEnlargedElement() {
    // Taking the view out of the field makes repeated calls harmless, which matters as move,
    // release and long press all come through here.
    if (const Ref<Element> view = std::exchange(m_enlargedElement, nullptr)) {
        view->Object()->SetLocalScale(m_enlargedElementOrigScale);
        CurrGridView()->ResetItemZOrder(view);
    }
}

// Refused during a swap, since OnSwapDone still reads both cells. EndSwap therefore lowers
// isSwapping before it calls this.
void LevelController::ClearChosenCells() {
    if (isSwapping)
        return;
    SwapActiveCell = nullptr;
    SwapPassiveCell = nullptr;
}

void LevelController::ShowSelectAnim(const Cell& cell) {
    if (!cell || !m_selectAnim)
        return;
    // The marker is parented without keeping its world position, so column and row serve directly
    // as its local x and y.
    m_selectAnim->SetParent(CurrGridView()->GetHolder(GridHolderType::Guides), false);
    m_selectAnim->SetLocalPosition({cell->col, cell->row, 0});
    m_selectAnim->SetActive(true);
}

void LevelController::HideSelectAnim() {
    if (m_selectAnim)
        m_selectAnim->SetActive(false);
}

// --- Swapping ---

void LevelController::DoSwap() {
    // Move and release can both ask for a swap within one touch; the second request is ignored
    // while the first one plays.
    if (isSwapping)
        return;
    if (!AreNeighbours(SwapActiveCell, SwapPassiveCell) || !ViewsAt(SwapActiveCell).element ||
        !ViewsAt(SwapPassiveCell).element) {
        // The active piece stays chosen, so the player can still pick another partner for it.
        SwapPassiveCell = nullptr;
        return;
    }
    const PieceViews active = ViewsAt(SwapActiveCell);
    const PieceViews passive = ViewsAt(SwapPassiveCell);
    m_swapDirection = {SwapPassiveCell->col - SwapActiveCell->col, SwapPassiveCell->row - SwapActiveCell->row};
    // A border between the two cells lets the piece bump against it and costs no move. The choice
    // can be cleared here because isSwapping has not been raised yet.
    if (Level->CurrentGrid->IsBorderBlock(SwapActiveCell, SwapPassiveCell)) {
        active.ForEach([&](const auto& view) { view->ShowBorderBlockAnim(m_swapDirection); });
        ClearChosenCells();
        return;
    }

    Tutor().TutoDone();
    HideSwapHintAim();
    HideSelectAnim();
    // From here until EndSwap the chosen cells are fixed and isMoveAble answers false.
    isSwapping = true;
    PlaySwap(active, passive, m_swapDirection, false);
}

// `leading` passes in front, in `direction`. Only the pictures move; the views change places when the clips end.
void LevelController::PlaySwap(const PieceViews& leading, const PieceViews& yielding, Vector2 direction, bool reverse) {
    leading.ForEach([&](const auto& view) { view->ShowMoveAnim(true, direction); });
    leading.Raise();
    yielding.ForEach([&](const auto& view) { view->ShowMoveAnim(false, -direction); });
    // The model is untouched while the clips play; OnSwapDone decides afterwards whether the swap
    // counts.
    CustomActionExtension::RunActions(this, KDelayTime(kSwapTime),
                                      WqCallFunc(this, [this, reverse] { OnSwapDone(reverse); }));

    // The effect sits halfway between the cells: column 2, row 3 with direction (1, 0) gives (2.5,
    // 3). For a vertical swap it is turned by 90 degrees.
    const Vector3 middle = Vector3(SwapActiveCell->col, SwapActiveCell->row, 0) + Vector3(direction / 2.0f, 0);
    const char* effect =
        reverse ? "Effects/Particle/brick_change/brick_move_0" : "Effects/Particle/brick_change/brick_move";
    EffectController::Current()->ShowEffectAndDestroy(effect, middle, 0, 0.5f, 1, nullptr, {},
                                                      direction.x == 0 ? 90 : 0);
}

void LevelController::OnSwapDone(bool reverse) {
    if (!SwapActiveCell || !SwapPassiveCell) {
        EndSwap();
        return;
    }
    const PieceViews active = ViewsAt(SwapActiveCell);
    const PieceViews passive = ViewsAt(SwapPassiveCell);
    const auto place = [](const PieceViews& views, const Cell& cell) {
        views.ForEach(
            [&](const auto& view) { TransformUtil::SetPositionXY(view->Object(), cell->col, cell->row, true); });
    };
    // After the way out each picture stands in the other's cell; after the way back each is set in
    // its own again.
    place(active, reverse ? SwapActiveCell : SwapPassiveCell);
    place(passive, reverse ? SwapPassiveCell : SwapActiveCell);

    const bool hasBoth = active.element && passive.element;
    // The engine is asked on the way out alone. The way back must not test the same swap again, or
    // a refused pair would go to and fro without end.
    const Shared<SwapablePair> pair =
        hasBoth && !reverse ? m_engine->TrySwapping(SwapActiveCell, SwapPassiveCell, true) : nullptr;
    if (!pair && !reverse) {
        active.ResetDepth();
        passive.ResetDepth();
        // The passive piece now stands on the active cell, so the same direction leads it home.
        // This time it passes in front, which is why both depths were reset first.
        PlaySwap(passive, active, m_swapDirection, true);
        return;
    }

    active.ShowStill();
    passive.ShowStill();
    if (pair) {
        BookSwap(pair);
    } else {
        passive.ResetDepth();
        // DoSwap hid the hint when the swap began. If its pair is still stored, it is shown again
        // now that the board looks as before.
        ShowSwapHintAnim();
        EndSwap();
    }
}

// EndSwap runs before the count is lowered, so isSwapping is already false when the change in
// moves is announced.
void LevelController::BookSwap(const Shared<SwapablePair>& pair) {
    m_engine->DoSwapping(pair);
    ModelBinder::OnPropChanged(ModelPropKey::SuccessfulSwitch);
    EndSwap();
    Level->SetMoves(Level->Moves() - 1);
    ++Level->RellyCostMoves;
    // The attempt counts once the moves fall below the level's own allowance: with 20 allowed,
    // going from 20 to 19 counts, while going from 25 to 24 after extra moves does not.
    if (Level->Moves() < Conf->moves)
        AddLevelPlayCount();
}

void LevelController::EndSwap() {
    // This must come first, because ClearChosenCells returns early while a swap is on.
    isSwapping = false;
    ClearChosenCells();
    m_engine->Unsettle();
}

void LevelController::AddLevelPlayCount() {
    const Shared<LevelStatus> status = GameManager::GetInstance()->CurrLevelStatus;
    // The flag is raised even when there is no status to update, so at most one play is counted
    // until something resets it.
    if (!std::exchange(IsPlayCountAdded, true) && status)
        ++status->PlayCount;
}

void LevelController::OnMoveChanged(const std::any&) {
    levelLog.currMoves = Level->Moves();
    // The pieces, specials and effects still unshown are read ahead again with each move, for the moves to come: what
    // the level read ahead of them as it opened is let go of once it has waited a while, and the frame that first
    // showed a special's blast or a colour minutes into the level read it itself.
    if (const int level = GameManager::GetInstance()->CurrLevel(); level >= 0)
        ReadPicturesAhead(level);
}

} // namespace match3
