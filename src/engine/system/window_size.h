#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct WindowSize {
    glm::ivec2 points; // what mouse positions are counted in
    glm::ivec2 pixels; // what is drawn
};

// The size that the window really has now. SDL's own figure is not always it: with no window manager to honour a
// switch to full screen, SDL takes the switch as done and reports the screen's size while the window keeps its own.
WindowSize ActualWindowSize(SDL_Window* window);

} // namespace engine
