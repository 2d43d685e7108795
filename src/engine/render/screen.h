#pragma once

#include "engine/core/event.h"
#include "engine/math/rect.h"

namespace engine {

// The surface that the game is drawn on, in pixels from its lower left. It has a size even when there is no window.
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vector2 Size() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
    static float Aspect() { return Size().x / Size().y; }
    // Taller than it is wide, as a phone held upright.
    static bool IsUpright() { return s_height > s_width; }
    static float Dpi() { return s_dpi; }
    static float RefreshRate() { return s_refreshRate; } // of the display, in hertz
    // The part that no notch or rounded corner hides.
    static Rect SafeArea();

    // For the owner of the window.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_dpi = dpi; }
    static void SetRefreshRate(float hertz) { s_refreshRate = hertz; }
    static void SetUnsafeMargins(float left, float bottom, float right, float top);

    // The size or the safe area has changed.
    static inline Event<> Changed;

private:
    static inline int s_width = 1920;
    static inline int s_height = 1080;
    static inline float s_dpi = 96;
    static inline float s_refreshRate = 60;
    static inline Vector2 s_lowMargins{0, 0};
    static inline Vector2 s_highMargins{0, 0};
};

} // namespace engine
