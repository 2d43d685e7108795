/*
 * Runs a creature's wandering as one routine that alternates between an idle wait and a straight
 * walk. The owner calls Init first, then StartWandering; each walk asks the destination source
 * anew.
 */
#include "camp/world/qz_wanderer.h"

#include <limits>

REGISTER_COMPONENT(QzWanderer);

namespace {

constexpr float kStill = 0.00001f;

} // namespace

void QzWanderer::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("speedFactor", speedFactor);
}

void QzWanderer::Init(float speed_, float speedFactor_, RangeF idleTimeRange_, DestinationSource getDestination_) {
    speed = speed_;
    speedFactor = speedFactor_;
    idleTimeRange = idleTimeRange_;
    getDestination = std::move(getDestination_);
}

void QzWanderer::StartWandering() {
    // Enabled before the routine starts, since Loop ends once it finds the component disabled.
    SetEnabled(true);
    // Keeps a second start from leaving two loops moving the same object.
    m_loop.Stop();
    m_loop = StartRoutine(Loop());
}

void QzWanderer::StopWandering() {
    SetEnabled(false);
    m_loop.Stop();
}

Routine QzWanderer::Loop() {
    while (IsEnabled()) {
        co_await Idle();
        co_await Walk();
    }
}

Routine QzWanderer::Idle() {
    co_await WaitSeconds(idleTimeRange.Random());
}

Routine QzWanderer::Walk() {
    const Shared<QzDestination> destination = getDestination ? getDestination() : nullptr;
    // Without a destination this walk is skipped and Loop idles again.
    if (!destination)
        co_return;
    const Vector3 target = destination->position;
    const Vector3 offset = target - Object()->Position();
    const float length = engine::Length(offset);
    // When already at the target there is no direction, and dividing by the length would fail.
    const Vector3 direction = length > kStill ? offset / length : Vector3(0);

    float distance = std::numeric_limits<float>::max();
    float step = 0;
    // The distance is measured before the move, so the loop ends with the step that reaches or
    // passes the target.
    while (distance > step) {
        step = speed * speedFactor * Time::Delta();
        distance = engine::Length(target - Object()->Position());
        Object()->Translate(direction * step);
        co_await WaitFrame();
    }
    Object()->SetPosition(target);
}
