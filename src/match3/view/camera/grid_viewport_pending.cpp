/*
 * Every constructor and method here only calls engine::Pending, and the tests then answer false.
 * The same signatures are defined in grid_viewport.cpp, so a program links one of the two files.
 */
#include "match3/view/camera/grid_viewport.h"

#include "engine/core/pending.h"

namespace match3 {

// The arguments are dropped: m_boards stays empty and the offsets keep their 0.
GridViewport::GridViewport(Boards, GridSize) {
    engine::Pending("match3: views");
}

GridViewport::GridViewport(Boards, const GridModel&, GridSize, Vector2) {
    engine::Pending("match3: views");
}

void GridViewport::SetOffset(float, float) {
    engine::Pending("match3: views");
}

bool GridViewport::IsIn(const GridRange&) const {
    engine::Pending("match3: views");
    return {};
}

bool GridViewport::IsIn(int, int, Vector2) const {
    engine::Pending("match3: views");
    return {};
}

bool GridViewport::IsCellValid(int, int) const {
    engine::Pending("match3: views");
    return {};
}

bool GridViewport::IsCellValidInLevelEditorMode(int, int, const GridModel&) const {
    engine::Pending("match3: views");
    return {};
}

bool GridViewport::IsVisableAt(int, int, Vector2) const {
    engine::Pending("match3: views");
    return {};
}

bool GridViewport::HasVisableAngle(int, int) const {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
