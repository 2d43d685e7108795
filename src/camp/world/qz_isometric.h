#pragma once

#include "engine/math/vector.h"

#include <string>

// The camp's fixed 2x2 transform from cell space to the plane. Depth follows height, so what stands higher on the
// screen lies further back.
class QzIsometric {
public:
    // The camp's own coefficients: flatter than the home board's.
    static constexpr float CampA = 1.2146943f, CampB = -0.47812435f, CampC = 0.2584456f, CampD = 0.6202694f;

    QzIsometric(float a, float b, float c, float d);
    static QzIsometric Camp() { return {CampA, CampB, CampC, CampD}; }

    engine::Vector2 GetPosition2D(engine::Vector2 point) const;
    engine::Vector3 GetPosition3D(engine::Vector2 point) const;
    // "(A: 1.2, B: ...)".
    std::string ToString() const;

    float A, B, C, D;
    // The determinant of the transform built last.
    static inline float AD_minus_BC = 0;
};

// Where a wanderer heads for.
class QzDestination {
public:
    explicit QzDestination(engine::Vector3 position_) : position(position_) {}
    engine::Vector3 position;
};
