/*
 * Carries a dragged object onward after release. OnDrag stops any glide and remembers the latest
 * steps, DragReleased averages them into a velocity, and Update shrinks and applies it until it is
 * small or Displace meets the bounds. The flag and the component's enabled state change together,
 * so it does not update at rest.
 */
#include "garden/objects/component_drag_momentum.h"

#include "data/definitions/match_object_definition.h"
#include "garden/board/board.h"
#include "garden/board/fog_group_id.h"
#include "garden/objects/drawn_object.h"

#include <numeric>

void Component_DragMomentum::OnStarted() {
    m_drawnObject = GetComponent<DrawnObject>();
    if (!m_drawnObject)
        Destroy(this);
    SetEnabled(_momentumActive);
}

void Component_DragMomentum::OnDrag(Vector2 dragDelta) {
    m_drawnObject = GetComponent<DrawnObject>();
    SetMomentumActive(false);
    m_dragDisplacementHistory.push_back(dragDelta);
    if (m_dragDisplacementHistory.size() > k_dragDisplacementHistorySize)
        m_dragDisplacementHistory.pop_front();
}

void Component_DragMomentum::DragReleased() {
    SetMomentumActive(true);
    m_residualDragTime.Reset();
    const auto& steps = m_dragDisplacementHistory;
    // Steps of 3, 6 and 0 give 3. The divisor is at least 1, so a release without steps gives
    // zero.
    m_residualVelocity = std::accumulate(steps.begin(), steps.end(), Vector2(0)) / std::max(1.0f, float(steps.size()));
}

void Component_DragMomentum::Update() {
    if (!_momentumActive || !m_drawnObject)
        return;
    // The shrinking compounds: with the full time left, 3 becomes 2.7, and the next frame starts
    // from that.
    m_residualVelocity *= m_residualDragTime.PercentLeft() * k_residualVelocityDieoff;
    Displace(m_residualVelocity);
    m_residualDragTime.Update(Time::Delta());
    if (engine::Length(m_residualVelocity) <= k_residualVelocityMagnitudeTolerance)
        SetMomentumActive(false);
}

void Component_DragMomentum::Displace(Vector2 moveBy) {
    const Vector3 position = m_drawnObject->RootPosition() + Vector3(moveBy, 0);
    if (m_drawnObject->Definition->CanDropFarOutOfBounds || Board::Instance()->InWideBounds_WorldSpace(position)) {
        m_drawnObject->SetRootPosition(position);
        return;
    }
    // The object stays where it was, and the steps that led out of bounds are forgotten.
    SetMomentumActive(false);
    m_dragDisplacementHistory.clear();
}

void Component_DragMomentum::SetMomentumActive(bool value) {
    _momentumActive = value;
    SetEnabled(value);
}
