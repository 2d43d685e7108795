/*
 * Placeholder definitions for BaseSmoothGrid and CornerItemGrid that hand a message to
 * engine::Pending; smooth_grid.cpp defines the same methods, so a program can link just one of the
 * two.
 */
#include "match3/view/board/smooth_grid.h"

#include "engine/core/pending.h"

namespace match3 {

void BaseSmoothGrid::AddView(GridPosition, const Ref<ItemView>&) {
    engine::Pending("match3: views");
}

void BaseSmoothGrid::UpdateView(GridPosition) {
    engine::Pending("match3: views");
}

void BaseSmoothGrid::RemoveView(GridPosition) {
    engine::Pending("match3: views");
}

bool BaseSmoothGrid::CornerActive(GridPosition, LocationDivision) const {
    engine::Pending("match3: views");
    // The empty value is false here and a null reference in the functions that return a Ref.
    return {};
}

Ref<SceneObject> BaseSmoothGrid::GetPiece(GridPosition) const {
    engine::Pending("match3: views");
    return {};
}

void BaseSmoothGrid::Redraw(GridPosition, Corner&) {
    engine::Pending("match3: views");
}

void CornerItemGrid::RefreshViews(const GridRange&) {
    engine::Pending("match3: views");
}

Ref<SceneObject> CornerItemGrid::GetCornerView(GridPosition) const {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
