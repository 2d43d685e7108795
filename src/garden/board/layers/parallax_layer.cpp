/*
 * Places a layer by the camera's distance from an origin point, then moves children that have left
 * a box around the camera back in from its other side. OnStarted measures that box once from the
 * children's positions, and LateUpdate recentres it on the camera. The layer is moved before the
 * wrapping, because Wrap tests the children's world positions.
 */
#include "garden/board/layers/parallax_layer.h"

#include "engine/render/camera.h"

REGISTER_COMPONENT(ParallaxLayer);

namespace {

// The whole number of box lengths that brings a coordinate back between `low` and `high`.
float WrapShift(float value, float low, float high, const std::optional<RangeF>& region) {
    const float length = high - low;
    // With a box from 0 to 10, a value of -3 shifts by 10 and -13 by 20, and both land on 7. A
    // value on an edge stays. The region is asked about the opposite side, where the child would
    // come in.
    if (value < low && (!region || region->Contains(high)))
        return (std::trunc((low - value) / length) + 1) * length;
    if (value > high && (!region || region->Contains(low)))
        return -(std::trunc((value - high) / length) + 1) * length;
    return 0;
}

} // namespace

void ParallaxLayer::Describe(Fields& fields) {
    fields.Add("cameraOriginPoint", m_cameraOriginPoint);
    fields.Add("parallaxType", m_parallaxType);
    fields.Add("movementFactor", m_movementFactor);
    fields.Add("lockX", m_lockX);
    fields.Add("lockY", m_lockY);
    fields.Add("wrapX", m_wrapX);
    fields.Add("wrapY", m_wrapY);
    fields.Add("wrapRegionX", m_wrapRegionX);
    fields.Add("wrapRegionY", m_wrapRegionY);
}

void ParallaxLayer::OnStarted() {
    if (!m_cameraOriginPoint)
        Destroy(this);
    m_startingLocalPosition = Object()->LocalPosition();
    if (Object()->ChildCount() == 0) {
        // Without children there is nothing to measure, so m_bounds stays unset and wrapping, its
        // only user, is turned off.
        m_wrapX = m_wrapY = false;
        return;
    }

    // Starting at the first child keeps the world origin out of the box.
    Bounds extent{Object()->Child(0)->Position(), Vector3(0)};
    for (const Ref<SceneObject>& child : Object()->Children())
        extent.Encapsulate(child->Position());
    // Children from -10 to 10 get a box from -16 to 16, which leaves a gap of 12 where the ends
    // meet. The buffer also gives a single child a box with a length, by which WrapShift divides.
    const Vector3 min = extent.Min() - k_wrapBuffer / 2;
    const Vector3 max = extent.Max() + k_wrapBuffer / 2;
    m_bounds = {min.x, max.x, min.y, max.y};
}

void ParallaxLayer::LateUpdate() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !m_cameraOriginPoint)
        return;
    const Vector3 position = camera->Object()->Position();
    const Vector3 freeAxes(m_lockX ? 0 : 1, m_lockY ? 0 : 1, 0);
    // With a factor of 0.2 and the camera 10 units from its origin, a background moves 2 units
    // along with the camera and a foreground 2 units against it.
    const float factor = m_parallaxType == ParallaxTypeID::Background ? m_movementFactor : -m_movementFactor;
    Object()->SetLocalPosition(m_startingLocalPosition +
                               (position - m_cameraOriginPoint->Position()) * freeAxes * factor);
    if (m_wrapX || m_wrapY)
        Wrap(position);
}

void ParallaxLayer::Wrap(Vector2 camera) {
    m_bounds.CenterOn(camera.x, camera.y);
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const Vector3 at = child->Position();
        const Vector3 shift(m_wrapX ? WrapShift(at.x, m_bounds.Left, m_bounds.Right, m_wrapRegionX) : 0,
                            m_wrapY ? WrapShift(at.y, m_bounds.Bottom, m_bounds.Top, m_wrapRegionY) : 0, 0);
        if (shift != Vector3(0))
            child->SetLocalPosition(child->LocalPosition() + shift);
    }
}
