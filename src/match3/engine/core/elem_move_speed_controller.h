#pragma once

namespace match3 {

// How fast pieces fall, in cells and seconds: the configured speeds, raised while a round runs long.
class ElemMoveSpeedController {
public:
    ElemMoveSpeedController() { Reset(); }

    float InitialVelocity = 0;
    float MaxVelocity = 0;
    float Acceleration = 0;

    void UpdateSpeed(float scale);
    void Reset() { UpdateSpeed(1); }
};

} // namespace match3
