#pragma once

#include "camp/world/qz_isometric.h"
#include "core/containers/range.h"
#include "engine/prelude.h"

#include <functional>

// Moves a picture of a creature about a friend's camp: it idles a while, asks where to go, glides there in a straight
// line at a steady speed, and idles again, as long as it is enabled. It knows nothing of tiles or obstacles.
class QzWanderer : public Component {
public:
    using DestinationSource = std::function<Shared<QzDestination>()>;

    void Describe(Fields& fields) override;

    void Init(float speed, float speedFactor, RangeF idleTimeRange, DestinationSource getDestination);
    void StartWandering();
    // Stays where it is.
    void StopWandering();

    float speed = 0;       // world units per second
    float speedFactor = 1; // times `speed`
    RangeF idleTimeRange;  // seconds, drawn anew before each walk
    DestinationSource getDestination;

private:
    void OnCreated() override { StopWandering(); }
    Routine Loop();
    Routine Idle();
    // Overshoots by at most one step, for one frame, before it is set on the point.
    Routine Walk();

    RoutineHandle m_loop;
};
