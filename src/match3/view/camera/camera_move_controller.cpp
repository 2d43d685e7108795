/*
 * Plans one leg in Init and plays it back by elapsed time. Init turns the points into nodes that
 * know their distance from the leg's start; UpdatePos steps the state and, while Moving, turns
 * time into distance and distance into a place between two nodes. Init must come before Start, and
 * Start before UpdatePos.
 */
#include "match3/view/camera/camera_move_controller.h"

#include "match3/model/grid/camera_track_path.h"

namespace match3 {

void CameraMoveController::Init(const std::vector<CameraPoint>& points, float boardScale) {
    m_nodes.clear();
    m_curNode = 0;
    m_length = m_passTime = 0;
    for (const CameraPoint& point : points) {
        const Vector3 pos(point->pos * boardScale, 0);
        if (!m_nodes.empty()) {
            m_nodes.back().direction = engine::Normalized(pos - m_nodes.back().pos);
            m_length += engine::Distance(pos, m_nodes.back().pos);
        }
        m_nodes.push_back({point, pos, Vector3(0), m_length});
    }
    m_curPos = m_nodes.empty() ? Vector3(0) : m_nodes.front().pos;

    const float easedLength = std::min(m_length, justEaseMaxLength);
    // Each ramp covers half of easedLength from or to rest, which takes sqrt(easedLength / a). A
    // leg of 3 units takes 2 * sqrt(3 / 12) = 1 second.
    m_easeTime = 2 * std::sqrt(easedLength / a);
    m_totalTime = m_easeTime + (m_length - easedLength) / maxSpeed;
    state = m_nodes.size() < 2 ? State::Over : State::NotStarted;
}

void CameraMoveController::Start() {
    state = m_immediatelyOver ? State::Over : State::HeadWaiting;
    RefreshCurCameraId();
}

Vector3 CameraMoveController::UpdatePos(float deltaTime) {
    if (state == State::HeadWaiting) {
        // Time left over from the wait is dropped: the frame that ends it does not move yet.
        headWaitTime -= deltaTime;
        if (headWaitTime <= 0)
            state = State::Moving;
    } else if (state == State::Moving) {
        UpdateMoving(deltaTime);
    } else if (state == State::TailWaing) {
        state = State::Over;
    }
    return m_curPos;
}

void CameraMoveController::UpdateMoving(float deltaTime) {
    m_passTime += deltaTime;
    // Past m_totalTime the squared timeLeft would grow again and pull the camera back, hence the
    // limit.
    const float distance = DistanceAt(std::min(m_passTime, m_totalTime));
    RefreshCurNode(distance);
    if (m_passTime >= m_totalTime) {
        m_curPos = m_nodes.back().pos;
        state = State::TailWaing;
        return;
    }
    const Node& node = m_nodes[m_curNode];
    m_curPos = node.pos + node.direction * (distance - node.beginLength);
}

float CameraMoveController::DistanceAt(float time) const {
    const float rampTime = m_easeTime / 2;
    const float timeLeft = m_totalTime - time;
    if (time < rampTime)
        return a / 2 * time * time;
    if (timeLeft <= rampTime)
        return m_length - a / 2 * timeLeft * timeLeft;
    return justEaseMaxLength / 2 + (time - rampTime) * maxSpeed;
}

void CameraMoveController::RefreshCurNode(float curLength) {
    // A loop, because one slow frame can pass several nodes; the <= also steps over nodes at the
    // same place.
    while (m_curNode + 1 < m_nodes.size() && m_nodes[m_curNode + 1].beginLength <= curLength) {
        ++m_curNode;
        RefreshCurCameraId();
    }
}

void CameraMoveController::RefreshCurCameraId() const {
    if (m_curNode + 1 < m_nodes.size() && m_nodes[m_curNode].pointConfig->predefinedId > 0)
        m_track->CurCameraTarget = m_nodes[m_curNode + 1].pointConfig->predefinedId;
}

void CameraMoveController::OverNotification() const {
    if (overCallBack)
        overCallBack();
}

} // namespace match3
