/*
 * Moves two arms outward in step with each other, the caller giving the distance and deciding
 * through a callback whether each cell lets the arm pass. Each arm remembers whether it has
 * stopped and where its jam comes from, so the steps must be swept in rising order from 0.
 */
#include "match3/engine/specials/blast_lane.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

void HitBorder(GridPosition pos, Vector2 side) {
    Engine::Instance()->EliminateBorder(
        Running::GridModel_().GetBorder(pos.row, pos.col, DirectionUtil::V2ToDir(side)));
}

// Only the end that the arm runs towards counts.
bool IsPastEdge(const GridRange& range, GridPosition pos, Vector2 direction) {
    if (direction.x != 0) {
        return direction.x < 0 ? pos.col < range.minCol : pos.col > range.maxCol();
    }
    return direction.y < 0 ? pos.row < range.minRow : pos.row > range.maxRow();
}

} // namespace

void BlastLane::Sweep(int step, const HitCell& hit) {
    Advance(m_minus, step, hit);
    if (step > 0) {
        Advance(m_plus, step, hit);
    } else if (!m_minus.hasStopped) {
        // The plus arm starts at step 1, so the wall between the origin and its first cell is hit
        // here.
        HitBorder(m_origin, m_plus.direction);
    }
}

bool BlastLane::HasLeftRange(int step) const {
    const GridRange& range = Running::GridModel_().activeRange;
    const auto isPast = [&](const Arm& arm) {
        return IsPastEdge(range, Step(m_origin, arm.direction * static_cast<float>(step)), arm.direction);
    };
    // Step 0 is the origin itself, which doesn't count as having left.
    return step > 0 && isPast(m_minus) && isPast(m_plus);
}

void BlastLane::Advance(Arm& arm, int step, const HitCell& hit) const {
    const GridModel& grid = Running::GridModel_();
    const GridPosition pos = Step(m_origin, arm.direction * static_cast<float>(step));
    arm.hasStopped |= IsPastEdge(grid.activeRange, pos, arm.direction);
    if (arm.hasStopped) {
        return;
    }
    // A shaft or a missing cell keeps the earlier source, so jam carries over the gap.
    if (const Ref<CellModel> behind = grid.GetCellAt(Step(pos, -arm.direction));
        step > 0 && behind && !behind->isShaft) {
        arm.jamSource = behind;
    }
    // A wall behind a blocking cell is not hit.
    arm.hasStopped = !hit(pos, arm.direction, arm.jamSource);
    if (!arm.hasStopped) {
        HitBorder(pos, arm.direction);
    }
}

} // namespace match3
