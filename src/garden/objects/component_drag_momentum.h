#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <deque>

class DrawnObject;

// Lets an off-grid object glide on after the player lets go, until it has slowed down or would leave the board.
class Component_DragMomentum : public Component {
public:
    static constexpr float k_residualVelocityDieoff = 0.9f;
    static constexpr size_t k_dragDisplacementHistorySize = 3;
    static constexpr float k_residualVelocityMagnitudeTolerance = 0.0025f;

    void OnDrag(Vector2 dragDelta);
    void DragReleased();
    void Displace(Vector2 moveBy);

    bool MomentumActive() const { return _momentumActive; }
    void SetMomentumActive(bool value);

private:
    void OnStarted() override;
    void Update() override;

    Ref<DrawnObject> m_drawnObject;
    Timer m_residualDragTime{2.0f};
    std::deque<Vector2> m_dragDisplacementHistory;
    Vector2 m_residualVelocity{0}; // per frame
    bool _momentumActive = false;
};
