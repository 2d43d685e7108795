#pragma once

#include <deque>
#include <optional>

#include "match3/view/camera/camera_move_controller.h"
#include "match3/view/camera/grid_viewport.h"

namespace engine {
class Camera;
}

namespace match3 {

// Moves the view over a board that may be larger than the screen. Moves are queued, never merged.
class GridCamera : public Component {
public:
    // Carries the camera holder's world position.
    using MoveEvent = Event<Vector3>;

    // Empty outside a level.
    static Ref<GridCamera> Current() { return s_current; }

    void Describe(Fields& fields) override;

    Ref<SceneObject> cameraHolder;
    GridViewport Viewport;
    bool IsMoving = false;
    bool IsLevelBeginSequenceOver = false;

    MoveEvent MoveStartEvent;
    MoveEvent MovingEvent;
    MoveEvent MoveCompleteEvent; // Once the queue is empty.
    MoveEvent MoveCompleteEventLevelBegin;

    void Init(const Shared<GridModel>& grid, float boardScale);

    void LookAt(int cameraTarget, bool immediately);
    // Jumps to the first point of the board's begin sequence.
    void LookAtGridInitPoint(const Shared<GridModel>& grid);
    // A tour, which pauses at the points that are key stops.
    void LookAtSequence(const std::vector<CameraPoint>& positions);
    // The opening tour. A negative id marks a key stop.
    void LookAtSequenceExceptFirst(const std::vector<int>& targetIds);
    // Where it will stand once the queue is done.
    CameraPoint GetCameraEndPoint() const;
    bool IsCurrentOrTargetPosScaled(Vector2 pos) const { return pos == m_curOrTargetCameraPos; }
    bool InCurrentOrTargetPosNotScaled(Vector2 pos) const { return IsCurrentOrTargetPosScaled(pos * m_scale); }

    // Follows an object of the board instead.
    void SetTracedTran(const Ref<SceneObject>& target);
    void ClearTracedTrans();

    // Jumps to another point with every call and gives its id; 0 once all have been shown.
    int UpdateForScreenShot();

private:
    void OnCreated() override;
    void OnCameraFitted(const Ref<engine::Camera>& camera);
    void Update() override;

    // Of either sign.
    CameraPoint PointOf(int id) const;
    void AddLeg(const std::vector<CameraPoint>& points, bool immediately);
    void StartFirstLeg();
    void StartSequenceIfNotStarted();
    void CallMoveStartEvent();
    void CallMoveCompleteEvent();
    void Trace();
    void UpdateCameraPosAndViewport(Vector2 position);
    Vector2 WindowOffset(Vector2 center) const;

    inline static Ref<GridCamera> s_current;

    Shared<GridModel> m_grid;
    float m_scale = 1;
    std::deque<CameraMoveController> m_moveCtls; // The first is running.
    Vector2 m_curOrTargetCameraPos{0};
    Ref<SceneObject> m_tracedTrans;
    GridRange m_cameraCenterLimitRange; // Where a traced object may centre the camera.
    std::optional<std::vector<int>> m_cameraIds;
};

} // namespace match3
