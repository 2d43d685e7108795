/*
 * Flies cleared jellies to the lawnmower of their colour, releases a ready one and drives it along
 * its direction, clearing cells as it goes. The invincible flag marks a lawnmower as ready:
 * LawnmowersToRun looks for it, and DelayElimLawnmower lowers it so that a hit can count.
 * TriggerLawnmowerCmd then locks the path a few cells ahead, mows it and unlocks what has been
 * passed.
 */
#include "match3/mechanics/lawnmower.h"

#include "core/extensions/custom_extension.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/views/board_flight.h"
#include "match3/mechanics/views/element_lawnmower.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr int kJellySortingOrder = -30;
constexpr float kMownCellReceiveDelay = 0.334f;
// Before the end of the drive
constexpr float kFadeSeconds = 0.4f;
constexpr float kCollectSeconds = 0.18f;

Ref<ElementLawnmower> MowerViewOf(const Shared<ElementModel>& lawnmower) {
    return Running::ViewOf(lawnmower).As<ElementLawnmower>();
}

} // namespace

void Engine::AddCollectJellyForLawnmoverCmd(const Piece& element) {
    if (!element || !element->IsJellyOrMarkedJelly())
        return;
    if (const Piece lawnmower = Grid->GetLawnmower(element->Color()))
        Commander_.Run<CollectJellyForLawnmower>(element, lawnmower);
}

bool Engine::GetReadyLawnmowers(const Cell& cell) {
    return cell && cell->HasElement(ElementType::Lawnmower) && cell->Element->IsInvincible();
}

bool Engine::LawnmowersToRun() {
    const Cells ready = GetActiveCells(*Grid, GetReadyLawnmowers);
    for (const Cell& cell : ready)
        Commander_.Run<DelayElimLawnmower>(cell);
    return !ready.empty();
}

CollectJellyForLawnmower::CollectJellyForLawnmower(Shared<ElementModel> element, Shared<ElementModel> lawnmower)
    : m_elementModel(std::move(element)),
      m_lawnmowerModel(std::move(lawnmower)),
      m_targetView(MowerViewOf(m_lawnmowerModel)) {}

void CollectJellyForLawnmower::Start() {
    if (!m_targetView)
        return Done();
    m_flyView = AssetUtility::CreateElement(m_elementModel, false);
    const GridPosition target = m_lawnmowerModel->Position();
    const float seconds = FlightSeconds(m_elementModel->Position(), target, ElementLawnmower::FLY_TIME_MIN,
                                        ElementLawnmower::FLY_TIME_MAX);
    FlyAcrossBoard(m_flyView, Vector2(PlaceOf(target)) + m_targetView->jellyFlyOffset, seconds,
                   "LawnmowerCollectJellyCurve", kJellySortingOrder, Guard(this, [this] { Land(); }));
}

void CollectJellyForLawnmower::Land() {
    if (m_flyView)
        RestoreSorting(m_flyView);
    Running::RemoveView(m_flyView);
    // Jellies may still be in the air when the lawnmower becomes ready, and those are no longer
    // added.
    if (m_targetView && !m_lawnmowerModel->IsInvincible())
        m_targetView->AddTarget();
    Running::Board().ShakeCurtain(Running::CellOf(*m_lawnmowerModel));
    Done();
}

DelayElimLawnmower::DelayElimLawnmower(Ref<CellModel> cell)
    : m_cell(std::move(cell)), m_element(m_cell->Element), m_lawnmower(MowerViewOf(m_element)) {}

void DelayElimLawnmower::Update(float) {
    if (IsDone() || (m_lawnmower && !m_lawnmower->ReadToRun))
        return;
    // The flag would ward off the hit, and one health point makes a single hit enough, so both are
    // set before the cell is eliminated.
    m_element->SetIsInvincible(false);
    m_element->SetHp(1);
    Engine::Instance()->EliminateCell(m_cell, ElimSource::None);
    // A cover may have taken the hit. Then it stays ready, and tries again.
    m_element->SetIsInvincible(!m_element->IsDead());
    Done();
}

void TriggerLawnmowerCmd::PathCellConfig::Lock() {
    // Drive calls this again on every frame for the same cells. Only the first call may add the
    // lockers, and a cell that has been unlocked is never locked again.
    if (!cell || cellLockState != CellLockState::None)
        return;
    cellLockState = CellLockState::Locked;
    cell->AddOneRecieveLocker();
    cell->AddOneDropLocker();
}

void TriggerLawnmowerCmd::PathCellConfig::Unlock() {
    // The state becomes Unlocked in any case, but the lockers are removed only if Lock had added
    // them. So the counts stay balanced however often this is called.
    if (std::exchange(cellLockState, CellLockState::Unlocked) != CellLockState::Locked)
        return;
    cell->RemoveOneRecieveLocker();
    cell->RemoveOneDropLocker();
}

TriggerLawnmowerCmd::TriggerLawnmowerCmd(Shared<ElementModel> element)
    : m_element(std::move(element)), m_lawnmower(MowerViewOf(m_element)) {}

void TriggerLawnmowerCmd::FindPath() {
    const GridModel& grid = Running::GridModel_();
    const Vector2 step = DirectionUtil::DirToV2(m_element->Direction_);
    if (IsNoDirection(step))
        return;
    // Holes inside the board stay in the path as empty entries, so the index always matches the
    // distance: entry 0 is one step ahead, and entry 3 is four steps ahead.
    for (GridPosition at = Step(m_element->Position(), step); grid.IsValidCell(at.row, at.col); at = Step(at, step))
        m_path.push_back({grid.GetCellAt(at)});
    // Holes at the far end are dropped, so the drive is no longer than the way to the last real
    // cell.
    while (!m_path.empty() && !m_path.back().cell)
        m_path.pop_back();
}

void TriggerLawnmowerCmd::Start() {
    if (!m_lawnmower)
        return Done();
    FindPath();
    m_currentMaxLockedIndex = ElementLawnmower::PRE_LOCK_CELL_MOVE_COUNT - 1;
    for (int i = 0; i <= m_currentMaxLockedIndex && i < engine::CountOf(m_path); ++i)
        m_path[i].Lock();
    // With an empty path the move time stays 0. Update then skips Drive, which would divide by it,
    // and fades, collects and ends in the frame in which the drive begins.
    if (!m_path.empty()) {
        m_moveTime = std::clamp(static_cast<float>(m_path.size()) * ElementLawnmower::AVERAGE_TIME_ONE_CELL,
                                ElementLawnmower::MIN_RUN_TIME, ElementLawnmower::MAX_RUN_TIME);
    }
    Running::Board().SetBetweenItemTopAndEffect(m_lawnmower->Object());
    m_moveBeginLocalPos = m_lawnmower->Object()->LocalPosition();
    m_lawnmower->ShowRunAnim();
}

void TriggerLawnmowerCmd::Update(float deltaTime) {
    if (IsDone() || !m_lawnmower->ReadToRun)
        return;
    m_passTime += deltaTime;
    if (!m_isDriving) {
        if (m_passTime <= ElementLawnmower::DELAY_TIME_BEFORE_RUN)
            return;
        m_lawnmower->ShowRunEffect();
        m_isDriving = true;
        // The clock starts again, so the pause before the run does not shorten the drive.
        m_passTime = 0;
    }

    // Holding the time at its end makes the last step evaluate the curve at exactly 1 and keeps
    // the alpha below from going under 0.
    m_passTime = std::min(m_passTime, m_moveTime);
    if (!m_path.empty())
        Drive();
    const float timeLeft = m_moveTime - m_passTime;
    // With 0.1 seconds left the alpha is 0.1 / 0.4, or 0.25.
    if (timeLeft < kFadeSeconds)
        CustomExtension::SetAlpha(m_lawnmower->Object(), timeLeft / kFadeSeconds);
    if (timeLeft < kCollectSeconds)
        Collect();
    if (timeLeft <= 0)
        Done();
}

void TriggerLawnmowerCmd::Drive() {
    // The curve turns progress in time into progress along the path. With 6 cells and a curve
    // value of 0.5, the lawnmower is 3 cells from its start.
    const float travelled =
        m_lawnmower->moveSpeedCurve.Evaluate(m_passTime / m_moveTime) * static_cast<float>(m_path.size());
    const Vector3 step(DirectionUtil::DirToV2(m_element->Direction_), 0);
    m_lawnmower->Object()->SetLocalPosition(m_moveBeginLocalPos + step * travelled);

    // Only whole cells count as passed. At 2.6 cells `passed` is 2, so entries 0 and 1 are
    // unlocked, while `lead` reaches further and lets cells be mown before the lawnmower gets
    // there.
    const int passed = static_cast<int>(travelled);
    const int lead = static_cast<int>(travelled + ElementLawnmower::VACUUM_LEAD_CELLCOUND);
    for (int i = 0; i < engine::CountOf(m_path); ++i) {
        if (i <= m_currentMaxLockedIndex)
            m_path[i].Lock();
        if (i < passed)
            m_path[i].Unlock();
        if (i < lead)
            Mow(m_path[i]);
    }
    // The new limit is used from the next frame on. It moves with the lawnmower, so the number of
    // cells locked ahead stays the same.
    m_currentMaxLockedIndex = passed + ElementLawnmower::PRE_LOCK_CELL_MOVE_COUNT - 1;
}

void TriggerLawnmowerCmd::Mow(PathCellConfig& step) const {
    // A cell is mown once, although Drive offers it again on each later frame.
    if (!step.cell || std::exchange(step.eliminated, true))
        return;
    // The view is looked up through the cell's piece, so this must come before the cell is
    // cleared.
    if (const Ref<Element> view = Running::ViewOf(step.cell->Element); view && !view->model()->IsElimLocked())
        view->ShowMoveToLawnmowerAnim(m_element->Direction_);
    Engine::Instance()->ClearCell(step.cell, kMownCellReceiveDelay);
}

void TriggerLawnmowerCmd::Collect() {
    // Update calls this on every frame near the end, and the flag lets only the first one count
    // the goal.
    if (std::exchange(m_collected, true))
        return;
    constexpr int kLawnmower = ToInt(ElementType::Lawnmower);
    LevelModel& level = Running::Level();
    if (level.CheckThenGetRemainNumOfTarget(ItemType::Element, kLawnmower, ElementColor::None) > 0)
        m_lawnmower->ShowCollectAnim(level.TryAddElimItemToTargets(ItemType::Element, kLawnmower, ElementColor::None));
}

void TriggerLawnmowerCmd::Done() {
    if (m_lawnmower)
        m_lawnmower->Over();
    // Cells that were locked ahead but not passed are still held here. Without this they would
    // stay locked after the command has ended.
    for (PathCellConfig& step : m_path)
        step.Unlock();
    BaseCommand::Done();
}

} // namespace match3
