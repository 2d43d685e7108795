/*
 * Keeps an object's placement relative to its parent and leaves the world matrix to be worked out
 * later. The setters store a local value and call MarkMatrixStale, which flags the object and
 * those below it and tells the listeners; UpdateMatrix then rebuilds the matrix and clears the
 * flag. The world setters bring their value into the parent's space and go through the local ones.
 */
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_localPosition, position) != position) {
        NoteChange();
        MarkMatrixStale();
    }
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    // InverseTransformPoint undoes this rotation with the conjugate, which equals the inverse only
    // at unit length.
    m_localRotation = glm::normalize(rotation);
    NoteChange();
    MarkMatrixStale(m_localRotation.x == 0 && m_localRotation.y == 0);
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_localScale, scale) != scale) {
        NoteChange();
        MarkMatrixStale();
    }
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

// Step by step, as the matrix has no inverse once any scale is zero.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    Vector3 local = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_localScale[axis] != 0 ? local[axis] / m_localScale[axis] : 0;
    return local;
}

// A stale object has only stale descendants, so the walk can stop there.
void SceneObject::MarkMatrixStale(bool turnedAboutZ) {
    if (std::exchange(m_matrixStale, true)) {
        // The watcher last heard of a mere turn, so a real move must still reach it although the
        // object is already stale.
        if (m_watcherHeardOnlyTurns && !turnedAboutZ && m_placementWatcher) {
            m_watcherHeardOnlyTurns = false;
            s_placementListener(*m_placementWatcher, false);
        }
        return;
    }
    if (m_cullingSprites != 0)
        s_cullingListener(*this);
    if (m_placementWatcher) {
        m_watcherHeardOnlyTurns = turnedAboutZ;
        if (!turnedAboutZ || !m_watcherSkipsTurns)
            s_placementListener(*m_placementWatcher, turnedAboutZ);
    }
    for (SceneObject* child : m_children)
        child->MarkMatrixStale();
}

const Matrix4& SceneObject::UpdateMatrix() const {
    Matrix4 local = glm::mat4_cast(m_localRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= m_localScale[axis];
    local[3] = Vector4(m_localPosition, 1);
    // The parent's matrix comes first: were this flag cleared under a stale parent, later walks
    // would stop at the parent and never reach this object.
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_matrixStale = false;
    ++m_placementVersion;
    return m_worldMatrix;
}

} // namespace engine
