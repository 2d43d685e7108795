#pragma once

#include "engine/math/vector.h"

#include <span>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as it stands this frame. Positions are screen pixels from the lower-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    Vector2 deltaPosition{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// `Back` is a phone's back key and a keyboard's Escape.
enum class Key { Back, Space, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };

// The device's motion sensors. A host that has them writes here; a desktop leaves them at rest.
struct MotionSensors {
    Vector3 acceleration{0}; // in g
    bool hasGyroscope = false;
    bool gyroscopeEnabled = false;
    Quaternion attitude{1, 0, 0, 0};
    Vector3 rotationRate{0}; // radians a second, without bias
};

// What the player is doing this frame. The mouse with its left button down is a finger like any
// other, so the game has one way of being pointed at.
class Input {
public:
    static constexpr int kMaxTouches = 2;

    // In the order in which they landed. A lifted finger stays for one last frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch& GetTouch(int index);

    // Where the mouse is, or where the first finger last was.
    static Vector2 MousePosition();
    // The first finger, which is also the left mouse button.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    // Notches turned this frame, positive away from the player.
    static float WheelNotches();
    // The wheel as a zoom axis: a tenth for each notch, and nothing once the UI has used the turn.
    static float WheelAxis();
    static void ConsumeWheel();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    // One step of editing: some typed UTF-8 or, when that is empty, a key (repeats included).
    struct Keystroke {
        std::string text;
        Key key = Key::Back;
    };
    static std::span<const Keystroke> Keystrokes();
    // Hides this frame's press and release of a key from those who ask later.
    static void ConsumeKey(Key key);

    // Set while a text field has the focus, so that the host can bring up its input method.
    static bool WantsTextInput();
    static void SetWantsTextInput(bool wanted);

    static MotionSensors& Motion();
};

// The side of the input that a window or a script feeds. Events wait in a queue until the next
// `BeginFrame`; a press and its release never fall into the same frame, however close they came.
class InputFeed {
public:
    static void MouseMoved(Vector2 position);
    static void MouseDown(Vector2 position);
    static void MouseUp(Vector2 position);
    static void Wheel(float notches);

    // `deviceId` is any number that tells the fingers apart. Fingers beyond the second are ignored.
    static void FingerDown(long long deviceId, Vector2 position);
    static void FingerMoved(long long deviceId, Vector2 position);
    static void FingerUp(long long deviceId, Vector2 position);

    // A further `KeyDown` of a held key is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TextTyped(std::string utf8);

    // Cancels the touches and releases the keys, as when the window loses the focus.
    static void CancelAll();

    // Turns the queued events into this frame's state. Called once, before the frame's updates.
    static void BeginFrame();
};

} // namespace engine
