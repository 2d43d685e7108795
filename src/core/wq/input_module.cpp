#include "core/wq/input_module.h"

#include "engine/canvas/event_system.h"
#include "engine/render/camera.h"

using engine::EventSystem, engine::PointerEvent;

namespace WqKit {
namespace {

// A finger that stays within this of where it last counted as moving is being held. Measured from there rather than
// from the previous drag event, so that a slow drag, whose events each move a pixel or two, still moves.
constexpr float kHoldSlackPixels = 5;

} // namespace

REGISTER_COMPONENT(WqStandaloneInputModule);
REGISTER_COMPONENT(TouchSimulator);

void WqStandaloneInputModule::Describe(Fields& fields) {
    fields.Add("multiTouchEnabled", m_multiTouchEnabled);
    fields.Add("singleClickInterval", m_singleClickInterval);
}

void WqStandaloneInputModule::OnEnabled() {
    EventSystem::SetMultiTouch(m_multiTouchEnabled);
    EventSystem::SetRepeatClickInterval(m_multiTouchEnabled ? 0 : m_singleClickInterval);
}

void WqStandaloneInputModule::OnDisabled() {
    EventSystem::SetMultiTouch(false);
    EventSystem::SetRepeatClickInterval(0);
}

void TouchSimulator::RegisterEventHandler(Handler began, Handler moved, Handler ended, Handler longPressed) {
    m_onTouchBegan = std::move(began);
    m_onTouchMoved = std::move(moved);
    m_onTouchEnded = std::move(ended);
    m_onLongPressed = std::move(longPressed);
}

void TouchSimulator::CancelTouch() {
    m_pressed = false;
    m_longPressTime = 0;
    Report(m_onTouchEnded);
}

void TouchSimulator::SetTouchObjPos(Vector2 screenPosition) {
    m_lastTouchPos = Object()->InverseTransformPoint(engine::Camera::Main()->ScreenToWorldPoint(screenPosition));
}

void TouchSimulator::OnPointerDown(PointerEvent& event) {
    SetTouchObjPos(event.position);
    m_heldAt = event.position;
    Report(m_onTouchBegan);
    m_longPressTime = 0;
    m_pressed = true;
}

void TouchSimulator::OnDrag(PointerEvent& event) {
    SetTouchObjPos(event.position);
    if (engine::Distance(m_heldAt, event.position) > kHoldSlackPixels) {
        m_heldAt = event.position;
        m_longPressTime = 0;
        Report(m_onTouchMoved);
    }
}

void TouchSimulator::Update() {
    if (!m_pressed || m_longPressTime >= m_longPressMeasure)
        return;
    m_longPressTime += Time::Delta();
    if (m_longPressTime >= m_longPressMeasure)
        Report(m_onLongPressed);
}

// Takes a copy, since a handler may register others in its place.
void TouchSimulator::Report(Handler handler) const {
    if (handler)
        handler(m_lastTouchPos);
}

} // namespace WqKit
