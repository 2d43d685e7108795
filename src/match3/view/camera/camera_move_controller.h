#pragma once

#include "engine/prelude.h"
#include "match3/model/config/grid_camera_point_config.h"

namespace match3 {

class CameraTrackPath;

using CameraPoint = Shared<GridCameraPointConfig>;

// One leg of the board camera's travel: it speeds up, holds its top speed if there is room, and slows down, without
// stopping at the points between. Lengths are world units.
class CameraMoveController {
public:
    enum class State { NotStarted, HeadWaiting, Moving, TailWaing, Over };

    static constexpr float a = 12; // The acceleration.
    static constexpr float maxSpeed = 10;
    // A leg no longer than this never holds the top speed.
    static constexpr float justEaseMaxLength = maxSpeed * maxSpeed / a;

    // `track` learns which point the camera is heading to. With `immediatelyOver` the leg is a jump.
    CameraMoveController(bool immediatelyOver, CameraTrackPath& track)
        : m_immediatelyOver(immediatelyOver), m_track(&track) {}

    State state = State::NotStarted;
    float headWaitTime = 0;
    std::function<void()> overCallBack;

    void Init(const std::vector<CameraPoint>& points, float boardScale);
    void Start();
    Vector3 UpdatePos(float deltaTime);
    void ImmediatelyOver() { state = State::Over; }
    void OverNotification() const;

    bool IsOver() const { return state == State::Over; }
    float TotalTime() const { return m_totalTime; }
    const CameraPoint& GetEndPoint() const { return m_nodes.at(m_nodes.size() - 1).pointConfig; }
    void RefreshCurCameraId() const;

private:
    struct Node {
        CameraPoint pointConfig;
        Vector3 pos;
        Vector3 direction; // To the next node.
        float beginLength; // Along the leg.
    };

    void UpdateMoving(float deltaTime);
    float DistanceAt(float time) const;
    void RefreshCurNode(float curLength);

    bool m_immediatelyOver;
    CameraTrackPath* m_track; // Of the board that the camera keeps alive.
    std::vector<Node> m_nodes;
    size_t m_curNode = 0;
    Vector3 m_curPos{0};
    float m_length = 0;
    float m_easeTime = 0; // Speeding up and slowing down together.
    float m_totalTime = 0;
    float m_passTime = 0;
};

} // namespace match3
