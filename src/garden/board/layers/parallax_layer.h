#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_bounds.h"
#include "engine/prelude.h"

enum class ParallaxTypeID { Background, Foreground };

// Shifts a layer of scenery by a share of the camera's movement, and wraps its children endlessly around the view.
class ParallaxLayer : public Component {
public:
    static constexpr float k_wrapBuffer = 12;

    void Describe(Fields& fields) override;

    // With the camera here, the layer is where it started.
    Ref<SceneObject> m_cameraOriginPoint;
    ParallaxTypeID m_parallaxType = ParallaxTypeID::Background;
    float m_movementFactor = 0;
    bool m_lockX = false;
    bool m_lockY = false;
    bool m_wrapX = false;
    bool m_wrapY = false;
    // Where given, children wrap only to a side of the box that lies in this range.
    std::optional<RangeF> m_wrapRegionX;
    std::optional<RangeF> m_wrapRegionY;

private:
    void OnStarted() override;
    void LateUpdate() override;
    void Wrap(Vector2 camera);

    UberBounds m_bounds;
    Vector3 m_startingLocalPosition{0};
};
