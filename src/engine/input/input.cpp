/*
 * Turns queued input events into the state that the game reads during a frame. `InputFeed` appends
 * events to a queue, and `BeginFrame` ages last frame's touches, clears the one-frame values and
 * applies events from the front. An event that would hide a state the game has not yet seen is
 * refused; it stays at the front with everything behind it, so order is kept across frames.
 * `Input` reads and adjusts the same single `InputState`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Marks the mouse among the device numbers; a finger fed with this number would be taken for the
// mouse.
constexpr long long kMouseDevice = std::numeric_limits<long long>::min();
constexpr float kWheelAxisPerNotch = 0.1f;

using KeySet = std::bitset<static_cast<size_t>(Key::Tab) + 1>;

struct QueuedEvent {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text, Cancel };

    Kind kind = Kind::Move;
    long long device = 0;
    Vector2 position{0};
    float notches = 0;
    Key key = Key::Back;
    std::string text{};
};
using Kind = QueuedEvent::Kind;

struct InputState {
    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    // Runs parallel to `touches`: the same index is the same finger, so both are added to and
    // erased from together.
    std::vector<long long> devices; // of each touch
    Vector2 mouse{0};
    float wheel = 0;
    // `held` lasts from frame to frame, while the other two are cleared at each `BeginFrame`.
    KeySet held, pressed, released;
    std::vector<Input::Keystroke> keystrokes;
    bool wantsText = false;
    MotionSensors motion;

    void AgeTouches();
    // False when the event has to wait for the next frame.
    bool Apply(const QueuedEvent& event);

private:
    Touch* TouchOf(long long device);
    bool Press(const QueuedEvent& event);
    bool Move(const QueuedEvent& event);
    bool Cancel();
};

InputState& State() {
    static InputState state;
    return state;
}

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

void InputState::AgeTouches() {
    // Runs backwards, so that erasing an element does not shift those still to be visited.
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsLifted()) {
            touches.erase(touches.begin() + static_cast<long>(i));
            devices.erase(devices.begin() + static_cast<long>(i));
            continue;
        }
        touches[i].phase = TouchPhase::Stationary;
        touches[i].deltaPosition = {0, 0};
    }
}

Touch* InputState::TouchOf(long long device) {
    const auto found = std::ranges::find(devices, device);
    return found == devices.end() ? nullptr : &touches[static_cast<size_t>(found - devices.begin())];
}

bool InputState::Press(const QueuedEvent& event) {
    // A new finger waits until the lifted one has had its last frame and left the list, which also
    // frees its id.
    if (std::ranges::any_of(touches, &Touch::IsLifted)) {
        return false;
    }
    // Returns true to drop the event; false would leave it at the front and block the queue. The
    // later moves of an ignored finger find no touch and are dropped too.
    if (TouchOf(event.device) || touches.size() >= Input::kMaxTouches) {
        return true;
    }
    // Two ids are enough for two touches. If finger 0 leaves while finger 1 stays, the next finger
    // gets id 0 but stands second in the list, so an id is not an index.
    const int freeId = !touches.empty() && touches.front().fingerId == 0 ? 1 : 0;
    touches.push_back({.fingerId = freeId, .position = event.position});
    devices.push_back(event.device);
    return true;
}

bool InputState::Move(const QueuedEvent& event) {
    Touch* touch = TouchOf(event.device);
    if (!touch) {
        // Without its button down the mouse has no touch, and a move only shifts the pointer.
        if (event.device == kMouseDevice) {
            mouse = event.position;
        }
        return true;
    }
    // A finger's first and last frames show exactly where it landed and where it left.
    if (touch->phase == TouchPhase::Began) {
        // Only a move to the same spot is used up here. A real move or a lift waits, so the press
        // is seen for a full frame.
        return event.kind == Kind::Move && event.position == touch->position;
    }
    if (touch->IsLifted()) {
        return false;
    }
    if (event.position != touch->position) {
        // Several moves in one frame add up: from x 10 to 12 and then 15 gives a delta of 5 and a
        // position of 15.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    }
    // Set after the move, so the last frame reads `Ended` yet keeps the distance covered in it.
    if (event.kind == Kind::Up) {
        touch->phase = TouchPhase::Ended;
    }
    return true;
}

bool InputState::Cancel() {
    // Waits one frame if a finger has just landed, or its `Began` would be overwritten unseen.
    if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
        return false;
    }
    for (Touch& touch : touches) {
        if (!touch.IsLifted()) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    // Must come before the reset, since the keys still held are the ones to report as released.
    released |= held;
    held.reset();
    return true;
}

bool InputState::Apply(const QueuedEvent& event) {
    const size_t bit = Bit(event.key);
    switch (event.kind) {
    case Kind::Down: return Press(event);
    case Kind::Move:
    case Kind::Up: return Move(event);
    case Kind::Cancel: return Cancel();
    case Kind::Wheel: wheel += event.notches; return true;
    case Kind::KeyDown:
        // Pressing a key again waits for the frame after its release, so that both are seen.
        if (released[bit]) {
            return false;
        }
        // A repeat finds the key held and does not count as a new press, but it still adds a
        // keystroke below. The first operand keeps a press made earlier in this frame.
        pressed[bit] = pressed[bit] || !held[bit];
        held[bit] = true;
        keystrokes.push_back({.text = "", .key = event.key});
        return true;
    case Kind::KeyUp:
        // A tap queued as down and up takes two frames: pressed in the first, released in the
        // second.
        if (pressed[bit]) {
            return false;
        }
        // A key that is not held, as after `Cancel`, reports no second release.
        released[bit] = released[bit] || held[bit];
        held[bit] = false;
        return true;
    case Kind::Text: keystrokes.push_back({.text = event.text}); return true;
    }
    return true;
}

void Queue(QueuedEvent event) {
    State().queue.push_back(std::move(event));
}

} // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

const Touch& Input::GetTouch(int index) {
    // Throws `std::out_of_range` for a bad index; a negative one turns into a huge number and
    // fails as well.
    return State().touches.at(static_cast<size_t>(index));
}

Vector2 Input::MousePosition() {
    return State().mouse;
}

bool Input::IsPointerHeld() {
    return TouchCount() > 0 && !GetTouch(0).IsLifted();
}

bool Input::WasPointerPressed() {
    // When the first finger leaves and another stays, that one moves to the front and becomes the
    // pointer without a press being reported.
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}

bool Input::WasPointerReleased() {
    return TouchCount() > 0 && GetTouch(0).IsLifted();
}

float Input::WheelNotches() {
    return State().wheel;
}

float Input::WheelAxis() {
    return State().wheel * kWheelAxisPerNotch;
}

void Input::ConsumeWheel() {
    State().wheel = 0;
}

bool Input::IsKeyHeld(Key key) {
    return State().held[Bit(key)];
}

bool Input::WasKeyPressed(Key key) {
    return State().pressed[Bit(key)];
}

bool Input::WasKeyReleased(Key key) {
    return State().released[Bit(key)];
}

std::span<const Input::Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

void Input::ConsumeKey(Key key) {
    // `held` and the keystrokes are left alone, so a consumed key still reads as held.
    State().pressed[Bit(key)] = false;
    State().released[Bit(key)] = false;
}

bool Input::WantsTextInput() {
    return State().wantsText;
}

void Input::SetWantsTextInput(bool wanted) {
    State().wantsText = wanted;
}

MotionSensors& Input::Motion() {
    return State().motion;
}

void InputFeed::MouseMoved(Vector2 position) {
    FingerMoved(kMouseDevice, position);
}

void InputFeed::MouseDown(Vector2 position) {
    FingerDown(kMouseDevice, position);
}

void InputFeed::MouseUp(Vector2 position) {
    FingerUp(kMouseDevice, position);
}

void InputFeed::Wheel(float notches) {
    Queue({.kind = Kind::Wheel, .notches = notches});
}

void InputFeed::FingerDown(long long deviceId, Vector2 position) {
    Queue({.kind = Kind::Down, .device = deviceId, .position = position});
}

void InputFeed::FingerMoved(long long deviceId, Vector2 position) {
    Queue({.kind = Kind::Move, .device = deviceId, .position = position});
}

void InputFeed::FingerUp(long long deviceId, Vector2 position) {
    Queue({.kind = Kind::Up, .device = deviceId, .position = position});
}

void InputFeed::KeyDown(Key key) {
    Queue({.kind = Kind::KeyDown, .key = key});
}

void InputFeed::KeyUp(Key key) {
    Queue({.kind = Kind::KeyUp, .key = key});
}

void InputFeed::TextTyped(std::string utf8) {
    // Readers take a keystroke with empty text for a key, so an empty text would pass as `Back`.
    if (!utf8.empty()) {
        Queue({.kind = Kind::Text, .text = std::move(utf8)});
    }
}

void InputFeed::CancelAll() {
    Queue({.kind = Kind::Cancel});
}

void InputFeed::BeginFrame() {
    InputState& state = State();
    // Comes before the queue is applied; otherwise fresh touches would turn `Stationary` before
    // anyone saw them begin.
    state.AgeTouches();
    state.wheel = 0;
    state.pressed.reset();
    state.released.reset();
    state.keystrokes.clear();

    // Stops at the first refused event. What blocked it is cleared by the steps above in the next
    // frame, so the queue moves on.
    while (!state.queue.empty() && state.Apply(state.queue.front())) {
        state.queue.pop_front();
    }
    // Done last, so the first finger overrides the mouse; once no touch is left, its last position
    // remains.
    if (!state.touches.empty()) {
        state.mouse = state.touches.front().position;
    }
}

} // namespace engine
