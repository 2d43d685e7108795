/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the input system and shows
 * the rendered frames. Each pump first matches SDL's text input to what the game wants, then
 * empties the event queue, sorting events by kind, and last compares the window's real size with
 * the screen's. Pointer positions are turned from SDL's, which count down from the top, into
 * screen pixels counted up from the bottom. That conversion relies on the size in points stored at
 * the latest size update.
 */
#include "engine/system/window.h"

#include "engine/input/input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/system/application.h"
#include "engine/system/window_size.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 320;

// Several SDL codes may stand for one key, as both Enter keys do. A code that is missing here
// reaches the game as no key at all, though it may still type text.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_TAB, Key::Tab},
};

// SDL keeps only its latest error, so call this straight after the call that failed.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// SDL's video subsystem, for as long as this lives.
struct Video {
    explicit Video(bool offscreen) {
        // The hints come before the subsystem starts, since SDL reads the video driver's while
        // starting. With this one SDL leaves the interrupt and terminate signals alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a finger would arrive a second time as a mouse, and one touch would be fed to
        // the game twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL answers a missing display with a window that nobody can see.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window)
        Fail("The window cannot be opened with OpenGL ES 3");
    // An offscreen window keeps whatever size was asked for, even one below the minimum.
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("The graphics driver offers no OpenGL ES 3");
    // Swapping then waits for the display's refresh where the driver allows it. A refusal is
    // ignored, and the window works without the wait.
    SDL_GL_SetSwapInterval(1);
    return context;
}

} // namespace

// The order of the members matters: each is built from or needs those above it, and they are
// destroyed in reverse. The renderer thus goes while its context still exists, then the context,
// the window and SDL's video. If a later step throws, the members already built are cleaned up the
// same way.
struct Window::Surface {
    explicit Surface(const WindowOptions& options)
        : video(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    GlRenderer renderer;
};

// `s_current` is set last, so a constructor that throws while opening the surface leaves it as it
// was.
Window::Window(const WindowOptions& options) : m_surface(std::make_unique<Surface>(options)) {
    UpdateScreenSize();
    s_current = this;
}

Window::~Window() {
    s_current = nullptr;
}

void Window::PumpEvents() {
    // SDL is told only when the wish and its state differ, not anew in each frame.
    if (Input::WantsTextInput() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::WantsTextInput() ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event); break;
        case SDL_TEXTINPUT: InputFeed::TextTyped(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: OnMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event); break;
        }
    }
    // Asked every frame, since SDL's events can miss a change: see `ActualWindowSize`.
    if (ActualWindowSize(m_surface->window.get()).pixels != glm::ivec2(Screen::Size()))
        UpdateScreenSize();
}

void Window::WaitForEvents(double seconds) {
    // With a null event SDL leaves what arrived in the queue, for `PumpEvents` to take. The time
    // is cut to whole milliseconds: 0.25 s waits up to 250, and anything under 0.001 s does not
    // wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void Window::Present() {
    m_surface->renderer.RenderFrame();
    SDL_GL_SwapWindow(m_surface->window.get());
}

bool Window::Screenshot(const std::filesystem::path& png) {
    return m_surface->renderer.Screenshot(png);
}

Bitmap Window::Capture() {
    return m_surface->renderer.Capture();
}

GlRenderer& Window::Renderer() {
    return m_surface->renderer;
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: FocusChanged.Raise(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Input in progress is cancelled before the listeners hear that the focus is gone.
        InputFeed::CancelAll();
        FocusChanged.Raise(false);
        break;
    }
    // The state is read from the window's flags after any window event, not from particular ones,
    // and the exchange makes sure that listeners hear only of a change.
    const bool minimised = SDL_GetWindowFlags(m_surface->window.get()) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(m_minimised, minimised) != minimised)
        MinimisedChanged.Raise(minimised);
}

void Window::OnKey(const SDL_Event& event) {
    const SDL_Keysym pressed = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // This runs before repeats are filtered out, so a held key feeds `KeyDown` again with each
    // repeat, while the shortcuts below act on the first press alone.
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym)
            down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
    }
    if (!down || event.key.repeat)
        return;

    if (pressed.sym == SDLK_F11) {
        // The desktop full-screen flag includes this bit, so the test also recognises the mode set
        // on the next line.
        const bool fullScreen = SDL_GetWindowFlags(m_surface->window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(m_surface->window.get(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && Input::WantsTextInput()) {
        // The text is SDL's allocation and must go back through `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted && *pasted)
            InputFeed::TextTyped(pasted.get());
    }
}

void Window::OnMouse(const SDL_Event& event) {
    // The event is a union: the wheel and motion cases must return before `event.button` is read,
    // which is valid only for the button events left.
    if (event.type == SDL_MOUSEWHEEL)
        return InputFeed::Wheel(event.wheel.preciseY);
    if (event.type == SDL_MOUSEMOTION)
        return InputFeed::MouseMoved(ToScreen(event.motion.x, event.motion.y));
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Vector2 position = ToScreen(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::MouseDown(position) : InputFeed::MouseUp(position);
}

void Window::OnFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touch pad, which also moves the mouse
    const auto feed = event.type == SDL_FINGERDOWN ? InputFeed::FingerDown
                      : event.type == SDL_FINGERUP ? InputFeed::FingerUp
                                                   : InputFeed::FingerMoved;
    // SDL gives fingers as fractions of the window, so the size in points is not needed. On a
    // screen of 800 by 600, a touch at (0.25, 0.1) becomes (200, 540).
    feed(event.tfinger.fingerId, Vector2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size());
}

void Window::UpdateScreenSize() {
    const WindowSize size = ActualWindowSize(m_surface->window.get());
    // `ToScreen` divides by this, so it has to change together with the screen's size in pixels.
    m_points = size.points;
    Screen::SetSize(size.pixels.x, size.pixels.y);

    // SDL cuts the rate to a whole number, which would make the common 59.94 Hz look like a slow display.
    SDL_DisplayMode mode{};
    // If the display's mode cannot be read, or its rate is given as 0 for unknown, the rate set
    // earlier stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_surface->window.get()), &mode) == 0 &&
        mode.refresh_rate > 0)
        Screen::SetRefreshRate(mode.refresh_rate == 59 ? 59.94f : static_cast<float>(mode.refresh_rate));
}

// Flips the height in points and then scales to pixels. In a window of 800 by 600 points with 1600
// by 1200 pixels, (100, 50) becomes (100, 550) and then (200, 1100).
Vector2 Window::ToScreen(int x, int y) const {
    return Vector2(x, m_points.y - y) * Screen::Size() / Vector2(m_points);
}

} // namespace engine
