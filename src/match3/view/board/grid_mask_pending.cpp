/*
 * Placeholder definitions of GridMask's methods, each passing a message to engine::Pending;
 * grid_mask.cpp defines the same functions, so the two cannot be linked together.
 */
#include "match3/view/board/grid_mask.h"

#include "engine/core/pending.h"

namespace match3 {

void GridMask::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GridMask::Init() {
    engine::Pending("match3: views");
}

void GridMask::SetMasked(const Ref<SceneObject>&, bool) {
    engine::Pending("match3: views");
}

Shared<engine::Material> GridMask::CreateSpriteMask(bool, int) {
    engine::Pending("match3: views");
    return {};
}

void GridMask::UpdateMain() {
    engine::Pending("match3: views");
}

void GridMask::UpdateHoles() {
    engine::Pending("match3: views");
}

// With the return type at the end, Hole is looked up inside GridMask and needs no prefix.
auto GridMask::FindHoleRects(const GridViewport&) -> std::vector<Hole> {
    engine::Pending("match3: views");
    return {};
}

void GridMask::OnGridMoving(Vector3) {
    engine::Pending("match3: views");
}

Ref<SceneObject> GridMask::CreateMaskObject(std::string, const Shared<engine::Material>&) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
