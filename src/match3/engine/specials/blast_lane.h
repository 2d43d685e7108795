#pragma once

#include <functional>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;

// One row or column of a line blast: two arms that run outward from a cell. An arm ends at the edge of the active
// range, or after a cell that blocks it. It hits the walls that it passes, and carries jam from cell to cell.
class BlastLane {
public:
    // Gets the position, the direction of the arm, and the cell from which jam may come, and tells whether the blast
    // goes on past the position. The cell there may be missing.
    using HitCell = std::function<bool(GridPosition, Vector2, const Ref<CellModel>&)>;

    // `axis` is up or right.
    BlastLane(GridPosition origin, Vector2 axis, const Ref<CellModel>& jamSource)
        : m_origin(origin), m_minus{-axis, jamSource}, m_plus{axis, jamSource} {}

    // Hits the cells at that distance from the origin.
    void Sweep(int step, const HitCell& hit);
    bool HasStopped() const { return m_minus.hasStopped && m_plus.hasStopped; }
    // Whether both arms, at that distance from the origin, lie beyond the edges of the active range: a blocker
    // stops an arm, but not this.
    bool HasLeftRange(int step) const;

private:
    struct Arm {
        Vector2 direction;
        Ref<CellModel> jamSource;
        bool hasStopped = false;
    };

    void Advance(Arm& arm, int step, const HitCell& hit) const;

    GridPosition m_origin;
    Arm m_minus; // It takes the origin itself.
    Arm m_plus;
};

} // namespace match3
