/*
 * Follows each finger, and the mouse while nothing touches, and sends events to handlers found at
 * or above the object that was hit. `Update` runs in the input phase and passes each finger's
 * touch to its own `Pointer`, which looks up the hit before it acts on the touch's phase. A press
 * fixes its targets, and later events of that press go to them, save for a drop, which goes to
 * what lies under the finger at release. The pointers, the switches and the click filter are
 * static state.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// How far a press must travel to become a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.012f;

// Gives the component as a handler of that kind, or null when it is null, inactive, disabled or of
// another kind. A drag handler may also decline through `TakesDrags`, and `FindHandler` then goes
// on looking above it.
template <class Handler>
Handler* LiveHandler(Component* component) {
    Handler* handler = component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
    if constexpr (std::is_same_v<Handler, IDragHandler>) {
        if (handler && !handler->TakesDrags())
            return nullptr;
    }
    return handler;
}

// The nearest object, from `start` upward, with a handler of any of these kinds.
template <class... Handlers>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start) {
    for (SceneObject* object = start.Get(); object; object = object->ParentPointer()) {
        for (Component* component : object->ComponentPointers()) {
            if ((LiveHandler<Handlers>(component) || ...))
                return object;
        }
    }
    return nullptr;
}

// Every live handler of the kind on the object gets the event, but none above it. Each is tested
// just before its call, so one that an earlier handler turned off is passed over.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (Handler* handler = LiveHandler<Handler>(component.Get())) {
            RunContained("a pointer handler", [&] { (handler->*method)(event); });
        }
    }
}

// Drops a click that follows the last accepted one on the same object too quickly.
struct ClickFilter {
    float interval = 0;
    Ref<SceneObject> lastObject;
    double lastTime = 0;

    bool Accepts(const Ref<SceneObject>& object) {
        // A dropped click leaves `lastTime` alone, so the interval runs from the last accepted
        // one: with 0.5 seconds, clicks on one object at 0, 0.4 and 0.6 are accepted, dropped and
        // accepted.
        if (!object || (interval > 0 && object == lastObject && Time::PreciseRealNow() - lastTime <= interval))
            return false;
        lastObject = object;
        lastTime = Time::PreciseRealNow();
        return true;
    }
};

ClickFilter& Clicks() {
    static ClickFilter filter;
    return filter;
}

// Colliders in the world count only where something at or above them listens to pointers.
void RaycastWorld(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    for (const Ref<Collider>& collider :
         Physics::OverlapPointAll(camera->ScreenToWorldPoint(screenPoint), camera->cullingMask)) {
        const Ref<SceneObject>& object = collider->Object();
        if (FindHandler<IPointerDownHandler, IPointerClickHandler>(object) && !Canvas::RootOf(object))
            hits.push_back(object);
    }
}

// One finger from its press to its release. The first is also the mouse while no button is down.
class Pointer {
public:
    bool IsOverUi() const { return m_overUi; }
    bool IsDown() const { return m_down; }

    void Follow(const Touch& touch, bool mayPress) {
        m_event.pointerId = touch.fingerId;
        MoveTo(touch.position);
        // Only the start of a touch can press. One refused here merely hovers until it lifts, even
        // if presses are allowed again meanwhile.
        if (touch.phase == TouchPhase::Began && mayPress)
            Press();
        if (!m_down)
            return;
        if (touch.phase == TouchPhase::Canceled)
            return CallOff();
        // Movement is handled before the release, so a quick swipe that ends in this frame can
        // still become a drag instead of a click.
        if (touch.phase != TouchPhase::Began && m_event.delta != Vector2(0))
            Drag();
        if (touch.phase == TouchPhase::Ended)
            Release();
    }

    // A resting mouse is looked up again only when objects have come or gone.
    void Hover(Vector2 position) {
        const uint64_t structure = SceneObject::StructureVersion();
        const bool changed = std::exchange(m_structure, structure) != structure;
        // The wheel also forces a lookup, so that `TurnWheel` sends to what is under the mouse
        // now.
        if (changed || position != m_event.position || Input::WheelNotches() != 0)
            MoveTo(position);
    }

    void Leave() {
        m_overUi = false;
        SetHit(nullptr);
    }

    void TurnWheel() {
        if (!m_overUi || Input::WheelNotches() == 0)
            return;
        m_event.wheelNotches = Input::WheelNotches();
        // The wheel is used up over any hit, even where no handler takes it.
        Input::ConsumeWheel();
        Send(FindHandler<IWheelHandler>(m_event.hit), &IWheelHandler::OnWheel, m_event);
    }

    // Ends the press with neither a click nor a drop.
    void CallOff() {
        // `Update` calls this in every frame for a finger without a touch, so it must do nothing
        // once the press is over.
        if (!std::exchange(m_down, false))
            return;
        Send(m_event.pressed, &IPointerUpHandler::OnPointerUp, m_event);
        Finish();
    }

private:
    void MoveTo(Vector2 position) {
        m_event.delta = position - m_event.position;
        m_event.position = position;
        const Ref<SceneObject> hit = EventSystem::Raycast(position);
        m_overUi = static_cast<bool>(hit);
        SetHit(hit);
    }

    void SetHit(const Ref<SceneObject>& hit) {
        m_event.hit = hit;
        std::vector<Ref<SceneObject>> chain;
        for (Ref<SceneObject> object = hit; object; object = object->Parent())
            chain.push_back(object);
        // Only the difference is sent: moving from button A to button B in the same panel, A hears
        // an exit, then B an enter, and the panel nothing. `m_event.hit` is the new object
        // already.
        const std::vector<Ref<SceneObject>> before = std::exchange(m_hovered, chain);
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::count(chain, object) == 0)
                Send(object, &IPointerHoverHandler::OnPointerExit, m_event);
        }
        for (const Ref<SceneObject>& object : chain) {
            if (std::ranges::count(before, object) == 0)
                Send(object, &IPointerHoverHandler::OnPointerEnter, m_event);
        }
    }

    void Press() {
        m_down = true;
        m_event.delta = {0, 0};
        m_event.pressPosition = m_event.position;
        m_event.eligibleForClick = true;
        m_event.pressed = FindHandler<IPointerDownHandler, IPointerUpHandler>(m_event.hit);
        m_event.dragged = FindHandler<IDragHandler>(m_event.hit);
        m_clickTarget = FindHandler<IPointerClickHandler>(m_event.hit);
        Send(m_event.pressed, &IPointerDownHandler::OnPointerDown, m_event);
        Send(m_event.dragged, &IDragHandler::OnPotentialDrag, m_event);
    }

    void Drag() {
        if (!m_event.dragged)
            return;
        if (!m_event.dragging) {
            const float threshold = kDragThreshold * static_cast<float>(Screen::Height());
            // Measured straight from where the press began: on a screen 1000 pixels high, the drag
            // starts about 12 pixels away.
            if (Distance(m_event.position, m_event.pressPosition) < threshold)
                return;
            m_event.dragging = true;
            m_event.eligibleForClick = false;
            if (m_event.pressed != m_event.dragged) {
                // A button in a dragged list is let go here. Clearing `pressed` keeps `Release`
                // from sending it a second pointer-up.
                Send(std::exchange(m_event.pressed, nullptr), &IPointerUpHandler::OnPointerUp, m_event);
            }
            Send(m_event.dragged, &IDragHandler::OnBeginDrag, m_event);
        }
        Send(m_event.dragged, &IDragHandler::OnDrag, m_event);
    }

    void Release() {
        m_down = false;
        Send(m_event.pressed, &IPointerUpHandler::OnPointerUp, m_event);
        if (m_event.dragging) {
            // The drop comes before `Finish` sends the end of the drag.
            Send(FindHandler<IDropHandler>(m_event.hit), &IDropHandler::OnDrop, m_event);
        } else if (m_event.eligibleForClick && FindHandler<IPointerClickHandler>(m_event.hit) == m_clickTarget) {
            // The release must find the click handler of the press: sliding from a button's label
            // to its icon still clicks. With no handler at both ends the two match as empty, and
            // `Accepts` turns that away.
            if (Clicks().Accepts(m_clickTarget))
                Send(m_clickTarget, &IPointerClickHandler::OnPointerClick, m_event);
        }
        Finish();
    }

    void Finish() {
        // Also reached from `CallOff`, so a drag that is called off still gets its end, without a
        // drop. The targets are cleared only afterwards.
        if (m_event.dragging)
            Send(m_event.dragged, &IDragHandler::OnEndDrag, m_event);
        m_event.dragging = m_event.eligibleForClick = false;
        m_event.pressed = m_event.dragged = nullptr;
    }

    PointerEvent m_event;
    Ref<SceneObject> m_clickTarget;
    std::vector<Ref<SceneObject>> m_hovered;
    uint64_t m_structure = 0;
    bool m_down = false;
    bool m_overUi = false;
};

struct Pointers {
    std::array<Pointer, Input::kMaxTouches> byFinger;
    bool enabled = true;
    bool multiTouch = false;
};

Pointers& State() {
    static Pointers state;
    return state;
}

[[maybe_unused]] const bool kHooked = [] {
    World::On(Phase::FrameStart).Subscribe(&Canvas::FitAllToScreen);
    World::On(Phase::Input).Subscribe(&EventSystem::Update);
    World::On(Phase::Layout).Subscribe(&Canvas::ForceUpdate);
    return true;
}();

} // namespace

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack())
        canvas->Raycast(screenPoint, hits);
    RaycastWorld(screenPoint, hits);
    return hits;
}

Ref<SceneObject> EventSystem::Raycast(Vector2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> EventSystem::ClickTargetAt(Vector2 screenPoint) {
    // Asks only upward from the topmost hit: where nothing there takes clicks, an object behind it
    // is not found.
    return FindHandler<IPointerClickHandler>(Raycast(screenPoint));
}

bool EventSystem::IsPointerOverUi(int fingerId) {
    return fingerId >= 0 && fingerId < Input::kMaxTouches && State().byFinger[fingerId].IsOverUi();
}

bool EventSystem::IsEnabled() {
    return State().enabled;
}

void EventSystem::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void EventSystem::SetMultiTouch(bool allowed) {
    State().multiTouch = allowed;
}

void EventSystem::SetRepeatClickInterval(float seconds) {
    Clicks().interval = seconds;
}

void EventSystem::Update() {
    Pointers& state = State();
    for (int finger = 0; finger < Input::kMaxTouches; ++finger) {
        Pointer& pointer = state.byFinger[finger];
        const auto touches = Input::Touches();
        const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
        if (!state.enabled || touch == touches.end())
            pointer.CallOff();

        if (touch != touches.end()) {
            // With multi-touch off, a second finger that lands while the first is down is refused
            // its press.
            const bool alone = std::ranges::none_of(state.byFinger, &Pointer::IsDown);
            // While the system is off, touches are still followed without pressing, so hover
            // events and `IsPointerOverUi` go on.
            pointer.Follow(*touch, state.enabled && (alone || state.multiTouch));
        } else if (finger == 0 && touches.empty()) {
            pointer.Hover(Input::MousePosition());
        } else {
            pointer.Leave();
        }
    }
    if (state.enabled)
        state.byFinger[0].TurnWheel();
}

} // namespace engine
