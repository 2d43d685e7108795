/*
 * Measures how far the object's local position moved since its last record.
 */
#include "fx/components/component_shake_watcher.h"

REGISTER_COMPONENT(Component_ShakeWatcher);

void Component_ShakeWatcher::Update() {
    ShakeAmountThisFrame = Vector2(Object()->LocalPosition()) - m_lastFramePosition;
    RecordPosition();
}
