/*
 * Pans and zooms a camera from touches, plays the opening zoom and works out the area a camera may
 * move in. Zooming has two stages: SetZoom writes a clamped target level shared through
 * CameraModel, and ApproachZoomLevel brings the real orthographic size toward it step by step.
 * HandleInput turns fingers into a translation, a new target or a release velocity, and Move then
 * plays out the zoom and the glide. For the bounds, OnOrthoSizeAdjusted has to run before
 * ClampPosition, which tests against the limits it leaves.
 */
#include "garden/board/camera/main_camera.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Qelm::CameraSystem {

REGISTER_COMPONENT(CameraBoundsComponent);
REGISTER_COMPONENT(MainCamera);

namespace {

constexpr float kZoomTolerance = 0.0001f;
constexpr float kUpperEdgeInset = 0.1f;

// Zero counts as an override, so a delay of 0 skips the wait instead of falling back to the
// setting.
float Overridden(float override, float setting) {
    return override < 0 ? setting : override;
}

} // namespace

void CameraBoundsComponent::Describe(Fields& fields) {
    fields.Add("normalRect", normalRect);
    fields.Add("zoomedRect", zoomedRect);
    fields.Add("lerpRangeMin", lerpRangeMin);
    fields.Add("lerpRangeMax", lerpRangeMax);
}

void CameraBoundsComponent::Init(const engine::Camera& cam) {
    m_aspectRatio = cam.Aspect();
}

// With the default range of 15 to 25, a size of 20 gives t = 0.5 and a rectangle halfway between
// the zoomed and the normal one.
Rect CameraBoundsComponent::CalculateSourceRect(float ortoSize) const {
    const float t = engine::InverseLerp(lerpRangeMin, lerpRangeMax, ortoSize);
    return Rect::FromMinMax(engine::Lerp(zoomedRect.Min(), normalRect.Min(), t),
                            engine::Lerp(zoomedRect.Max(), normalRect.Max(), t));
}

void CameraBoundsComponent::OnOrthoSizeAdjusted(float ortoSize) {
    const Rect source = CalculateSourceRect(ortoSize);
    // The limits apply to the camera's centre, so half the view comes off each side. With an
    // aspect of 2 and a size of 15, halfView is (30, 15), and a source from -50 to 50 across
    // leaves -20 to 20.
    const Vector2 halfView = Vector2(m_aspectRatio, 1) * engine::Clamp(ortoSize, lerpRangeMin, lerpRangeMax);
    m_min = source.Min() + halfView;
    m_max = source.Max() - halfView;
    // New limits can make an unchanged position invalid, so the next ClampPosition must not take
    // its shortcut.
    m_validPositionDirty = true;
}

bool CameraBoundsComponent::ClampPosition(Vector3 targetPosition) {
    if (!std::exchange(m_validPositionDirty, false) && engine::Approximately(targetPosition, m_validPosition))
        return true;
    m_validPosition = targetPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if (targetPosition[axis] < m_min[axis]) {
            m_validPosition[axis] = m_min[axis];
            m_collisions[axis] = -1;
        } else if (targetPosition[axis] > m_max[axis]) {
            // The upper side rests slightly inside its limit: a limit of 20 and a target of 25
            // give 19.9, while the lower side gives its limit exactly.
            m_validPosition[axis] = m_max[axis] - kUpperEdgeInset;
            m_collisions[axis] = 1;
        }
    }
    return m_validPosition == targetPosition;
}

InitialZoomInUpdate::InitialZoomInUpdate(const Ref<MainCamera>& camera, const ZoomingOptions& options)
    : m_camera(camera),
      m_waitSeconds(Overridden(options.OverrideInitialDelaySeconds, camera->initialZoomStartDelaySeconds)),
      m_startLevel(options.ShouldStartZoomFromCurrentZoomLevel ? CameraModel::ZoomLevel : camera->MaxSize),
      m_finalLevel(Overridden(options.OverrideFinalZoomLevel, camera->initialZoomInToLevel)) {
    if (options.ShouldStartZoomFromCurrentZoomLevel)
        return;
    // Setting the size as well shows the wide view at once; SetZoom alone would only give a target
    // to approach.
    camera->Camera()->orthographicSize = m_startLevel;
    camera->SetZoom(m_startLevel);
}

void InitialZoomInUpdate::UpdateCall() {
    if (m_waitSeconds > 0) {
        m_waitSeconds -= Time::Delta();
        return;
    }
    // A lock or a block holds the animation where it is, because the elapsed time grows only below
    // this test.
    if (!m_camera->CanPlayerHandleInput())
        return;
    m_elapsedSeconds += Time::Delta();
    const float length = m_camera->initialZoomAnimationSeconds;
    // t becomes exactly 1 once the time is up, which the end test relies on. A length of 0 also
    // takes this branch and is never divided by.
    const float t = m_elapsedSeconds >= length ? 1 : m_elapsedSeconds / length;
    m_camera->SetZoom(
        engine::LerpUnclamped(m_startLevel, m_finalLevel, m_camera->initialZoomInAnimationCurve.Evaluate(t)));
    m_camera->ApproachZoomLevel();
    if (t == 1)
        Destroy();
}

void InitialZoomInUpdate::Destroy() {
    Stop();
    // The camera's field may hold the last reference to this object, so the local keeps it alive
    // until the listeners have run. The field is already empty by then, and a listener can create
    // another zoom.
    const auto keptToTheEnd = std::exchange(m_camera->initialUpdateZoomIn, nullptr);
    MainCamera::InitialAnimationCompleted.Raise();
}

void MainCamera::Describe(Fields& fields) {
    fields.Add("MinSize", MinSize);
    fields.Add("MaxSize", MaxSize);
    fields.Add("ZoomIntensity", ZoomIntensity);
    fields.Add("SwaaagIntensity", SwaaagIntensity);
    fields.Add("DampFactor", DampFactor);
    fields.Add("bounds", bounds);
    fields.Add("initialZoomInAnimationCurve", initialZoomInAnimationCurve);
    fields.Add("initialZoomStartDelaySeconds", initialZoomStartDelaySeconds);
    fields.Add("initialZoomAnimationSeconds", initialZoomAnimationSeconds);
    fields.Add("initialZoomInToLevel", initialZoomInToLevel);
    fields.Add("perspectiveCameraTransform", perspectiveCameraTransform);
    fields.Add("orthogonalSizeToPerspectiveMovementTransferFactor", orthogonalSizeToPerspectiveMovementTransferFactor);
    fields.Add("UseGaussianBlur", m_useGaussianBlur);
}

void MainCamera::OnCreated() {
    ABaseCamera::OnCreated();
    // The starting depths are the base from which Move shifts the second camera.
    m_orthogonalInitialZ = CameraPosition().z;
    if (perspectiveCameraTransform)
        m_perspectiveInitialZ = perspectiveCameraTransform->Position().z;
}

Vector3 MainCamera::ScreenToWorldPoint(Vector2 screen) const {
    return Camera()->ScreenToWorldPoint(screen);
}

Vector3 MainCamera::WorldToScreenPoint(Vector3 world) const {
    return Camera()->WorldToScreenPoint(world);
}

void MainCamera::Focus(Vector3 position) {
    Object()->SetPosition({position.x, position.y, CameraPosition().z});
    Focused.Raise();
}

void MainCamera::CreateInitialZoom(const ZoomingOptions& zoomingOptions) {
    if (!initialUpdateZoomIn)
        initialUpdateZoomIn = MakeShared<InitialZoomInUpdate>(this, zoomingOptions);
}

void MainCamera::SetIsHandlingInput(bool handling) {
    m_handlingInput = handling;
    SetIsBlockingMovement(!handling);
}

void MainCamera::SetIsBlockingMovement(bool blocking) {
    m_blockingMovement = blocking;
    // Dropping the stored motion when the block ends keeps an old glide from carrying on.
    if (!blocking)
        m_lastDeltaPos = m_lastVelocity = Vector2(0);
}

bool MainCamera::RaycastCheckForUi(Vector2 position) {
    const Ref<SceneObject> hit = engine::EventSystem::Raycast(position);
    return hit && hit->Layer() == engine::Layers::kUI && hit->GetComponent<engine::RectTransform>();
}

void MainCamera::HandleInput() {
    const auto touches = engine::Input::Touches();
    if (touches.size() == 2) {
        HandleTwoFingers(engine::Distance(touches[0].position, touches[1].position));
        return;
    }
    if (touches.size() == 1)
        HandleOneFinger(touches[0]);
    else if (touches.empty())
        DragStarted = false;
    // Cleared only after HandleOneFinger, which reads it to notice that a pinch has just lost a
    // finger.
    m_twoFingerDistance.reset();
}

void MainCamera::HandleOneFinger(const engine::Touch& touch) {
    const bool began = touch.phase == engine::TouchPhase::Began;
    // When a pinch drops to one finger, the drag starts afresh at that finger whatever its phase.
    // Without a new pin the view would jump by the distance from an old one.
    if (m_twoFingerDistance || (began && !RaycastCheckForUi(touch.position))) {
        m_pinnedWorldSpace = ScreenToWorldPoint(touch.position);
        m_lastVelocity = Vector2(0);
        DragStarted = true;
        return;
    }
    if (began || !DragStarted)
        return;

    if (touch.phase == engine::TouchPhase::Ended) {
        m_lastVelocity = Time::Delta() > 0 ? m_lastDeltaPos / Time::Delta() : Vector2(0);
        m_dampingTime = 0;
        DragStarted = false;
        return;
    }
    // Moves the camera so that the pinned world point returns under the finger: pinned at x = 3
    // with the finger now over 5, the camera moves by -2.
    m_lastDeltaPos = m_pinnedWorldSpace - Vector2(ScreenToWorldPoint(touch.position));
    Translate(m_lastDeltaPos.x, m_lastDeltaPos.y);
    // Read again after the move, since the same screen position now maps to another world point.
    m_pinnedWorldSpace = ScreenToWorldPoint(touch.position);
}

void MainCamera::HandleTwoFingers(float distance) {
    if (m_twoFingerDistance) {
        // Spreading the fingers lowers the level and so zooms in: from 200 to 240 at an intensity
        // of 0.5 and a frame of 0.02 s, the change is -0.4.
        SetZoom(CameraModel::ZoomLevel + (*m_twoFingerDistance - distance) * ZoomIntensity * Time::Delta());
    } else {
        DragStarted = false;
        m_lastVelocity = Vector2(0);
    }
    m_twoFingerDistance = distance;
}

void MainCamera::ApproachZoomLevel() {
    float& size = Camera()->orthographicSize;
    const bool close = std::abs(size - CameraModel::ZoomLevel) <= kZoomTolerance;
    // A fixed share of the remaining way would never quite arrive, so the last bit is snapped.
    // From 20 toward 10 at 0.25, the sizes are 17.5, then 15.625.
    size = close ? CameraModel::ZoomLevel : engine::Lerp(size, CameraModel::ZoomLevel, SwaaagIntensity);
}

void MainCamera::Move() {
    ApproachZoomLevel();
    if (perspectiveCameraTransform) {
        const float nearer =
            (m_orthogonalInitialZ - Camera()->orthographicSize) * orthogonalSizeToPerspectiveMovementTransferFactor;
        const Vector2 place = perspectiveCameraTransform->Position();
        perspectiveCameraTransform->SetPosition({place, m_perspectiveInitialZ + nearer});
    }
    if (m_lastVelocity == Vector2(0))
        return;
    m_dampingTime += Time::Delta() * DampFactor;
    // The factor acts on what is left of the velocity, so the slowing compounds: 0.9 and then 0.8
    // leave 0.72 of it.
    m_lastVelocity *= engine::SmoothStep(1, 0, m_dampingTime);
    Translate(m_lastVelocity.x * Time::Delta(), m_lastVelocity.y * Time::Delta());
}

} // namespace Qelm::CameraSystem
