// Apart from the window, since the X headers define words such as `None` and `Status` as macros.
#include "engine/system/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

WindowSize ActualWindowSize(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        // X counts in pixels, and so does SDL on X.
        if (XGetGeometry(system.info.x11.display, system.info.x11.window, &root, &x, &y, &width, &height, &border,
                         &depth)) {
            const glm::ivec2 size(width, height);
            return {size, size};
        }
    }
    WindowSize size;
    SDL_GetWindowSize(window, &size.points.x, &size.points.y);
    SDL_GL_GetDrawableSize(window, &size.pixels.x, &size.pixels.y);
    return size;
}

} // namespace engine
