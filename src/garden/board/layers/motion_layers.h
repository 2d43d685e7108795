#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"

#include <deque>

// Follows the device's tilt. The tilt at which the camera last came to rest counts as level.
class Accelerometer : public Qelm::Singleton<Accelerometer> {
public:
    static constexpr int K_MIN_FRAMES_WITHOUT_CAMERA_MOVEMENT_TO_DECLARE_STOPPED = 3;
    static constexpr size_t K_CAMERA_REST_DELTA_SMOOTH_COUNT = 10;

    Vector3 Current{0};
    Vector3 RestPoint{0}; // at the start
    Vector3 RestDelta{0};
    Vector3 CameraRestPoint{0};
    Vector3 CameraRestDelta{0};
    Vector3 CameraRestDeltaSmoothed{0};

    static float X();
    static float Y();
    static float Z();
    bool CameraConsideredStill() const;

private:
    void OnCreated() override;
    void Update() override;
    void WatchCamera(Vector2 position);

    Vector2 m_cameraPosition{0};
    int m_framesSinceCameraMovement = 0;
    Timer m_cameraStoppedTimer{0.5f};
    bool m_cameraRestPointUpdatedYetOnStop = false;
    std::deque<Vector3> m_cameraRestDeltaHistory;
};

// Leans a layer with the device while the camera rests, and eases it back when the camera moves.
class AccelerometerParallaxLayer : public Component {
public:
    static constexpr float K_COLLAPSE_RATE = 0.3f;

    void Describe(Fields& fields) override;

    float m_acclerometerSensitivity = 0; // world units for each g

private:
    void OnStarted() override { m_startingLocalPosition = Object()->LocalPosition(); }
    void LateUpdate() override;

    Vector3 m_startingLocalPosition{0};
};

// Moves its object, and may turn it, as the device turns.
class GyroscopeEffect_TransformMovement : public Component {
public:
    void Describe(Fields& fields) override;

    float m_xMovementPerDegreeRotation = 1;
    float m_yMovementPerDegreeRotation = 1;
    bool m_rotateAroundZWithYaw = false;

    // Degrees, and radians a second
    static Vector3 GyroAngles();
    static float GyroPitchRate();
    static float GyroRollRate();
    static void EnableGyroscope();
    static void DisableGyroscope();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { DisableGyroscope(); }
    void Update() override;
};
