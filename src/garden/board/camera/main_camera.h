#pragma once

#include "engine/math/curve.h"
#include "garden/board/camera/camera_service.h"

#include <optional>

namespace engine {
struct Touch;
}

namespace Qelm::CameraSystem {

// Keeps a camera within a rectangle that widens as it zooms out.
class CameraBoundsComponent : public Component {
public:
    void Describe(Fields& fields) override;

    Rect normalRect;
    Rect zoomedRect;
    float lerpRangeMin = 15;
    float lerpRangeMax = 25;

    void Init(const engine::Camera& cam);
    void OnOrthoSizeAdjusted(float ortoSize);
    // True when the position is allowed as it is.
    bool ClampPosition(Vector3 targetPosition);
    Vector2 ValidPosition() const { return m_validPosition; }
    // The side that each axis last ran into: -1, 0 or 1.
    Vector2Int Collisions() const { return m_collisions; }

private:
    Rect CalculateSourceRect(float ortoSize) const;

    float m_aspectRatio = 1;
    Vector2 m_min{0};
    Vector2 m_max{0};
    Vector3 m_validPosition{0};
    Vector2Int m_collisions{0};
    bool m_validPositionDirty = false;
};

// A negative number leaves the camera's own setting.
struct ZoomingOptions {
    float OverrideInitialDelaySeconds = -1;
    bool ShouldStartZoomFromCurrentZoomLevel = false;
    float OverrideFinalZoomLevel = -1;
};

// The zoom with which a scene opens. Whoever drives the camera calls it once a frame.
class InitialZoomInUpdate {
public:
    InitialZoomInUpdate(const Ref<MainCamera>& camera, const ZoomingOptions& options);

    void UpdateCall();
    static void Stop() { CameraModel::HasInitialZoomInBeenDisplayed = true; }
    void Destroy();

private:
    Ref<MainCamera> m_camera;
    float m_waitSeconds;
    float m_elapsedSeconds = 0;
    float m_startLevel;
    float m_finalLevel;
};

// The scene's main camera. It can pan and zoom by touch when its driver calls HandleInput and Move in each frame; the
// garden is driven by CameraManager instead.
class MainCamera : public ABaseCamera {
public:
    static inline Event<> InitialAnimationCompleted;
    static inline Event<> InitialCameraSetPosition;
    Event<> Focused;

    void Describe(Fields& fields) override;

    float MinSize = 10;
    float MaxSize = 50;
    float ZoomIntensity = 0.5f;
    float SwaaagIntensity = 0.25f; // the share of the way to the zoom level that one step covers
    float DampFactor = 1.2f;
    Ref<CameraBoundsComponent> bounds;
    engine::Curve initialZoomInAnimationCurve = engine::Curve::FromField("0,0; 1,1");
    float initialZoomStartDelaySeconds = 2;
    float initialZoomAnimationSeconds = 2;
    float initialZoomInToLevel = 15;
    // A second camera that comes nearer as this one zooms in.
    Ref<SceneObject> perspectiveCameraTransform;
    float orthogonalSizeToPerspectiveMovementTransferFactor = 0;

    bool IsCameraLocked = false;
    bool IsRunningTutorial = false;
    bool DragStarted = false;
    Shared<InitialZoomInUpdate> initialUpdateZoomIn;

    Vector3 CameraPosition() const { return Object()->Position(); }
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    void Focus(Vector3 position);
    void Translate(float x, float y) { Object()->Translate({x, y, 0}); }
    void SetZoom(float level) const { CameraModel::ZoomLevel = engine::Clamp(level, MinSize, MaxSize); }
    void CreateInitialZoom(const ZoomingOptions& zoomingOptions = {});
    bool IsOpenGaussianBlur() const { return m_useGaussianBlur; }
    // The garden camera draws no blur of its own: these change nothing.
    void SetGaussianBlur(bool /*open*/) {}
    void OpenGaussianBlur() {}
    void CloseGaussianBlur() {}

    bool IsHandlingInput() const { return m_handlingInput; }
    void SetIsHandlingInput(bool handling);
    bool IsBlockingMovement() const { return m_blockingMovement; }
    void SetIsBlockingMovement(bool blocking);
    bool CanPlayerHandleInput() const { return m_handlingInput && !m_blockingMovement && !IsCameraLocked; }
    static bool RaycastCheckForUi(Vector2 position);

    void HandleInput();
    void Move();
    void ApproachZoomLevel();

private:
    void OnCreated() override;
    void HandleOneFinger(const engine::Touch& touch);
    void HandleTwoFingers(float distance);

    bool m_useGaussianBlur = false;
    bool m_handlingInput = false;
    bool m_blockingMovement = false;
    float m_perspectiveInitialZ = 0;
    float m_orthogonalInitialZ = 0;
    std::optional<float> m_twoFingerDistance; // while two fingers are down
    Vector2 m_pinnedWorldSpace{0};
    Vector2 m_lastDeltaPos{0};
    Vector2 m_lastVelocity{0};
    float m_dampingTime = 0;
};

} // namespace Qelm::CameraSystem
