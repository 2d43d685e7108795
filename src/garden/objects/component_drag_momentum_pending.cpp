/*
 * None of these methods moves an object or keeps a velocity: each reports itself to
 * engine::Pending with the label "garden: board objects", and the flag and the component's enabled
 * state stay as they were.
 */
#include "garden/objects/component_drag_momentum.h"

#include "engine/core/pending.h"

void Component_DragMomentum::OnDrag(Vector2) {
    engine::Pending("garden: board objects");
}

void Component_DragMomentum::DragReleased() {
    engine::Pending("garden: board objects");
}

void Component_DragMomentum::Displace(Vector2) {
    engine::Pending("garden: board objects");
}

void Component_DragMomentum::SetMomentumActive(bool) {
    engine::Pending("garden: board objects");
}

void Component_DragMomentum::OnStarted() {
    engine::Pending("garden: board objects");
}

void Component_DragMomentum::Update() {
    engine::Pending("garden: board objects");
}
