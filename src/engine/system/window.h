#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class GlRenderer;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    // Needs no display and shows nothing: for screenshots.
    bool offscreen = false;
};

// The game's window and its OpenGL ES context. The engine ticks the same without one.
class Window {
public:
    // Throws std::runtime_error, worded for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Null in a run without one.
    static Window* Current() { return s_current; }

    // Hands what happened since the last call to `InputFeed`, `Screen`, `Application::Quit` and the events below.
    void PumpEvents();
    // Sleeps until something happens to the window, or for at most `seconds`, and handles nothing.
    void WaitForEvents(double seconds);
    // Draws what the cameras see and shows it.
    void Present();
    bool Screenshot(const std::filesystem::path& png);
    Bitmap Capture();
    GlRenderer& Renderer();

    Event<bool> MinimisedChanged;
    Event<bool> FocusChanged;

private:
    struct Surface;

    void OnWindowEvent(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnMouse(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void UpdateScreenSize();
    // From the window's points, counted from the top, to the screen's pixels, counted from the bottom.
    Vector2 ToScreen(int x, int y) const;

    static inline Window* s_current = nullptr;

    std::unique_ptr<Surface> m_surface;
    bool m_minimised = false;
    glm::ivec2 m_points{1};
};

} // namespace engine
