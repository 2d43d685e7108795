/*
 * Drives the garden camera as a state machine that pans under a finger, coasts after release,
 * follows an object, and jumps or swoops to a point. Calls such as CenterAt, SwoopTo and
 * SetFollowTarget only store a target and a state, and LateUpdate_Custom carries them out. An
 * update runs the step of the current state, then the zoom, then the limits and last the shake, so
 * the limits correct whatever the step and the zoom have done. The static helpers work on the
 * instance stored in OnCreated and fall back to neutral values while there is none.
 */
#include "garden/board/camera_manager.h"

#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_shake_watcher.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/scenes/game_loader.h"
#include "garden/board/input/input_manager.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/weekend_event_bg_root.h"
#include "garden/extras/home_decorations.h"
#include "garden/objects/drawn_object.h"
#include "services/save/level_records.h"
#include "ui/hud/in_level_ui_event_handler.h"

using engine::Screen;

REGISTER_COMPONENT(CameraManager);

namespace {

constexpr float kDepth = -10;
constexpr float k_zoomMultiplier = 0.12f;
constexpr float k_outOfBoundsSpringFactor = 0.33f;
constexpr float k_SwoopDistanceTolerance = 0.01f;
constexpr float k_dragScreenThresholdInches = 0.15f;
constexpr size_t k_dragDisplacementHistorySize = 4;
constexpr float k_residualVelocityMagnitudeTolerance = 0.0025f;
constexpr float k_edgeScrollZone = 0.075f;    // of the screen
constexpr float k_edgeScrollMaxSpeed = 0.55f; // screen widths a second
const Vector2 kCloudTravel{12, 8};

// How far a fraction of the screen lies within an edge band: -1 at one edge, 1 at the other.
float EdgeDepth(float fraction) {
    // Clamping changes the fraction only inside a band: 0.03 gives (0.03 - 0.075) / 0.075 = -0.6,
    // and anything from 0.075 to 0.925 gives 0.
    return (fraction - engine::Clamp(fraction, k_edgeScrollZone, 1 - k_edgeScrollZone)) / k_edgeScrollZone;
}

bool PressBelongsToAnObject() {
    const Ref<DrawnObject> pressed = InputManager::allowDrag ? InputManager::ObjectUnderCursor() : nullptr;
    return pressed && pressed->IsInADraggableState() &&
           !MasterObjectMover::HasSelectedObjectAndClickOnDifferentObject() &&
           MasterObjectMover::MainActionResidesInsideSelectionArea();
}

// The clouds around the land drift against the view.
void PlaceClouds(Vector2 camera, const Rect& outline) {
    const auto ui = InLevel_UIEventHandler::Instance();
    if (!ui)
        return;
    // Each axis runs from 0 at the low edge of the outline to 1 at the high edge. In the middle
    // the clouds sit at their origin; at the left edge they stand 12 * 0.5 = 6 to the right.
    const Vector2 along(engine::InverseLerp(outline.x, outline.XMax(), camera.x),
                        engine::InverseLerp(outline.y, outline.YMax(), camera.y));
    for (const Ref<SceneObject>& clouds : {ui->homeDecorations ? ui->homeDecorations->cloudTran : nullptr,
                                           ui->weekendEventBg ? ui->weekendEventBg->cloudTran : nullptr}) {
        if (clouds)
            clouds->SetLocalPosition({kCloudTravel * (0.5f - along), 0});
    }
}

} // namespace

void CameraManager::Describe(Fields& fields) {
    fields.Add("shakeHandler", m_shakeHandler);
    fields.Add("homeAreaCollider", m_homeAreaCollider);
    fields.Add("poly", poly);
    fields.Add("LockedToHorizontal", LockedToHorizontal);
    fields.Add("zoomMin", zoomMin);
    fields.Add("zoomMax", zoomMax);
}

void CameraManager::OnCreated() {
    s_instance = this;
    m_camera = GetComponent<engine::Camera>();
    // Kept as the reference size for ZoomCounteractionScale.
    StartingZoom = m_camera->orthographicSize;
    if (m_homeAreaCollider) {
        // The box is read once here, so the collider itself can be switched off.
        m_homeBounds = m_homeAreaCollider->WorldBounds();
        m_homeAreaCollider->SetEnabled(false);
    }
    m_zoomIsFor4x3 = GameLoader::UseAspect4x3();
    Screen::Changed.Subscribe(this, &CameraManager::OnScreenChanged);
}

void CameraManager::OnScreenChanged() {
    const bool is4x3 = GameLoader::UseAspect4x3();
    // Stores the new shape and compares it with the old one in a single step, so a resize that
    // keeps the shape leaves the zoom alone.
    if (is4x3 == std::exchange(m_zoomIsFor4x3, is4x3))
        return;
    float ratio = LevelData::StartZoomMultiplierIf4x3;
    if (const Shared<Level> level = Game::Instance() ? Game::Instance()->CurrentLevel : nullptr; level && level->Data) {
        const LevelData& data = *level->Data;
        // A level's own pair of zooms replaces the general ratio: 12 over 10 gives 1.2, so a zoom
        // of 8 becomes 9.6 on entering 4:3 and returns to 8 on leaving it, unless the clamp cut
        // it. Both numbers must be positive, since the ratio is also used as a divisor.
        if (data.HasStartCameraVars && data.StartZoom4x3Override > 0 && data.StartCameraVars.z > 0)
            ratio = data.StartZoom4x3Override / data.StartCameraVars.z;
    }
    SetZoom(std::clamp(Zoom() * (is4x3 ? ratio : 1 / ratio), zoomMin, zoomMax));
    StayInBounds();
}

Ref<engine::Camera> CameraManager::Camera() {
    return s_instance ? s_instance->m_camera : nullptr;
}

Ref<Component_ShakeWatcher> CameraManager::ShakeHandler() {
    return s_instance ? s_instance->m_shakeHandler : nullptr;
}

bool CameraManager::IsUserInputState() const {
    return CameraInPreDragBuffer() || CameraBeingDragged() || m_state == CameraStateID::DragResidual;
}

Vector3 CameraManager::Position() {
    return s_instance ? s_instance->Object()->Position() : Vector3(0);
}

float CameraManager::Zoom() {
    return Camera() ? Camera()->orthographicSize : 0;
}

void CameraManager::SetZoom(float orthographicSize) {
    if (Camera())
        Camera()->orthographicSize = orthographicSize;
}

// Multiplying an object's scale by this keeps its size on the screen: after zooming from 10 to 5
// the factor is 0.5.
float CameraManager::ZoomCounteractionScale() {
    return s_instance ? Zoom() / s_instance->StartingZoom : 1;
}

Vector3 CameraManager::ScreenSizeInWorldCoords() {
    return Camera() ? Vector3(Camera()->VisibleRect().Size(), 0) : Vector3(0);
}

Vector3 CameraManager::ScreenCenterWorldCoords() {
    return Camera() ? Camera()->ScreenToWorldPoint(Screen::Size() / 2.0f) : Vector3(0);
}

float CameraManager::ScreenWidthHeightFactorInWorldCoords() {
    return (ScreenSizeInWorldCoords().x + ScreenSizeInWorldCoords().y) / 2;
}

float CameraManager::ScreenLengthToWorldLength(float pixels) {
    // The screen's height shows twice the half height: at a half height of 10 on 1000 pixels, 50
    // pixels are 1 unit.
    return Camera() ? pixels * 2 * Camera()->HalfHeight() / Screen::Size().y : 0;
}

float CameraManager::HorizontalLockYPos() const {
    return LockedToHorizontal && poly ? OutlineMiddleAt(X()) : Y();
}

void CameraManager::LateUpdate_Custom() {
    switch (m_state) {
    case CameraStateID::Idle: LateUpdate_Idle(); break;
    case CameraStateID::PreDragBuffer: StepPreDrag(); break;
    case CameraStateID::Drag: StepDrag(); break;
    case CameraStateID::DragResidual: StepDragResidual(); break;
    case CameraStateID::GlideToFollowTarget:
    case CameraStateID::Follow: StepFollow(); break;
    // Ends in Idle even when the target is gone, so a vanished object cannot hold the camera in
    // this state.
    case CameraStateID::JumpToObject:
        if (m_target)
            PlaceAt(Vector2(m_target->DrawnCenter()) + m_centerOffset);
        m_state = CameraStateID::Idle;
        break;
    case CameraStateID::JumpToPosition:
        PlaceAt(m_focusPoint + m_centerOffset);
        FinishTransition();
        break;
    case CameraStateID::GlideToPosition: StepGlideToPosition(); break;
    }
    CheckForZoom();
    StayInBounds();
    // Added after the limits, so a shake near the edge is not clamped away in the same update.
    if (m_shakeHandler)
        PlaceAt(Position2D() + m_shakeHandler->ShakeAmountThisFrame);
}

void CameraManager::LateUpdate_Raycast() {
    const auto touches = engine::Input::Touches();
    // The listener test comes last, so the raycast is made only when a touch has just begun and
    // someone wants the result.
    if (!touches.empty() && touches[0].phase == engine::TouchPhase::Began && InputCheckAction.HasListeners())
        InputCheckAction.Raise(engine::EventSystem::RaycastAll(touches[0].position));
}

void CameraManager::LateUpdate_Idle() {
    if (!CheckForDrag())
        CheckForEdgeScrolling();
}

// Coasting and following call this too, so a new press takes the camera over from either. Dropping
// the target and the offset here ends the follow.
bool CameraManager::CheckForDrag() {
    if (!InputManager::InputJustPressed(KeyInputID::MainAction) || InputManager::TutorialLocksCamera() ||
        InputManager::Overlay_HasPriority() || PressBelongsToAnObject())
        return false;
    m_state = CameraStateID::PreDragBuffer;
    m_target = nullptr;
    m_centerOffset = Vector2(0);
    m_initialDragTapLocation_Screen = InputManager::MouseFingerPosition();
    // Speeds from an earlier pan must not count in the average taken when this one ends.
    m_dragDisplacementHistory.clear();
    return true;
}

// This and the pan ask whether the finger is still down, since the frame in which it lifted may have gone unseen.
void CameraManager::StepPreDrag() {
    if (!InputManager::IsDown(KeyInputID::MainAction)) {
        m_state = CameraStateID::Idle;
        return;
    }
    // While locked, the press stays in this state until the finger lifts: it neither turns into a
    // pan nor raises the action.
    if (isLocked)
        return;
    const float pixels = engine::Distance(m_initialDragTapLocation_Screen, InputManager::MouseFingerPosition());
    // The threshold is in inches, so the finger has to travel the same real distance on a dense
    // screen as on a coarse one.
    if (InputManager::ScreenToInches(pixels) >= k_dragScreenThresholdInches)
        m_state = CameraStateID::Drag;
    Action_ClickOrMoveInWorld.Raise();
}

void CameraManager::StepDrag() {
    // The sign is reversed so that the land follows the finger. This runs before the lift is
    // tested, because it adds the history entry that pop_back takes off.
    DisplaceCamera(-InputManager::MouseFingerFrameDisplacementWorldSpace());
    if (InputManager::IsDown(KeyInputID::MainAction))
        return;

    // The newest frame is left out: a finger slows as it lifts.
    m_dragDisplacementHistory.pop_back();
    m_residualVelocityAtMouseUp = Vector2(0);
    // Averages at most three frames: 0.2, 0.3 and 0.4 give 0.3. If the pan lasted a single frame,
    // nothing is left, the loop does not run and the velocity stays zero.
    for (const Vector2& displacement : m_dragDisplacementHistory)
        m_residualVelocityAtMouseUp += displacement / static_cast<float>(m_dragDisplacementHistory.size());
    m_residualDragTime.Set(residualDragTime);
    m_state = CameraStateID::DragResidual;
}

void CameraManager::StepDragResidual() {
    if (CheckForDrag())
        return;
    // The cube makes the pan lose most of its speed early: with 0.5 left, the factor is 0.125.
    // Once the timer has stopped the velocity is 0, so the test at the end is sure to return to
    // Idle.
    const float left = m_residualDragTime.Going() ? m_residualDragTime.PercentLeft() : 0;
    const Vector2 velocity = m_residualVelocityAtMouseUp * (left * left * left);
    DisplaceCamera(velocity);
    m_residualDragTime.Update(Time::Delta());
    if (engine::Length(velocity) <= k_residualVelocityMagnitudeTolerance)
        m_state = CameraStateID::Idle;
}

void CameraManager::CheckForEdgeScrolling() {
    // Edge scrolling serves only to carry a dragged object beyond the visible part.
    if (isLocked || !MasterObjectMover::IsDraggingObject())
        return;
    const Vector2 depth(EdgeDepth(InputManager::MouseFingerXPercent()), EdgeDepth(InputManager::MouseFingerYPercent()));
    // At full depth, a screen 1000 pixels wide and a frame of 0.02 s give 0.55 * 1000 * 0.02 = 11
    // pixels, converted to world units.
    if (depth != Vector2(0))
        DisplaceCamera(depth * ScreenLengthToWorldLength(k_edgeScrollMaxSpeed * Screen::Size().x * Time::Delta()));
}

void CameraManager::DisplaceCamera(Vector2 moveBy) {
    // Done before the displacement is recorded, so the coasting after a locked pan has no vertical
    // part either.
    if (LockedToHorizontal)
        moveBy.y = 0;
    if (CameraBeingDragged()) {
        m_dragDisplacementHistory.push_back(moveBy);
        if (m_dragDisplacementHistory.size() > k_dragDisplacementHistorySize)
            m_dragDisplacementHistory.pop_front();
    }
    PlaceAt(Vector2(X(), HorizontalLockYPos()) + moveBy);
}

void CameraManager::CheckForZoom() {
    if (InputManager::ZoomUnits() == 0) {
        InputManager::ZoomSkipped();
        return;
    }
    InputManager::PreZoom();
    // The size changes between PreZoom and PostZoom, so the input manager can look at the view
    // before and after.
    SetZoom(CalculateOrthoSize());
    InputManager::PostZoom();
}

float CameraManager::CalculateOrthoSize() const {
    // Positive units zoom in: 0.1 units make the factor 1 - 10 * 0.1 * 0.12 = 0.88, and a size of
    // 10 becomes 8.8.
    const float size = Zoom() * (1 - 10 * InputManager::ZoomUnits() * k_zoomMultiplier);
    return std::max(zoomMin, std::min(zoomMax, size));
}

void CameraManager::PlaceAt(Vector2 position) {
    Object()->SetPosition({position, Object()->Position().z});
}

void CameraManager::CenterAt(float worldX, float worldY, Callback onTransitionComplete) {
    // A callback still waiting from an earlier move is replaced without being called.
    m_onCameraTransitionComplete = std::move(onTransitionComplete);
    m_focusPoint = {worldX, LockedToHorizontal ? HorizontalLockYPos() : worldY};
    m_centerOffset = Vector2(0);
    m_state = CameraStateID::JumpToPosition;
}

void CameraManager::CenterOn(const Ref<DrawnObject>& target) {
    if (!target)
        return;
    m_target = target;
    m_centerOffset = Vector2(0);
    m_state = CameraStateID::JumpToObject;
}

void CameraManager::SetFollowTarget(const Ref<DrawnObject>& target, bool useGlide) {
    if (isLocked || !target)
        return;
    m_target = target;
    m_centerOffset = Vector2(0);
    // A glide turns into a plain follow once it has caught up with the target.
    m_state = useGlide ? CameraStateID::GlideToFollowTarget : CameraStateID::Follow;
}

void CameraManager::ClearFollowTarget() {
    m_target = nullptr;
    m_centerOffset = Vector2(0);
    // Only the following states are ended; a pan or a move to a point goes on.
    if (m_state == CameraStateID::GlideToFollowTarget || m_state == CameraStateID::Follow)
        m_state = CameraStateID::Idle;
}

void CameraManager::SwoopTo(float worldX, float worldY) {
    SwoopTo(worldX, worldY, 0, 0, 0, 0);
}

void CameraManager::SwoopTo(float worldX, float worldY, Callback onTransitionComplete, float swoopSpeed) {
    m_onCameraTransitionComplete = std::move(onTransitionComplete);
    SwoopTo(worldX, worldY);
    m_swoopSpeed = swoopSpeed;
}

void CameraManager::SwoopTo(float worldX, float worldY, int screenLeftXDeltaPx, int screenRightXDeltaPx,
                            int screenBottomYDeltaPx, int screenTopYDeltaPx) {
    // The offset has to be set first, since the outline's middle is looked up at the shifted x.
    SetCameraCenterOffset(screenLeftXDeltaPx, screenRightXDeltaPx, screenBottomYDeltaPx, screenTopYDeltaPx);
    m_focusPoint = {worldX, LockedToHorizontal ? HorizontalLockYPos() : worldY};
    if (poly)
        m_focusPoint.y = OutlineMiddleAt(worldX + m_centerOffset.x);
    m_state = CameraStateID::GlideToPosition;
}

// Shifts the camera so that the focus point appears in the middle of the part of the screen left
// free. The deltas move the edges, so covering the right or the top takes a negative number. With
// 1000 by 600 pixels and 200 covered on the left, the free middle is at 600 instead of 500, and
// the offset is -100 pixels across, turned into world units.
void CameraManager::SetCameraCenterOffset(int screenLeftXDeltaPx, int screenRightXDeltaPx, int screenBottomYDeltaPx,
                                          int screenTopYDeltaPx) {
    if (!m_camera)
        return;
    const Vector2Int screen(Screen::Width(), Screen::Height());
    const Vector2Int low(screenLeftXDeltaPx, screenBottomYDeltaPx);
    const Vector2Int high = screen + Vector2Int(screenRightXDeltaPx, screenTopYDeltaPx);
    m_centerOffset = Vector2(screen / 2 - (low + (high - low) / 2)) * ScreenLengthToWorldLength(1);
    if (LockedToHorizontal)
        m_centerOffset.y = 0;
}

void CameraManager::TweenTo(Vector3 position, float orthographicSize, float duration) {
    // A follow would set its own position in every update and overwrite the tween.
    ClearFollowTarget();
    engine::Tweens::Move(Object(), position, duration).SetEase(engine::Ease::InOutQuad);
    engine::Tweens::Field(m_camera, &engine::Camera::orthographicSize, orthographicSize, duration)
        .SetEase(engine::Ease::InOutQuad);
}

void CameraManager::StepFollow() {
    if (!m_target) {
        ClearFollowTarget();
        return;
    }
    const Vector2 point = Vector2(m_target->DrawnCenter()) + m_centerOffset;
    if (m_state == CameraStateID::Follow)
        PlaceAt(point);
    // CheckForDrag stands first so that it is asked while following too; the other way round, a
    // press could not interrupt a follow.
    if (CheckForDrag() || m_state == CameraStateID::Follow)
        return;
    if (GlideTowards(point, k_SwoopDistanceRatioToCoverPer60thSecond))
        m_state = CameraStateID::Follow;
}

void CameraManager::StepGlideToPosition() {
    // Aims at the nearest point the limits allow. Toward a point beyond them, the view would be
    // pulled back in every update, never arrive, and never call the waiting callback.
    if (!GlideTowards(NearestReachable(m_focusPoint + m_centerOffset), m_swoopSpeed))
        return;
    m_centerOffset = Vector2(0);
    // The usual speed is restored before FinishTransition, whose callback may start a swoop with a
    // speed of its own.
    if (m_onCameraTransitionComplete)
        m_swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond;
    FinishTransition();
}

// True on arrival.
bool CameraManager::GlideTowards(Vector2 point, float sharePer60th) {
    // Scaled by the frame time: a share of 0.1 in a frame of 1/30 s covers 0.2 of the way, so from
    // 0 toward 10 the step ends at 2.
    const Vector2 next = engine::Lerp(Position2D(), point, sharePer60th * Time::Delta() * 60);
    const bool arrived = engine::Distance(next, point) <= k_SwoopDistanceTolerance;
    PlaceAt(arrived ? point : next);
    return arrived;
}

// The callback comes last, so that it may start another move.
void CameraManager::FinishTransition() {
    m_state = CameraStateID::Idle;
    // The field is emptied before the call; clearing it afterwards would wipe out a callback set
    // by a move that this one starts.
    if (const Callback done = std::exchange(m_onCameraTransitionComplete, nullptr))
        done();
}

// The box within which the whole view must stay, where there is one.
std::optional<Rect> CameraManager::OutlineLimit() const {
    // The home box takes precedence over the weekend background. With neither, the callers turn to
    // `bounds`.
    if (isHomeArea || isInFriendArea)
        return m_homeBounds.Flat();
    if (const auto ui = InLevel_UIEventHandler::Instance(); ui && ui->weekendEventBg)
        return ui->weekendEventBg->bounds;
    return std::nullopt;
}

// When the view is larger than the box, its right and top edges hold.
Vector2 CameraManager::ClampedToOutline(Vector2 position, const Rect& outline) const {
    const Vector2 half = m_camera->VisibleRect().Size() / 2.0f;
    // The upper limit is applied last and wins: a box from 0 to 20 and a half view of 15 give
    // first 15, then 20 - 15 = 5.
    return glm::min(glm::max(position, outline.Min() + half), outline.Max() - half);
}

Vector2 CameraManager::NearestReachable(Vector2 position) const {
    if (const std::optional<Rect> outline = OutlineLimit())
        return ClampedToOutline(position, *outline);
    // `bounds` limits the centre of the view, whereas an outline limits its edges.
    return InLevel_UIEventHandler::Exists() ? Vector2(bounds.ClosestPoint({position, 0})) : position;
}

// The cap on the half height is written in each call and goes back to 0 without a box, so one
// area's cap does not linger in the next.
void CameraManager::StayInBounds() {
    const std::optional<Rect> outline = OutlineLimit();
    // An upright window, shown the width of a squarer one, sees no more above and below than the box holds.
    m_camera->widestHalfHeight = outline ? outline->height / 2 : 0;
    if (outline)
        StayInBounds_ByOutline(*outline);
    else if (InLevel_UIEventHandler::Exists())
        StayInBounds_Sub();
}

void CameraManager::StayInBounds_ByOutline(const Rect& outline) {
    const Vector2 clamped = ClampedToOutline(Position2D(), outline);
    if (clamped != Position2D())
        Object()->SetPosition({clamped, kDepth});
    // The clouds are placed even when nothing was clamped, because they move with the view inside
    // the box as well.
    PlaceClouds(clamped, outline);
}

void CameraManager::StayInBounds_Sub() {
    // A move to a point ends within the limits by itself, and someone may be waiting for it.
    if (m_state == CameraStateID::GlideToPosition)
        return;
    const Vector2 position = Position2D();
    // On the world map a position inside the bounds goes on too, so that a polygon can still draw
    // the view to its middle.
    if (bounds.Contains({position, 0}) && Game::GameState != GameStateID::WorldMap)
        return;

    Vector2 rest = bounds.ClosestPoint({position, 0});
    if (poly)
        rest.y = OutlineMiddleAt(position.x);
    // Covers about a third of the overshoot in each update: 3 units outside become 2.01, which
    // feels like a spring rather than a wall.
    Object()->SetPosition({engine::Lerp(position, rest, k_outOfBoundsSpringFactor), kDepth});
    PlaceAt({X(), HorizontalLockYPos()});
    // The comparison depends on the order in which the states are declared. An automatic move is
    // cancelled here so that it does not pull against the spring. A JumpToPosition seen at this
    // point was set by a callback earlier in the same update, and must survive until the next one
    // carries it out.
    if (m_state >= CameraStateID::GlideToFollowTarget && m_state != CameraStateID::JumpToPosition) {
        m_state = CameraStateID::Idle;
        m_centerOffset = Vector2(0);
    }
}

// Finds where the outline crosses the vertical line at x and returns the middle between the lowest
// and the highest crossing: 2 and 8 give 5. Where nothing crosses, the centre of `bounds` stands
// in. `poly` must be set, which the callers test first.
float CameraManager::OutlineMiddleAt(float x) const {
    const Vector2 origin = poly->Object()->Position();
    const std::vector<Vector2>& points = poly->Points();
    std::vector<float> heights;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 from = origin + points[i];
        // The remainder joins the last point to the first and closes the outline.
        const Vector2 to = origin + points[(i + 1) % points.size()];
        // The strict comparison leaves out vertical edges, for which InverseLerp would have no
        // span to divide by.
        if (std::min(from.x, to.x) < x && x < std::max(from.x, to.x))
            heights.push_back(engine::Lerp(from.y, to.y, engine::InverseLerp(from.x, to.x, x)));
    }
    return heights.empty() ? bounds.center.y : (std::ranges::min(heights) + std::ranges::max(heights)) / 2;
}

Shared<SaveData_Camera> CameraManager::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_Camera>();
    record->m_position = Object()->Position();
    record->m_orthographicSize = m_camera->orthographicSize;
    return record;
}

void CameraManager::InitFromSaveData(const Shared<SaveData_Camera>& data) {
    if (!data)
        return;
    Object()->SetPosition(data->m_position);
    // A saved size below the narrowest zoom is raised to it; a larger one is taken as it is.
    m_camera->orthographicSize = std::max(data->m_orthographicSize, k_zoomNarrowest_InLevel);
}
