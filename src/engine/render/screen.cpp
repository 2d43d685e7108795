/*
 * Keeps the surface's size and margins, and raises `Changed` once the new values are stored.
 */
#include "engine/render/screen.h"

namespace engine {

// Margins of 100 left and 80 top on 1920 by 1080 give (100, 0) to (1920, 1000).
Rect Screen::SafeArea() {
    return Rect::FromMinMax(s_lowMargins, Size() - s_highMargins);
}

void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0 && (width != s_width || height != s_height)) {
        s_width = width;
        s_height = height;
        Changed.Raise();
    }
}

void Screen::SetUnsafeMargins(float left, float bottom, float right, float top) {
    s_lowMargins = {left, bottom};
    s_highMargins = {right, top};
    Changed.Raise();
}

} // namespace engine
