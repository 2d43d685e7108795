/*
 * Turns readings of the device's motion into small movements of scene objects, in two independent
 * ways. Accelerometer samples the acceleration in Update, measures it against the reading taken
 * when the camera last came to rest, and averages the difference. AccelerometerParallaxLayer reads
 * that average in LateUpdate and offsets its object from the starting place.
 * GyroscopeEffect_TransformMovement skips the accelerometer and adds up rotation rates frame by
 * frame.
 */
#include "garden/board/layers/motion_layers.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

using engine::Input;

REGISTER_COMPONENT(Accelerometer);
REGISTER_COMPONENT(AccelerometerParallaxLayer);
REGISTER_COMPONENT(GyroscopeEffect_TransformMovement);

float Accelerometer::X() {
    return Input::Motion().acceleration.x;
}

float Accelerometer::Y() {
    return Input::Motion().acceleration.y;
}

float Accelerometer::Z() {
    return Input::Motion().acceleration.z;
}

// Both tests must pass. At 0.3 seconds a frame, the 0.5 second timer runs out on the second frame,
// but the count still waits for the third.
bool Accelerometer::CameraConsideredStill() const {
    return m_cameraStoppedTimer.Done() &&
           m_framesSinceCameraMovement >= K_MIN_FRAMES_WITHOUT_CAMERA_MOVEMENT_TO_DECLARE_STOPPED;
}

void Accelerometer::OnCreated() {
    instance = this;
    // Both rest points start from the same reading, so the first differences are measured from the
    // device's tilt at that moment and not from zero.
    RestPoint = CameraRestPoint = Input::Motion().acceleration;
}

void Accelerometer::Update() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    Current = Input::Motion().acceleration;
    RestDelta = Current - RestPoint;
    // This has to come after Current is set and before CameraRestDelta is worked out. On the frame
    // when the camera is declared still, Current becomes the rest point, so the difference is
    // zero.
    WatchCamera(camera->Object()->Position());

    CameraRestDelta = Current - CameraRestPoint;
    m_cameraRestDeltaHistory.push_back(CameraRestDelta);
    if (m_cameraRestDeltaHistory.size() > K_CAMERA_REST_DELTA_SMOOTH_COUNT)
        m_cameraRestDeltaHistory.pop_front();
    CameraRestDeltaSmoothed = Vector3(0);
    // Dividing by the present size keeps the mean right while the history is short: three entries
    // count a third each.
    for (const Vector3& delta : m_cameraRestDeltaHistory)
        CameraRestDeltaSmoothed += delta / static_cast<float>(m_cameraRestDeltaHistory.size());
}

void Accelerometer::WatchCamera(Vector2 position) {
    // The exchange stores the new position and yields the old one. The comparison is exact, so
    // even a tiny movement starts the wait again.
    if (std::exchange(m_cameraPosition, position) != position) {
        m_framesSinceCameraMovement = 0;
        m_cameraStoppedTimer.Reset();
        m_cameraRestPointUpdatedYetOnStop = false;
        return;
    }
    // The rest point is taken once for each stop. Otherwise it would follow the device and cancel
    // the lean.
    if (m_cameraRestPointUpdatedYetOnStop)
        return;
    ++m_framesSinceCameraMovement;
    m_cameraStoppedTimer.Update(Time::Delta());
    if (!CameraConsideredStill())
        return;
    CameraRestPoint = Current;
    m_cameraRestPointUpdatedYetOnStop = true;
    m_cameraRestDeltaHistory.clear();
}

void AccelerometerParallaxLayer::Describe(Fields& fields) {
    fields.Add("sensitivity", m_acclerometerSensitivity);
}

void AccelerometerParallaxLayer::LateUpdate() {
    const Ref<Accelerometer> accelerometer = Accelerometer::Instance();
    if (!accelerometer)
        return;
    // While the camera moves, 70% of the offset is left after each frame: 1, then 0.7, then 0.49.
    // At rest this value is replaced by the clamped tilt, so the lean stays within the sensitivity
    // on either axis.
    Vector2 shift = Vector2(Object()->LocalPosition() - m_startingLocalPosition) * (1 - K_COLLAPSE_RATE);
    if (accelerometer->CameraConsideredStill())
        shift = glm::clamp(Vector2(accelerometer->CameraRestDeltaSmoothed), -1.0f, 1.0f) * m_acclerometerSensitivity;
    Object()->SetLocalPosition(m_startingLocalPosition + Vector3(shift, 0));
}

void GyroscopeEffect_TransformMovement::Describe(Fields& fields) {
    fields.Add("xMovementPerDegreeRotation", m_xMovementPerDegreeRotation);
    fields.Add("yMovementPerDegreeRotation", m_yMovementPerDegreeRotation);
    fields.Add("rotateAroundZWithYaw", m_rotateAroundZWithYaw);
}

Vector3 GyroscopeEffect_TransformMovement::GyroAngles() {
    return engine::ToEuler(Input::Motion().attitude);
}

float GyroscopeEffect_TransformMovement::GyroPitchRate() {
    return Input::Motion().rotationRate.x;
}

float GyroscopeEffect_TransformMovement::GyroRollRate() {
    return -Input::Motion().rotationRate.y;
}

void GyroscopeEffect_TransformMovement::EnableGyroscope() {
    Input::Motion().gyroscopeEnabled = true;
}

void GyroscopeEffect_TransformMovement::DisableGyroscope() {
    Input::Motion().gyroscopeEnabled = false;
}

void GyroscopeEffect_TransformMovement::OnCreated() {
    if (Input::Motion().hasGyroscope)
        EnableGyroscope();
    else
        SetEnabled(false);
}

void GyroscopeEffect_TransformMovement::OnEnabled() {
    // Update only adds steps to the present position, so starting from zero drops what had built
    // up before.
    Object()->SetLocalPosition(Vector3(0));
    EnableGyroscope();
}

void GyroscopeEffect_TransformMovement::Update() {
    // Radians a second times seconds gives radians, then degrees. A rate of 0.5 over 0.02 seconds
    // is about 0.57 degrees, which a factor of 2 turns into 1.15 units.
    const float degreesPerRate = Time::Delta() * engine::kRadiansToDegrees;
    const Vector3 step(GyroRollRate() * m_xMovementPerDegreeRotation, GyroPitchRate() * m_yMovementPerDegreeRotation,
                       0);
    Object()->SetLocalPosition(Object()->LocalPosition() + step * degreesPerRate);
    if (m_rotateAroundZWithYaw)
        Object()->Rotate({0, 0, -Input::Motion().rotationRate.z * degreesPerRate});
}
