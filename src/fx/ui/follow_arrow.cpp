/*
 * Shows an arrow panel that follows a garden object. PointAt wraps the target and the time in a
 * request, OnInitUI unpacks it, and Update then places and bobs the arrow each frame. The target
 * doubles as the sign of life: when the time runs out, a newer arrow appears or the object goes,
 * it reads as null and the next Update hides the panel.
 */
#include "fx/ui/follow_arrow.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "garden/board/camera_manager.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(FollowArrow);

namespace {

constexpr float kHeightOverTarget = 1;
constexpr float kMarginAlongAnAxis = 1.8f;
constexpr float kFullSizeViewWidth = 12;
constexpr int kFramesOfHalfASwing = 30;
constexpr float kPixelsPerFrame = 2;

struct FollowArrowRequest : UIPanelDataBase {
    FollowArrowRequest(const Ref<SceneObject>& object, float duration)
        : UIPanelDataBase("FollowArrow", UIShowLayer::Main), target(object), seconds(duration) {
        SetManagedBySystem(false);
    }

    Ref<SceneObject> target;
    float seconds;
};

} // namespace

void FollowArrow::PointAt(const Ref<SceneObject>& target, float seconds) {
    UISystem::Instance().ShowUI(MakeShared<FollowArrowRequest>(target, seconds));
}

void FollowArrow::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields.Add("sprite", sprite);
}

void FollowArrow::OnInitUI() {
    PopupUIBase::OnInitUI();
    // The exchange records this arrow and yields the earlier one in a single step. Clearing the
    // earlier target leaves the hiding to that arrow's own Update.
    if (const auto earlier = std::exchange(s_shown, this))
        earlier->target = nullptr;
    if (const auto request = DataAs<FollowArrowRequest>()) {
        target = request->target;
        // The timer clears whatever target is set by then, including one given later through
        // SetTarget.
        engine::Tweens::DelayedCall(Object(), request->seconds, [this] { target = nullptr; });
    }
}

Routine FollowArrow::ShowPopupTween() {
    // The arrow appears at once, without a pop. The single frame of waiting is what makes this a
    // routine.
    SetPanelAlphaToOne();
    _mainContainer->Object()->SetLocalPosition(Vector3(0));
    co_await WaitFrame();
}

Routine FollowArrow::HidePopupTween() {
    co_await WaitFrame();
}

void FollowArrow::SetTarget(const Ref<SceneObject>& obj) {
    target = obj;
    if (!obj)
        Destroy(Object());
}

float FollowArrow::GetSize(Vector2 axis, Vector2 viewSize, float offset) {
    // The upright and level axes are handled first, because the slope below would divide by zero
    // for an upright one. A view 12 wide and 20 high gives 18.2 along y and 10.2 along x.
    if (std::abs(axis.y) == 1)
        return viewSize.y - kMarginAlongAnAxis;
    if (std::abs(axis.x) == 1)
        return viewSize.x - kMarginAlongAnAxis;
    const float slope = axis.y / axis.x;
    const float diagonal = viewSize.y / viewSize.x;
    const Vector2 inner = viewSize - offset;
    // A line steeper than the diagonal meets the top and bottom edges, a flatter one the sides.
    // For axis (0.6, 0.8), a 12 by 20 view and offset 1, the slope 1.33 is below the diagonal
    // 1.67, so the result is hypot(11, 14.67), about 18.3.
    return slope < -diagonal || slope >= diagonal ? std::hypot(inner.y, inner.y / slope)
                                                  : std::hypot(inner.x, inner.x * slope);
}

void FollowArrow::Update() {
    // Without the check on hiding, a lost target would ask for the panel to be hidden again on
    // each frame of its closing.
    if (!IsInit() || IsHiding)
        return;
    if (!target)
        return UISystem::Instance().HideUI(this);
    const Rect view = CameraManager::Camera()->VisibleRect();
    const Vector2 point = target->Position();
    if (point.x > view.x && point.y > view.y && view.Contains(point)) {
        // The arrow shrinks as the view widens: full size up to a width of 12, 0.75 at 16, and 0.5
        // from 24 on.
        Place(point + Vector2(0, kHeightOverTarget), {0, 1}, engine::Clamp(kFullSizeViewWidth / view.width, 0.5f, 1));
    } else {
        // `up` runs from the target towards the middle, so the lower end of the sprite faces the
        // target. For a target straight to the right in a view 12 wide, the span is 10.2 and the
        // arrow sits 5.1 right of the middle, 0.9 inside the edge.
        const Vector2 up = engine::Normalized(view.Center() - point);
        const float span = GetSize(up, view.Size(), std::max(view.width / kFullSizeViewWidth, 0.5f));
        Place(view.Center() - up * span / 2.0f, up, 1);
    }
    Bob();
}

void FollowArrow::Place(Vector2 gardenPoint, Vector2 up, float scale) const {
    // The point is converted from the garden camera to the UI camera, and the panel keeps its own
    // depth.
    Object()->SetPosition(
        {Vector2(UISystem::Instance().MainCameraToUICamera({gardenPoint, 0})), Object()->Position().z});
    Object()->SetEulerAngles({0, 0, engine::SignedAngle({0, 1}, up)});
    Object()->SetLocalScale(Vector3(scale));
}

void FollowArrow::Bob() {
    const int step = m_isRising ? 1 : -1;
    m_bobStep += step;
    // This reads the scale that Place has just set, so the swing shrinks along with the arrow.
    const float rise = static_cast<float>(step) * kPixelsPerFrame * Object()->LocalScale().x;
    sprite->SetLocalPosition(sprite->LocalPosition() + Vector3(0, rise, 0));
    // The count runs between -30 and 30. From 0 the sprite first sinks for 30 frames, then rises
    // for 60 and sinks for 60 in turn.
    if (m_bobStep * step >= kFramesOfHalfASwing)
        m_isRising = !m_isRising;
}
