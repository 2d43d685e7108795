/*
 * Runs a blast from a centre cell along a row, a column or both. The constructor enters the row
 * and column in the shared lock lists, Start lays out the lanes, Update turns elapsed time into
 * steps, and Done takes the entries out again, so a command that has been built must also reach
 * Done. The merged command at the end first waits, then starts the same blast as a cross.
 */
#include "match3/engine/specials/elim_striped_cmd.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_log.h"
#include "match3/level/variable_speed_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "progress/goals/game_action_type_id.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kSideShakeMagnitude = 0.2f;

bool SweepsBothWays(BombType type) {
    return type == BombType::BigBomb || type == BombType::VertAndBomb || type == BombType::Cross;
}

} // namespace

ElimStripedCmd::ElimStripedCmd(Shared<ElementModel> element)
    : ElimStripedCmd(element->Position(), element->BombKind(), element->Color()) {
    // The view is looked up before the move, which leaves `element` empty.
    m_view = Running::ViewOf(element);
    m_element = std::move(element);
}

ElimStripedCmd::ElimStripedCmd(GridPosition centre, BombType bombType, ElementColor bombColor,
                               const Ref<CellModel>& jamSourceCell)
    : m_centre(centre),
      m_bombType(bombType),
      m_hColor(bombColor),
      m_vColor(bombColor),
      m_jamSourceCell(jamSourceCell && jamSourceCell->HasJam ? jamSourceCell
                                                             : Running::GridModel_().GetCellAt(centre)) {
    // Both lists get an entry whatever way the blast runs. Two blasts in one row add two entries,
    // and as Done removes one, the row stays listed until both have ended.
    CellModel::rowLockedListByBomb.push_back(centre.row);
    CellModel::colLockedListByBomb.push_back(centre.col);
}

void ElimStripedCmd::Start() {
    // ElimStripedStripedCmd has counted its wait in this same field; without the reset, that time
    // would count as steps already due.
    m_timeCount = 0;
    if (m_bombType == BombType::Horizontal || SweepsBothWays(m_bombType)) {
        m_lanes.emplace_back(m_centre, kStepRight, m_jamSourceCell);
    }
    if (m_bombType == BombType::Vertical || SweepsBothWays(m_bombType)) {
        m_lanes.emplace_back(m_centre, kStepUp, m_jamSourceCell);
    }
    PlayElementEffect();
}

// A piece with this flag outlives its own blast: it is not hidden, its cell is not hit, and Done
// turns it into a jelly instead of removing its view.
bool ElimStripedCmd::SparesOwnPiece() const {
    return m_element && m_element->notElim;
}

void ElimStripedCmd::PlayElementEffect() {
    if (m_hColor == ElementColor::MagicMirror) {
        m_bombEffectDelay = Running::Timings().matchVar.migicMirrorDelayTime;
        // A view implies a piece, since the constructor that sets m_view also sets m_element.
        if (m_view && m_element->IsDead()) {
            m_view->ShowAnim("FireworkPillows_eliminate");
        }
    } else if (m_view && !SparesOwnPiece()) {
        m_view->Object()->SetActive(false);
    }
    // A delay that is still positive leaves the effect to Update, so it plays once in either case.
    if (m_bombEffectDelay <= 0) {
        PlayBombEffect();
    }
}

void ElimStripedCmd::PlayBombEffect() const {
    const bool isCross = m_bombType == BombType::Cross;
    const bool madeByColorBomb = !isCross && m_element && m_element->isMadeByRainbow;
    if (isCross || m_bombType == BombType::Horizontal) {
        Running::Effects().ShowHBombEffect(ToInt(m_hColor), m_centre.row, m_centre.col, 1, madeByColorBomb);
    }
    if (isCross || m_bombType == BombType::Vertical || m_bombType == BombType::VertAndBomb) {
        Running::Effects().ShowVBombEffect(ToInt(m_vColor), m_centre.row, m_centre.col, 1, madeByColorBomb);
    }
    Running::PlaySound(AudioManager::rocket);
    Running::ReportToTasks(GameActionTypeID::PuzzlePropsSpend, "props1");
}

void ElimStripedCmd::Update(float deltaTime) {
    if (m_bombEffectDelay > 0) {
        m_bombEffectDelay -= deltaTime;
        if (m_bombEffectDelay <= 0) {
            PlayBombEffect();
        }
        // The frame that ends the delay plays the effect but runs no step; m_timeCount starts to
        // grow in the next one.
        return;
    }
    const auto& times = Running::Timings().elimVar;
    m_timeCount += deltaTime;
    // A long frame catches up on several steps. If the speed were 20 and 0.12 seconds had passed,
    // floor(2.4) = 2 would let steps 0, 1 and 2 run.
    while (!m_elimDone && m_elimStep <= engine::FloorToInt(m_timeCount * times.StripedElimStepSpeed)) {
        ElimCurrStep();
    }
    // A sweep that stops early still waits for the minimum time, and holds its row and column
    // until then.
    if (m_elimDone && m_timeCount >= times.StripedElimDone) {
        Done();
    }
}

void ElimStripedCmd::ElimCurrStep() {
    for (BlastLane& lane : m_lanes) {
        lane.Sweep(m_elimStep, std::bind_front(&ElimStripedCmd::ElimCellAt, this));
    }
    Engine::Instance()->StartSideEliminate();
    // Plays the shakes that ElimCellAt has queued for this step, after all lanes have moved.
    Engine::Instance()->StartSideShake();
    // With no lanes this is true at once, so a type that Start has no lane for ends without a hit.
    m_elimDone = std::ranges::all_of(m_lanes, &BlastLane::HasStopped);
    ++m_elimStep;
}

// A cell that this blast has hit already lets it pass, as a gap does: a cross goes on down through its centre.
bool ElimStripedCmd::ElimCellAt(GridPosition pos, Vector2 direction, const Ref<CellModel>& jamSourceCell) {
    const Ref<CellModel> cell = Running::GridModel_().GetCellAt(pos);
    if (!cell || !m_elimCheck.insert(pos).second) {
        return true;
    }
    // Read before the hit, which may remove what blocks. The blocking cell itself is still hit.
    const bool blocks = cell->IsBlockStripedBomb();
    const Ref<Engine> rules = Engine::Instance();
    const auto& times = Running::Timings().elimVar;
    // Swapping the parts turns the direction sideways: (1, 0) gives (0, 1) and (0, -1), the cells
    // on both sides of a row.
    const Vector2 across{direction.y, direction.x};
    rules->TryAddSideShake(pos, {across, -across}, kSideShakeMagnitude, times.StripedElimSideShakeTime);
    if (pos != m_centre || !SparesOwnPiece()) {
        rules->EliminateCell(cell, ElimSource::Bomb, false, jamSourceCell);
        rules->SetCellRecvDelayTime(cell, times.StripedElimCellRecvDelayTime);
    }
    return !blocks;
}

void ElimStripedCmd::Done() {
    engine::RemoveFirst(CellModel::rowLockedListByBomb, m_centre.row);
    engine::RemoveFirst(CellModel::colLockedListByBomb, m_centre.col);
    ++Running::Log().bombExplode;
    if (SparesOwnPiece()) {
        m_element->notElim = false;
        Running::KeepAsJelly(m_element);
    } else {
        Running::RemoveView(m_view);
    }
    BaseCommand::Done();
}

ElimStripedStripedCmd::ElimStripedStripedCmd(const Shared<ElementModel>& element1, const Shared<ElementModel>& element2)
    : ElimStripedCmd(element1), m_view2(Running::ViewOf(element2)) {
    // The base constructor has taken the kind and colour of the first piece; a merge is a cross
    // whatever the two kinds are.
    m_bombType = BombType::Cross;
    // The row takes the colour of a horizontal piece and the column that of a vertical one: a red
    // vertical first piece and a blue horizontal second give a blue row and a red column.
    m_hColor = (element2->IsHorizontalBomb() ? element2 : element1)->Color();
    m_vColor = (element1->IsVerticalBomb() ? element1 : element2)->Color();
}

// Leaves out the base Start, which Update calls when the merge time is over; until then there are
// no lanes.
void ElimStripedStripedCmd::Start() {
    if (m_view2) {
        m_view2->Object()->SetLocalScale(Vector3(0));
    }
    Running::Effects().ShowCommonCombination(PlaceOf(m_centre));
    Running::PlaySound(AudioManager::rocket);
}

void ElimStripedStripedCmd::Update(float deltaTime) {
    if (m_isCombineDone) {
        ElimStripedCmd::Update(deltaTime);
        return;
    }
    m_timeCount += deltaTime;
    m_isCombineDone = m_timeCount >= Running::Timings().elimVar.StripedStripedCombineTime;
    if (m_isCombineDone) {
        ElimStripedCmd::Start();
    }
}

void ElimStripedStripedCmd::Done() {
    // Counts the second piece; the base Done counts the first.
    ++Running::Log().bombExplode;
    Running::RemoveView(m_view2);
    ElimStripedCmd::Done();
}

} // namespace match3
