/*
 * Runs the last hit on a firework as a timed sequence: 0.4 seconds of burning, a break effect, 0.1
 * seconds of flaring, then the launch. Active cells are filtered and rated, and up to three of
 * them get a missile each. A target stays marked in a list shared by all firework commands from
 * launch to arrival, where the cell is hit. The command ends when no missile is in the air.
 */
#include "match3/mechanics/firework.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"

namespace match3 {
namespace {

constexpr float strikeAnimDuration = 0.4f;
constexpr float delayAfterPlayLaunchAnim = 0.1f;
constexpr float kFlightTime = 1.1f;
constexpr float kTrailTime = 0.5f;
constexpr size_t kMaxMissiles = 3;

// The middle of a large piece, or else of the cell.
Vector3 AimPointOf(const CellModel& cell) {
    if (!cell.HasElement() || !cell.Element->IsRanged()) {
        return PlaceOf(cell.Pos());
    }
    const ElementModel& piece = *cell.Element;
    // Position is one corner of the piece, so half of the extra span leads to its middle: a piece
    // of 2 by 2 is aimed at 0.5 further along both axes.
    return PlaceOf(piece.Position()) + Vector3(piece.ColSpan - 1, piece.RowSpan - 1, 0) / 2.0f;
}

} // namespace

bool ElimFireWorkCmd::VerifyFireWorkTargetFilter(const Ref<CellModel>& cell) {
    // A living obstacle decides alone; the piece in its cell is looked at only when there is none.
    if (cell->HasObstacle() && !cell->Obstacle->IsDead()) {
        return cell->Obstacle->IsElimByBomb() && !cell->Obstacle->IsInvincible();
    }
    const Shared<ElementModel>& piece = cell->Element;
    return piece && !piece->IsDead() && !piece->IsElimLocked() && !piece->IsReadyToTrigger() &&
           !piece->IsInvincible() && (piece->IsElimByBomb() || piece->IsElimByFireWork());
}

std::vector<RatedCell> ElimFireWorkCmd::ChooseTargets(const std::vector<RatedCell>& candidates) {
    std::vector<RatedCell> chosen;
    for (const RatedCell& candidate : candidates) {
        if (std::ranges::any_of(chosen,
                                [&](const RatedCell& each) { return each.cell->Element == candidate.cell->Element; })) {
            continue;
        }
        // The list stays sorted from high to low, with equals in order of arrival. Ratings 5, 9,
        // 9, 7 on different pieces give 5, then 9 5, then 9 9 5, then 9 9 7 5, which is cut to 9 9
        // 7.
        chosen.insert(std::ranges::upper_bound(chosen, candidate.rating, std::greater(), &RatedCell::rating),
                      candidate);
        chosen.resize(std::min(chosen.size(), kMaxMissiles));
    }
    return chosen;
}

void ElimFireWorkCmd::Start() {
    ElimElementCmd::Start();
    // If the firework survives the hit, the stage stays Launched with no delay, so Update sends
    // nothing and finishes at once.
    if (m_element->IsDead()) {
        m_stage = Stage::Burning;
        m_delay = strikeAnimDuration;
    }
}

void ElimFireWorkCmd::Update(float deltaTime) {
    m_delay -= deltaTime * Engine::currentAccelerate;
    if (m_delay > 0) {
        return;
    }
    if (m_stage == Stage::Burning) {
        Running::ShowEffect("Effects/Particle/candlelabra/candlelabra_break", PlaceOf(m_element->Position()), 1);
        m_stage = Stage::Flaring;
        m_delay = delayAfterPlayLaunchAnim;
        return;
    }
    // The exchange makes sure that Launch runs once. Later updates only wait for the missiles, and
    // without a target the command is done in this same update.
    if (std::exchange(m_stage, Stage::Launched) == Stage::Flaring) {
        Launch();
    }
    if (m_flyingMissiles < 1) {
        Done();
    }
}

void ElimFireWorkCmd::Launch() {
    const Engine::Cells candidates = Engine::GetActiveCells(Running::GridModel_(), VerifyFireWorkTargetFilter, true);
    for (const RatedCell& target : ChooseTargets(staticMarkedCells.Rate(candidates, m_finders, nullptr))) {
        LaunchAt(target.cell);
    }
}

void ElimFireWorkCmd::LaunchAt(const Ref<CellModel>& target) {
    const Vector3 start = PlaceOf(m_element->Position());
    const Vector3 aim = AimPointOf(*target);
    const Ref<SceneObject> missile =
        Running::Effects().DoShowEffectAndDestroy("Effects/Particle/candlelabra/candlelabra_flying", start, 0);
    AnimCurveInfo flight(missile, aim.x - start.x, aim.y - start.y, 1, 1, kFlightTime);
    flight.endCallBack = Guard(this, [this, target, aim, missile] {
        AssetUtility::PoolDestroy(missile, kTrailTime);
        Arrive(target, aim);
    });
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight), "CandlelabraCurue");
    // Each mark and each count made here is taken back in Arrive; a missile that never arrived
    // would keep the command running.
    staticMarkedCells.Mark(target);
    ++m_flyingMissiles;
}

void ElimFireWorkCmd::Arrive(const Ref<CellModel>& target, Vector3 aim) {
    --m_flyingMissiles;
    staticMarkedCells.Unmark(target);
    Running::ShowEffect("Effects/Particle/candlelabra/candlelabra_arrived", aim, 1);
    Engine::Instance()->EliminateCell(target, ElimSource::FireWork);
    Engine::Instance()->StartSideEliminate();
}

} // namespace match3
