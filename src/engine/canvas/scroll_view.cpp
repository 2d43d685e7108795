/*
 * Scrolls content by moving its anchored position against the viewport. Drag events move it at
 * once, while wheel events only add to a distance that LateUpdate works off together with inertia
 * and the spring. LateUpdate then compares the content's rectangle with the one last reported, and
 * on a change updates the thumb and raises Scrolled. ContentInView and WayBack supply the geometry
 * for this, and moves that must respect the ends are checked with WayBack first.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 2;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRubberStiffness = 0.55f;
// How quickly, each second, the speed follows the finger and the content follows the wheel.
constexpr float kFollowRate = 16;
constexpr float kUnitsPerNotch = 140;
// Differences below this count as none, so rounding neither starts a move back nor raises
// Scrolled.
constexpr float kSlack = 0.01f;

// How far the content gives when it is pulled `overshoot` past its end: ever less, and never a whole view.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // For a view of 400 pulled 400 too far, 1 - 1 / 1.55 is about 0.35, so the content gives about
    // 142.
    return (1 - 1 / (std::abs(overshoot) * kRubberStiffness / viewSize + 1)) * viewSize * Sign(overshoot);
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", m_content);
    fields.Add("viewport", m_viewport);
    fields.Add("thumb", m_thumb);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("ends", ends);
    fields.Add("inertia", inertia);
}

void ScrollView::OnDisabled() {
    m_dragging = false;
    StopMovement();
}

// The whole rectangle takes pointers, including gaps between the things in the content.
bool ScrollView::IsHit(Vector2 localPoint) const {
    return RectTransform::Of(Object())->LocalRect().Contains(localPoint);
}

// Content that is smaller than the view counts as grown to it, around its pivot.
Rect ScrollView::ContentInView() const {
    const Rect content = m_content->RectIn(Viewport()->Object());
    const Vector2 lack = glm::max(Viewport()->Size() - content.Size(), Vector2(0));
    // The pivot decides which side grows. Content 300 high in a view of 400 lacks 100; with its
    // pivot at the top, all of that is added below and its top edge stays put.
    const Vector2 min = content.Min() - lack * m_content->Pivot();
    return Rect::FromMinMax(min, min + content.Size() + lack);
}

// The further move that would bring the content back to its ends, were it moved by `move`.
Vector2 ScrollView::WayBack(Vector2 move) const {
    Vector2 back{0};
    if (ends == Ends::Unrestricted)
        return back;
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentInView();
    // The moves that keep the view covered lie from `least` to `most`. A view of 0 to 400 over
    // content from -100 to 500 allows -100 to 100, so a move of 150 gives a way back of -50.
    // ContentInView makes the content at least as large as the view, which keeps `least` from
    // exceeding `most`.
    const Vector2 least = view.Max() - content.Max();
    const Vector2 most = view.Min() - content.Min();
    for (int axis = 0; axis < 2; ++axis) {
        const float way = Clamp(move[axis], least[axis], most[axis]) - move[axis];
        if (Scrolls(axis) && std::abs(way) > kSlack)
            back[axis] = way;
    }
    return back;
}

void ScrollView::MoveContent(Vector2 move) {
    if (move != Vector2(0))
        m_content->SetAnchoredPosition(m_content->AnchoredPosition() + move);
}

Vector2 ScrollView::NormalizedPosition() const {
    // An axis with nothing hidden reports the left or the upper end.
    Vector2 position{0, 1};
    if (!m_content)
        return position;
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentInView();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden > kSlack)
            position[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollView::SetAxisPosition(int axis, float position) {
    if (!m_content || !std::isfinite(position))
        return;
    // Sizes must be current, since the position is a fraction of what is hidden.
    Layout::UpdateAll();
    const Rect view = Viewport()->LocalRect();
    const Rect content = ContentInView();
    Vector2 move{0};
    // The inverse of NormalizedPosition. With a view of 0 to 400 over content from -150 to 450,
    // position 1 gives 0 - 200 + 150 = -50, which brings the upper edges together. The position is
    // not clamped here.
    move[axis] = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
    if (std::isfinite(move[axis]))
        MoveContent(move);
    // Otherwise leftover speed or wheel travel would carry the content away from the place just
    // set.
    velocity[axis] = m_wheelTravel[axis] = 0;
}

void ScrollView::CenterOn(const Ref<RectTransform>& item) {
    Layout::UpdateAll();
    const Vector2 offset = Viewport()->LocalRect().Center() - item->RectIn(Viewport()->Object()).Center();
    // The two flags act as 0 or 1 and cancel movement along an axis that does not scroll.
    const Vector2 move = offset * Vector2(horizontal, vertical);
    MoveContent(move + WayBack(move));
    StopMovement();
}

Ref<ScrollView> ScrollView::OuterViewAlong(int axis) const {
    for (const SceneObject* above = Object()->ParentPointer(); above; above = above->ParentPointer()) {
        const Ref<ScrollView> outer = above->GetComponent<ScrollView>();
        if (outer && outer->IsActiveAndEnabled() && outer->Scrolls(axis))
            return outer;
    }
    return nullptr;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    // The larger part of the travel since the press decides the direction, once for the whole
    // drag. If this view does not scroll that way and no outer one does, it keeps the drag itself.
    const int axis = travel.x > travel.y ? 0 : 1;
    m_handedTo = Scrolls(axis) ? nullptr : OuterViewAlong(axis);
    if (m_handedTo)
        return m_handedTo->OnBeginDrag(event);

    m_dragging = m_content && IsActiveAndEnabled();
    // The point before this event's step, so that the step counts towards the drag.
    m_grabPoint = Viewport()->ScreenToLocal(event.position - event.delta);
    m_dragged = m_draggedLastFrame = {0, 0};
    StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (m_handedTo)
        return m_handedTo->OnDrag(event);
    if (!m_dragging || !m_content)
        return;

    // The whole pull since the grab, not one step. The content has already moved by `m_dragged`,
    // so only the rest is checked against the ends.
    const Vector2 wanted = (Viewport()->ScreenToLocal(event.position) - m_grabPoint) * Vector2(horizontal, vertical);
    const Vector2 back = WayBack(wanted - m_dragged);
    Vector2 allowed = wanted + back;
    for (int axis = 0; axis < 2 && ends == Ends::Elastic; ++axis) {
        // `back` points against the pull, so subtracting its rubber lets the content go a little
        // past the end.
        allowed[axis] -= Rubber(back[axis], Viewport()->Size()[axis]);
    }
    MoveContent(allowed - std::exchange(m_dragged, allowed));
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (const Ref<ScrollView> outer = std::exchange(m_handedTo, nullptr))
        outer->OnEndDrag(event);
    m_dragging = false;
}

void ScrollView::OnWheel(PointerEvent& event) {
    // A view that scrolls only sideways offers the wheel to an outer vertical one first, and uses
    // it itself only if there is none.
    if (vertical) {
        m_wheelTravel.y -= event.wheelNotches * kUnitsPerNotch;
    } else if (const Ref<ScrollView> outer = OuterViewAlong(1)) {
        outer->OnWheel(event);
    } else if (horizontal) {
        m_wheelTravel.x += event.wheelNotches * kUnitsPerNotch;
    }
}

void ScrollView::LateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::kMaxDelta);
    const Vector3 scale = Object()->WorldScale();
    if (!m_content || seconds <= 0 || scale.x == 0 || scale.y == 0)
        return;
    Layout::UpdateAll();
    if (m_dragging) {
        // Measured per frame, not per event: a finger held still gives 0, so the speed fades
        // before release and the content is not flung.
        const Vector2 speed = (m_dragged - std::exchange(m_draggedLastFrame, m_dragged)) / seconds;
        velocity = inertia ? Lerp(velocity, speed, seconds * kFollowRate) : Vector2(0);
    } else {
        Coast(seconds);
    }

    const Rect content = ContentInView();
    // Compared with the last report, not the last frame, so slow movement adds up until it is
    // reported. A change of size counts too.
    if (Distance(content.Min(), m_reported.Min()) + Distance(content.Max(), m_reported.Max()) < kSlack)
        return;
    m_reported = content;
    ShowThumb();
    Scrolled.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vector2 back = WayBack({0, 0});
    Vector2 move{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (back[axis] != 0 && ends == Ends::Elastic) {
            // Works on the distance still to go, from 0 to `back`, and starts with the speed left
            // from the drag or fling.
            move[axis] = SmoothDamp(0.0f, back[axis], velocity[axis], kSpringSeconds, seconds);
            continue;
        }
        // The power makes the slowing independent of the frame rate: half a second leaves about
        // 0.37 of the speed.
        velocity[axis] *= std::pow(kSpeedLeftAfterASecond, seconds);
        if (!inertia || std::abs(velocity[axis]) < kRestingSpeed)
            velocity[axis] = 0;
        move[axis] = velocity[axis] * seconds;
    }

    // Takes a share of what is left, about 37 of 140 units in a sixtieth of a second, and the last
    // unit whole so that it comes to an end.
    const Vector2 wheelStep =
        Length(m_wheelTravel) < 1 ? m_wheelTravel : m_wheelTravel * Clamp01(seconds * kFollowRate);
    m_wheelTravel -= wheelStep;
    move += wheelStep;
    // The wheel stops dead at the ends.
    if (const Vector2 stop = WayBack(move); stop != Vector2(0) && (ends == Ends::Clamped || wheelStep != Vector2(0))) {
        // A fling without the wheel skips this on elastic ends: it may overshoot, and the spring
        // takes over in a later frame.
        move += stop;
        StopMovement();
    }
    MoveContent(move);
}

void ScrollView::ShowThumb() const {
    if (!m_thumb)
        return;
    const int axis = vertical ? 1 : 0;
    const float share = Clamp(Viewport()->Size()[axis] / ContentInView().Size()[axis], 0.1f, 1);
    Vector2 min{0};
    Vector2 max{1};
    // A view of 400 over 1600 gives a share of 0.25, so position 1 puts the thumb from 0.75 to 1.
    // Clamping keeps it inside its track while the content is past an end.
    min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - share);
    max[axis] = min[axis] + share;
    m_thumb->SetAnchors(min, max);
    m_thumb->Object()->SetActive(share < 0.999f);
}

} // namespace engine
