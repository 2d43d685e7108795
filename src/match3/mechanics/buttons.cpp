/*
 * Runs the two chain reactions that spread from a broken blocker. A dead button collects its group
 * by distance, and each timed step of Update then breaks the nearest wave left and starts to clear
 * the connectors of the next. A lock first takes one hit point from its connected chains, then
 * sends a purely visual wave along them; the chains leave their cells only in ElimLockCmd::Done.
 * Both clocks run at the engine's current acceleration.
 */
#include "match3/mechanics/buttons.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/board/chain_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr float kWaveSeconds = 0.17f;
constexpr float kButtonReceiveDelay = 0.5f;
constexpr float kConnectorSeconds = 0.2f;

int StepTowards(int from, int to) {
    return std::clamp(to - from, -1, 1);
}

void ShowBreak(const Shared<ElementModel>& button) {
    Engine::Instance()->SetCellRecvDelayTime(button->Range(), kButtonReceiveDelay);
    if (const Ref<Element> view = Running::ViewOf(button))
        view->OnHPChange();
}

// Two equal positions stand for the piece on a cell, two different ones for the link between them.
void PlayChain(GridPosition a, GridPosition b, const ChainAnimInfo& info) {
    const Ref<ChainView> piece = Running::Board().ChainController_->GetChainViewByPos(a, b);
    if (!piece)
        return;
    const bool left = info.direction == Direction::Down || info.direction == Direction::Right;
    if (info.breakAnim)
        piece->PlayBreakAnim(left);
    else
        piece->PlayShakeAnim(left);
}

} // namespace

bool ElimButtonElemCmd::VerifyButtonWithSameId(const Ref<CellModel>& cell) const {
    return !cell->HasObstacle() && cell->HasElement(ElementType::Button) &&
           cell->Element->SubType == m_element->SubType;
}

// A button that survives the hit takes the ordinary path, leaves m_buttons empty and is done at
// once. For a dead one the base Start is not called, and the command lasts until its last wave has
// gone.
void ElimButtonElemCmd::Start() {
    if (m_element->IsDead()) {
        ShowBreak(m_element);
        MarkGroup();
    } else {
        ElimElementCmd::Start();
    }
    if (m_buttons.empty())
        Done();
    else
        RemoveConnectors(m_buttons.begin()->second);
}

void ElimButtonElemCmd::MarkGroup() {
    const auto isOfGroup = [this](const Ref<CellModel>& cell) { return VerifyButtonWithSameId(cell); };
    for (const Ref<CellModel>& cell : Engine::GetActiveCells(Running::GridModel_(), isOfGroup)) {
        cell->Element->ElimLocker = m_element;
        // The map sorts by distance, so its first entry is the nearest wave. Distances 1, 1 and 3
        // make two waves, and the gap at 2 costs no extra time.
        m_buttons[m_element->Position().DistanceTo(cell->row, cell->col)].push_back(cell->Element);
    }
}

void ElimButtonElemCmd::Update(float deltaTime) {
    m_timeCount += deltaTime * Engine::currentAccelerate;
    if (IsDone() || m_timeCount <= kWaveSeconds)
        return;
    m_timeCount = 0;
    // The wave is taken out of the map first, so that the new first entry is the next one. Its
    // connectors have a delay of 0.2 seconds and the wave itself follows after about 0.17 at
    // normal speed, so they vanish around the moment it breaks.
    const Wave wave = std::move(m_buttons.extract(m_buttons.begin()).mapped());
    if (!m_buttons.empty())
        RemoveConnectors(m_buttons.begin()->second);
    std::ranges::for_each(wave, Explode);
    if (m_buttons.empty())
        Done();
}

// Silently, so that it does not set off its group once more.
void ElimButtonElemCmd::Explode(const Shared<ElementModel>& button) {
    button->ElimLocker = nullptr;
    // Something else may have broken the button while it waited for its wave.
    if (button->IsDead())
        return;
    // With 1 hit point left, a single hit is enough. A button that had 3 gets LastHp 3 afterwards,
    // before ShowBreak updates the view, so the stopgap value of 1 does not remain there.
    const int hp = button->Hp();
    button->SetHp(1);
    Engine::Instance()->EliminateCell(Running::CellOf(*button), ElimSource::Undefined, true);
    button->LastHp = hp;
    ShowBreak(button);
}

// Those that lead from the wave's buttons towards the broken one.
void ElimButtonElemCmd::RemoveConnectors(const Wave& wave) const {
    for (const Shared<ElementModel>& button : wave) {
        const GridPosition at = button->Position();
        for (const GridPosition nearer :
             {at.Add(StepTowards(at.row, m_element->Row), 0), at.Add(0, StepTowards(at.col, m_element->Col))}) {
            // A line is stored once, under its two ends in ascending order, hence min and max. For
            // a button at row 2 and a broken one at row 4 of the same column, the key is rows 2
            // and 3. Extracting the entry also keeps a second button from removing the same line
            // again.
            if (const auto line = Running::Board().buttonLines.extract({std::min(at, nearer), std::max(at, nearer)}))
                CustomActionExtension::RunActions(line.mapped(), KDelayTime(kConnectorSeconds), KDestroy());
        }
    }
}

bool ElimLockCmd::IsOwnChain(const Ref<CellModel>& cell) const {
    return cell && cell->HasChain() && cell->Obstacle->color == m_element->Color();
}

void ElimLockCmd::Start() {
    ElimElementCmd::Start();
    int chainCount = 0;
    for (const Ref<CellModel>& cell : Running::Board().ChainController_->GetConnectedObstacles(m_element)) {
        ++chainCount;
        // A chain that still has hit points after this is held by another lock and will only
        // shake.
        if (cell->HasChain())
            cell->Obstacle->SetHp(cell->Obstacle->Hp() - 1);
    }
    // The longer the chain, the faster the wave.
    const float length = static_cast<float>(chainCount - 2) / 23;
    m_break1to2 = engine::Lerp(0.1f, 0.02f, length);
    m_break2to1 = engine::Lerp(0.08f, 0.01f, length);

    const Ref<CellModel> lock = Running::CellOf(*m_element);
    // Listed as reached so that the wave does not run back into the lock, and with false so that
    // Done removes nothing there.
    m_affectedCells.Set(lock, false);
    m_currentAffectedCells = {{lock, {}}};
    for (const Vector2& side : Engine::SIDE_DIRECTIONS) {
        // IsDead has to be read after the hit points went down above, as it settles the fate of
        // the whole arm that begins here.
        if (const Ref<CellModel> cell = Running::GridModel_().GetCellAt(Step(lock->Pos(), side)); IsOwnChain(cell))
            m_startBreaks.Set(cell, cell->Obstacle->IsDead());
    }
}

// With two chained cells A and B in a row, the steps are link to A, cell A, link to B, cell B, and
// a last crossing that finds nothing new and ends the command.
void ElimLockCmd::Update(float deltaTime) {
    m_timeCount += deltaTime * Engine::currentAccelerate;
    if (m_timeCount <= (m_isCrossing ? m_break1to2 : m_break2to1))
        return;
    m_timeCount = 0;
    ++m_batch;
    if (m_isCrossing) {
        CrossLinks();
    } else {
        for (const auto& [cell, info] : m_currentAffectedCells)
            PlayChain(cell->Pos(), cell->Pos(), info);
    }
    m_isCrossing = !m_isCrossing;
    if (m_currentAffectedCells.empty())
        Done();
}

void ElimLockCmd::CrossLinks() {
    std::vector<Reach> next;
    for (const Reach& from : std::exchange(m_currentAffectedCells, {}))
        CrossLinksFrom(from, next);
    for (const Reach& reach : next) {
        // Two arms may meet in one cell within the same step. Both links have played by then, but
        // the cell goes on only once, with the verdict of the arm that came first.
        if (m_affectedCells.Contains(reach.cell))
            continue;
        m_affectedCells.Set(reach.cell, reach.info.breakAnim);
        m_currentAffectedCells.push_back(reach);
    }
}

// The links that touch the broken lock break in any case.
void ElimLockCmd::CrossLinksFrom(const Reach& from, std::vector<Reach>& next) const {
    const bool isAtLock = m_batch == 1;
    for (const Vector2& side : Engine::SIDE_DIRECTIONS) {
        const Ref<CellModel> cell = Running::GridModel_().GetCellAt(Step(from.cell->Pos(), side));
        if (!cell || m_affectedCells.Contains(cell))
            continue;
        const Direction direction = DirectionUtil::V2ToDir(side);
        if (IsOwnChain(cell)) {
            // Past the first step, each cell inherits the verdict of the cell before it.
            const bool breaks = isAtLock ? m_startBreaks.Get(cell) : from.info.breakAnim;
            PlayChain(from.cell->Pos(), cell->Pos(), {direction, breaks || isAtLock});
            next.push_back({cell, {direction, breaks}});
        } else if (cell->HasElement(ElementType::Lock)) {
            PlayChain(from.cell->Pos(), cell->Pos(), {direction, false});
        }
    }
}

// A chain that a later lock has freed meanwhile is left to that lock's wave, which has yet to show its break.
void ElimLockCmd::Done() {
    for (const auto& [cell, isBroken] : m_affectedCells) {
        if (isBroken && cell->HasChain()) {
            cell->RemoveObstacle();
            Engine::Instance()->ReopenIfEmptied(cell);
        }
    }
    ElimElementCmd::Done();
}

} // namespace match3
