#pragma once

#include <cstdint>

namespace engine {

// The frame's clocks, in seconds since the start. They move only when the frame loop says so, which lets a run repeat
// exactly. Game time follows the time scale and never jumps; real time does neither.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    // A longer frame slows the game instead of making it leap.
    static constexpr float kMaxDelta = 1.0f / 3;

    static float Now() { return static_cast<float>(s_now); }
    static double PreciseNow() { return s_now; }
    // The length of this frame, or of the step during a fixed update.
    static float Delta() { return s_inFixedStep ? kFixedDelta : s_delta; }
    static float SinceSceneLoad() { return static_cast<float>(s_now - s_sceneLoadedAt); }
    // Adds this frame's time to `timer`, and says whether a whole second has gathered there, which it then takes away:
    // for what changes once a second.
    static bool SecondPassed(float& timer) {
        timer += Delta();
        if (timer < 1)
            return false;
        timer -= 1;
        return true;
    }

    static float RealNow() { return static_cast<float>(s_realNow); }
    static double PreciseRealNow() { return s_realNow; }
    static float RealDelta() { return s_realDelta; }

    static int64_t Frame() { return s_frame; }
    static float Scale() { return s_scale; }
    static void SetScale(float scale) { s_scale = scale > 0 ? scale : 0; }

private:
    friend class World;

    static inline double s_now = 0;
    static inline double s_realNow = 0;
    static inline double s_sceneLoadedAt = 0;
    static inline float s_delta = 0;
    static inline float s_realDelta = 0;
    static inline float s_scale = 1;
    static inline int64_t s_frame = 0;
    static inline bool s_inFixedStep = false;
};

} // namespace engine
