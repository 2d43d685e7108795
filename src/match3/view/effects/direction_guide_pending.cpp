/*
 * Gives DirectionGuide bodies that only call engine::Pending with one shared text; those with a
 * result then return an empty value, so DrawAlong would report 0 seconds.
 */
#include "match3/view/effects/direction_guide.h"

#include "engine/core/pending.h"

namespace match3 {

void DirectionGuide::DrawDirection() {
    engine::Pending("match3: views");
}

void DirectionGuide::CheatShowDirection() {
    engine::Pending("match3: views");
}

void DirectionGuide::OnStarted() {
    engine::Pending("match3: views");
}

void DirectionGuide::Update() {
    engine::Pending("match3: views");
}

float DirectionGuide::DrawAlong(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

// Has no co_await, so it is an ordinary function whose body runs at the call.
Routine DirectionGuide::ShowArrow(Vector2, Vector2, float) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> DirectionGuide::CreateArrow(Vector2, Vector2) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
