#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class BoxCollider;
class Camera;
class PolygonCollider;
} // namespace engine

class Component_ShakeWatcher;
class DrawnObject;
class SaveData_Camera;

enum class CameraStateID {
    Idle,
    PreDragBuffer,
    Drag,
    DragResidual,
    GlideToFollowTarget,
    Follow,
    JumpToObject,
    JumpToPosition,
    GlideToPosition,
};

// The garden's camera: the player's pan and zoom within the level's limits, and the moves that others ask for.
class CameraManager : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr float k_zoomNarrowest_InLevel = 1;
    static constexpr float k_zoomWidest_InPuzzleEvent = 4.72f;
    static constexpr float k_SwoopDistanceRatioToCoverPer60thSecond = 0.075f;
    static constexpr float k_residualDragTime_InLevel = 0.5f;

    void Describe(Fields& fields) override;

    // Each is empty without a garden scene.
    static Ref<CameraManager> Instance() { return s_instance; }
    static Ref<engine::Camera> Camera();
    static Ref<Component_ShakeWatcher> ShakeHandler();

    // Limits. A home keeps the whole view within its box; elsewhere the centre springs back into `bounds`.
    Bounds bounds;
    bool isHomeArea = false;
    bool isInFriendArea = false;
    float zoomMin = 3.02f;
    float zoomMax = 11.3f;
    bool isLocked = false; // the player's scroll lock
    bool LockedToHorizontal = false;
    Ref<engine::PolygonCollider> poly; // an outline whose middle guides the height
    float residualDragTime = 2;        // seconds of glide after a pan
    float StartingZoom = 1;

    // The UI objects under each new touch, the topmost first.
    Event<const std::vector<Ref<SceneObject>>&> InputCheckAction;
    // In every frame in which a press rests on the world.
    Event<> Action_ClickOrMoveInWorld;

    // The frame's steps, after the input's
    void LateUpdate_Custom();
    void LateUpdate_Raycast();
    void LateUpdate_Idle();
    // The camera has no debugging text to show here.
    void ShowAnyDebugText() {}
    void CheckForZoom();
    void StayInBounds();

    CameraStateID CurrentState() const { return m_state; }
    bool CameraBeingDragged() const { return m_state == CameraStateID::Drag; }
    bool CameraInPreDragBuffer() const { return m_state == CameraStateID::PreDragBuffer; }
    bool IsUserInputState() const;

    // The view. Without a garden scene these give zero, and a scale of 1.
    static Vector3 Position();
    static Vector2 Position2D() { return Position(); }
    static float X() { return Position().x; }
    static float Y() { return Position().y; }
    static float Z() { return Position().z; }
    static float Zoom();
    static void SetZoom(float orthographicSize);
    // Keeps a marker the same size on the screen.
    static float ZoomCounteractionScale();
    static Vector3 ScreenSizeInWorldCoords();
    static Vector3 ScreenCenterWorldCoords();
    static float ScreenWidthHeightFactorInWorldCoords();
    static float ScreenLengthToWorldLength(float pixels);
    const Bounds& HomePlayableBounds() const { return m_homeBounds; }
    float HorizontalLockYPos() const;

    // Moves. A jump happens in the next step; a glide ends as near to its point as the limits allow.
    void PlaceAt(Vector2 position);
    void CenterAt(float worldX, float worldY, Callback onTransitionComplete = {});
    void CenterOn(const Ref<DrawnObject>& target);
    void SetFollowTarget(const Ref<DrawnObject>& target, bool useGlide);
    void ClearFollowTarget();
    void SwoopTo(float worldX, float worldY);
    void SwoopTo(float worldX, float worldY, Callback onTransitionComplete,
                 float swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond);
    // The deltas move the screen's edges, and the target is shown in the middle of what they leave.
    void SwoopTo(float worldX, float worldY, int screenLeftXDeltaPx, int screenRightXDeltaPx, int screenBottomYDeltaPx,
                 int screenTopYDeltaPx);
    void SetCameraCenterOffset(int screenLeftXDeltaPx, int screenRightXDeltaPx, int screenBottomYDeltaPx,
                               int screenTopYDeltaPx);
    void TweenTo(Vector3 position, float orthographicSize, float duration);
    void ReleaseForTutor() { m_state = CameraStateID::Idle; }

    Shared<SaveData_Camera> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Camera>& data);

private:
    void OnCreated() override;
    // A window reshaped across the two layouts zooms as the level would have opened in the new one.
    void OnScreenChanged();

    // The player's moves
    bool CheckForDrag();
    void StepPreDrag();
    void StepDrag();
    void StepDragResidual();
    void CheckForEdgeScrolling();
    void DisplaceCamera(Vector2 moveBy);
    float CalculateOrthoSize() const;

    // Scripted moves
    void StepFollow();
    void StepGlideToPosition();
    bool GlideTowards(Vector2 point, float sharePer60th);
    void FinishTransition();

    // Limits
    std::optional<Rect> OutlineLimit() const;
    Vector2 ClampedToOutline(Vector2 position, const Rect& outline) const;
    Vector2 NearestReachable(Vector2 position) const;
    void StayInBounds_ByOutline(const Rect& outline);
    void StayInBounds_Sub();
    float OutlineMiddleAt(float x) const;

    static inline Ref<CameraManager> s_instance;

    Ref<engine::Camera> m_camera;
    Ref<Component_ShakeWatcher> m_shakeHandler;
    Ref<engine::BoxCollider> m_homeAreaCollider;
    Bounds m_homeBounds;
    bool m_zoomIsFor4x3 = false; // the layout that the zoom was chosen in

    CameraStateID m_state = CameraStateID::Idle;
    Ref<DrawnObject> m_target;
    Vector2 m_focusPoint{0};
    Vector2 m_centerOffset{0};
    float m_swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond;
    Callback m_onCameraTransitionComplete;

    Vector2 m_initialDragTapLocation_Screen{0};
    std::deque<Vector2> m_dragDisplacementHistory;
    Vector2 m_residualVelocityAtMouseUp{0}; // world units a frame
    Timer m_residualDragTime;
};
