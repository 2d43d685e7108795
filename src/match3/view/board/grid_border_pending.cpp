/*
 * Reports the outline's operations as pending, so no piece is drawn, and `m_activeNodes` and the
 * pool stay empty. `borderRange` keeps its first value, and OnCreated subscribes to no camera
 * event, so a move of the camera has no effect here.
 */
#include "match3/view/board/grid_border.h"

#include "engine/core/pending.h"

namespace match3 {

GridBorderNode::GridBorderNode(int, Shared<engine::Picture>) {
    engine::Pending("match3: views");
}

Ref<SceneObject> GridBorderNode::Object() const {
    engine::Pending("match3: views");
    // Null: a caller that goes through a piece's object has to test it.
    return {};
}

void GridBorderNode::SetClipRect(const Rect&) {
    engine::Pending("match3: views");
}

void GridOutline::DrawWindow(const GridViewport&, const Shared<engine::Picture>&) {
    engine::Pending("match3: views");
}

void GridOutline::MarkStable() {
    engine::Pending("match3: views");
}

GridBorderNode GridOutline::GetNode(int, const Shared<engine::Picture>&) {
    engine::Pending("match3: views");
    // The class has no default constructor, so the node is built from arguments, and that
    // constructor reports as well.
    return {0, nullptr};
}

void GridOutline::PutNode(GridBorderNode) {
    engine::Pending("match3: views");
}

void GridBorder::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GridBorder::Draw() {
    engine::Pending("match3: views");
}

void GridBorder::OnCreated() {
    engine::Pending("match3: views");
}

void GridBorder::OnGridMoveDone(Vector3) {
    engine::Pending("match3: views");
}

void GridBorder::RefreshBorderRange() {
    engine::Pending("match3: views");
}

void GridBorderFixed::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GridBorderFixed::Draw() {
    engine::Pending("match3: views");
}

void GridBorderFixed::OnStarted() {
    engine::Pending("match3: views");
}

} // namespace match3
