/*
 * Animates the hands that show a player where to press or drag. The spotlight guide takes its
 * polygon from a StartPlay form, turns camera dragging off through the shared
 * InputManager::allowDrag, and tests presses against that polygon in Update until it ends or is
 * disabled. The dragging pointer is driven by two timers instead: a move, then a rest, then the
 * next cycle. Both switch a trail on for the drag and off after it, so that no streak is drawn
 * when the hand jumps back to its start.
 */
#include "progress/tutorial/finger_guides.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/input/input_manager.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"

using engine::Input;

namespace {

constexpr int kDragCycles = 100;
constexpr float kDragSeconds = 2;
// Longer than the drag itself, so the tween has ended before the trail goes off and the next cycle
// puts the hand back.
constexpr float kCycleSeconds = 2.1f;

template <class T>
Ref<T> InChildren(const Ref<SceneObject>& object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

} // namespace

// --- The trail ---

REGISTER_COMPONENT(TrailEffect);

void TrailEffect::Describe(Fields& fields) {
    fields.Add("m_CollectTrail", m_CollectTrail);
}

void TrailEffect::SetEffectActive(bool flag) {
    if (!m_CollectTrail)
        m_CollectTrail = GetComponent<engine::Trail>();
    if (!m_CollectTrail)
        return;
    // The trail component is touched only on a change, but the points are cleared on every call,
    // so a repeated call still drops the old streak.
    if (flag != m_PointActive)
        m_CollectTrail->SetEnabled(flag);
    m_PointActive = flag;
    m_CollectTrail->Clear();
}

void TrailEffect::ClearTrail() {
    if (m_CollectTrail)
        m_CollectTrail->Clear();
}

// --- The guide with a spotlight ---

REGISTER_COMPONENT(Component_FingelGuide);

void Component_FingelGuide::Describe(Fields& fields) {
    fields.Add("fingel", fingel);
    fields.Add("point1", point1);
    fields.Add("point2", point2);
    fields.Add("doubleTapArrow", doubleTapArrow);
    fields.Add("handArrow", handArrow);
    fields.Add("ArrowText_OneTap", ArrowText_OneTap);
}

void Component_FingelGuide::OnLoaded() {
    if (!fingel)
        fingel = Object()->Find("fingel");
    // One missing mark is enough to look up both again by name, which replaces the one that was
    // set.
    if (!point1 || !point2) {
        point1 = Object()->Find("point1");
        point2 = Object()->Find("point2");
    }
    trailControl = InChildren<TrailEffect>(fingel);
    gameColliderMask = GetComponent<engine::BoxCollider>();
}

// Counts the edges that a ray from the point towards greater x crosses; an odd count is inside. In
// the square (0,0) (2,0) (2,2) (0,2), the point (1,0) crosses only the edge at x = 2 and is
// inside, while (1,2) crosses none and is outside. A horizontal edge fails the y test, so the
// division never sees b.y equal to a.y.
bool Component_FingelGuide::IsPointInPolygon(float x, float y, const Corners& polygon) {
    if (polygon.empty())
        return false;
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (((y >= a.y && y < b.y) || (y < a.y && y >= b.y)) && x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Needs at least four corners, which Start checks first. A first index of 5 writes "_v5" to "_v8";
// the earlier entry of a name is erased, so each name stands in the list once.
void Component_FingelGuide::FeedMaterial(const Corners& corners, int firstIndex) {
    for (int corner = 0; corner < 4; ++corner) {
        const std::string name = fmt::format("_v{}", firstIndex + corner);
        std::erase_if(m_materialVectors, [&](const auto& entry) { return entry.first == name; });
        m_materialVectors.emplace_back(name, engine::Vector4(corners[corner], 1, 1));
    }
}

void Component_FingelGuide::Start(const Corners& first, const Corners* second, bool colliderOn) {
    // Any other number of corners keeps the polygon of the previous start. Only this first polygon
    // is tested for presses; the second goes to the material's vectors alone.
    if (first.size() == 4)
        polys = first;
    if (polys.size() == 4)
        FeedMaterial(polys, 1);
    if (second && second->size() == 4)
        FeedMaterial(*second, 5);
    // Taken once, however often the guide is started again, so that a single OnPlayEnd gives the
    // dragging back.
    if (!m_cameraLocked) {
        InputManager::allowDrag = false;
        m_cameraLocked = true;
    }
    if (!gameColliderMask)
        gameColliderMask = GetComponent<engine::BoxCollider>();
    if (gameColliderMask)
        gameColliderMask->SetEnabled(colliderOn);
    blackHideTimer = Timer(60);
}

void Component_FingelGuide::StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors,
                                      const Ref<DrawnObject>& obj) {
    m_guideStep = guideStep;
    m_guideSubStep = guideSubStep;
    m_guideObject = obj;
    Start(materialVectors, nullptr, true);
}

// The position is ignored in this form: only the arrow's size changes.
void Component_FingelGuide::StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors, Vector3,
                                      float handSize) {
    m_guideStep = guideStep;
    m_guideSubStep = guideSubStep;
    Start(materialVectors, nullptr, false);
    if (handArrow)
        handArrow->SetLocalScale(Vector3(handSize, handSize, 0));
}

void Component_FingelGuide::StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors1,
                                      const Corners& materialVectors2, Vector3 position, float handSize) {
    m_guideStep = guideStep;
    m_guideSubStep = guideSubStep;
    Start(materialVectors1, &materialVectors2, false);
    if (handArrow) {
        handArrow->SetLocalScale(Vector3(handSize, handSize, 0));
        handArrow->SetPosition(Vector3(position.x, position.y, 0));
    }
    for (const Ref<SceneObject>& part : {ArrowText_OneTap, doubleTapArrow}) {
        if (part)
            part->SetActive(false);
    }
}

// While a finger is down only the first touch counts and the mouse is not asked; GetTouchPosition
// chooses its source in the same way, so both speak of the same pointer.
bool Component_FingelGuide::InputJustPressed() const {
    if (Input::TouchCount() > 0)
        return Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return Input::WasPointerPressed();
}

Vector2 Component_FingelGuide::GetTouchPosition() const {
    return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
}

bool Component_FingelGuide::ColliderOn() const {
    return gameColliderMask && gameColliderMask->IsEnabled();
}

void Component_FingelGuide::Update() {
    blackHideTimer.Update(Time::Delta(), true);
    const bool pressed = InputJustPressed();
    if (pressed) {
        const Ref<engine::Camera> camera = CameraManager::Camera();
        // The polygon is in world coordinates, so the press is converted first; with no camera the
        // screen position is used as it is.
        const Vector3 world = camera ? camera->ScreenToWorldPoint(GetTouchPosition()) : Vector3(GetTouchPosition(), 0);
        if (IsPointInPolygon(world.x, world.y, polys)) {
            // Switched off so that the press can reach the board; the first frame without a new
            // press switches it on again.
            if (gameColliderMask)
                gameColliderMask->SetEnabled(false);
            if (moveFingeFlag) {
                m_moving.Stop();
                moveFingeFlag = false;
                if (fingel)
                    fingel->SetActive(false);
            }
        }
    } else if (gameColliderMask) {
        gameColliderMask->SetEnabled(true);
    }
}

void Component_FingelGuide::OnPlayEnd() {
    // Dragging is given back only if this guide took it, so a second call, or a disable after the
    // end, changes nothing.
    if (std::exchange(m_cameraLocked, false))
        InputManager::allowDrag = true;
}

void Component_FingelGuide::OnDisabled() {
    OnPlayEnd();
    StopAllRoutines();
    // A stopped MoveFingel never reaches its own reset of the flag, so it is cleared here.
    moveFingeFlag = false;
}

// Repeats the drag up to a hundred times, about three and a half minutes, then hides the hand. The
// flag stays up through the last half second, after the hand has gone.
Routine Component_FingelGuide::MoveFingel() {
    if (!fingel) {
        moveFingeFlag = false;
        co_return;
    }
    if (doubleTapArrow)
        doubleTapArrow->SetActive(false);
    moveFingeFlag = true;
    for (int cycle = 0; cycle < kDragCycles; ++cycle) {
        if (point1)
            fingel->SetLocalPosition(point1->LocalPosition());
        // The hand rests at the start for a frame before the trail goes on, so the jump back
        // leaves no streak.
        co_await WaitFrame();
        if (trailControl)
            trailControl->SetEffectActive(true);
        if (point2)
            engine::Tweens::LocalMove(fingel, point2->LocalPosition(), kDragSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetName("move_fingel");
        co_await WaitSeconds(kCycleSeconds);
        if (trailControl)
            trailControl->SetEffectActive(false);
    }
    fingel->SetActive(false);
    co_await WaitSeconds(0.5f);
    moveFingeFlag = false;
}

// The seconds left serve as the alpha, capped at 1: from 2 the hand stays opaque for the first
// second and fades in the second, while from 0.5 it drops to about half at once.
Routine Component_FingelGuide::FadeFingelToZero(float seconds) {
    const Ref<engine::Sprite> hand = fingel ? fingel->GetComponent<engine::Sprite>() : nullptr;
    if (!hand)
        co_return;
    while (seconds > 0) {
        seconds -= Time::Delta();
        hand->SetColor(hand->GetColor().WithAlpha(std::clamp(seconds, 0.0f, 1.0f)));
        co_await WaitFrame();
    }
    // Needed when the time given is zero or less, as the loop then never runs.
    hand->SetColor(hand->GetColor().WithAlpha(0));
}

Routine Component_FingelGuide::DoubleTapFlowers() {
    co_await WaitFrame();
}

// --- The pointer that drags ---

REGISTER_COMPONENT(Component_FingerMove);

void Component_FingerMove::Describe(Fields& fields) {
    fields.Add("moveTime", moveTime);
    fields.Add("trailControl", trailControl);
}

void Component_FingerMove::FindTrail() {
    if (!trailControl)
        trailControl = InChildren<TrailEffect>(Object());
}

// Restarts the drag from its first cycle. Both ends are shifted by kOffset, so a start of (1, 1,
// 0) puts the pointer at (1.275, 0.8, 0).
void Component_FingerMove::SetMoveTwoTarget(Vector3 start, Vector3 end) {
    fingerMoveTwoPoint = true;
    MoveStartPosition = start + kOffset;
    MoveEndPosition = end + kOffset;
    PlayTimes = 0;
    Object()->SetPosition(MoveStartPosition);
    FingerTimer = Timer(moveTime);
    WaiterTimer = Timer(1);
    FindTrail();
    if (trailControl)
        trailControl->SetEffectActive(true);
    // Forgets the followed object, so SetStartTarget has to come after this call.
    AimStartTarget = nullptr;
}

void Component_FingerMove::Update() {
    if (!fingerMoveTwoPoint)
        return;
    if (FingerTimer.Going()) {
        FingerTimer.Update(Time::Delta(), true);
        // The last step can overshoot the move time; the cap keeps the pointer from passing its
        // end.
        const float share = std::min(FingerTimer.PercentElapsed(), 1.0f);
        Object()->SetPosition(MoveStartPosition + (MoveEndPosition - MoveStartPosition) * share);
        return;
    }
    if (trailControl)
        trailControl->SetEffectActive(false);
    if (WaiterTimer.Going()) {
        WaiterTimer.Update(Time::Delta(), true);
        return;
    }
    // Counted after the rest, so without a followed object TimesEnd turns true once the third drag
    // and its rest are over.
    ++PlayTimes;
    // The object may have moved since the last cycle, so the start is taken afresh from its lower
    // left cell, with the depth of its anchor. The end stays where it was, and an object without a
    // meta cell or anchor leaves the old start.
    if (AimStartTarget && AimStartTarget->m_metaCell) {
        if (const Ref<Cell> anchor = AimStartTarget->m_metaCell->Anchor()) {
            const Vector2 cell = Board::CellCenter(
                {AimStartTarget->m_metaCell->m_xCellIndexLowerLeft, AimStartTarget->m_metaCell->m_yCellIndexLowerLeft});
            MoveStartPosition = Vector3(cell.x + kOffset.x, cell.y + kOffset.y, anchor->Object()->Position().z);
        }
    }
    Object()->SetPosition(MoveStartPosition);
    FingerTimer = Timer(moveTime);
    WaiterTimer = Timer(1);
    if (trailControl)
        trailControl->SetEffectActive(true);
}

void Component_FingerMove::OnDisabled() {
    if (trailControl)
        trailControl->SetEffectActive(false);
}
