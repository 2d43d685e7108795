/*
 * Draws the tutorial's overlay and decides which touches get past it to the control that a step
 * points at. A follower tracks that control each frame, places itself and a show object over its
 * centre, and passes its screen rectangle to the touch filter. The layer also shows the dialogue
 * bubble and creates show objects, which play enter and out actions found by name. A separate
 * detector reports a single tap to whoever listens.
 */
#include "progress/tutorial/ui_tutor_layer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "progress/tutorial/actions/action_sequence.h"
#include "progress/tutorial/actions/game_action_manager.h"
#include "progress/tutorial/ui_dialogue_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"

namespace QelmCore {

// --- The touch filter ---

REGISTER_COMPONENT(UI_RayIgnore);

void UI_RayIgnore::Describe(Fields&) {}

// With a positive `dt` the zone is applied later, and the earlier one stays in force meanwhile.
// Either way the callback runs after the new bounds are set.
void UI_RayIgnore::SetNotIgnoreScreenZone(float l, float r, float t, float b, float dt, std::function<void()> cb) {
    if (dt > 0)
        StartRoutine(ApplyZoneAfter(dt, l, r, t, b, std::move(cb)));
    else
        ApplyZone(l, r, t, b, std::move(cb));
}

Routine UI_RayIgnore::ApplyZoneAfter(float dt, float l, float r, float t, float b, std::function<void()> cb) {
    co_await WaitRealSeconds(dt);
    ApplyZone(l, r, t, b, std::move(cb));
}

void UI_RayIgnore::ApplyZone(float l, float r, float t, float b, std::function<void()> cb) {
    mCallBack = std::move(cb);
    enable = true;
    left = l;
    right = r;
    top = t;
    bottom = b;
    if (mCallBack)
        mCallBack();
}

// A point in the zone is not valid, so the touch doesn't land on this object; points elsewhere do.
// The edges count as inside: with left 100, right 300, bottom 50 and top 150, the point (100, 150)
// is let by and (99, 150) is caught. While the component or `enable` is off, every point is valid.
bool UI_RayIgnore::IsRaycastLocationValid(Vector2 screenPoint) const {
    const bool inZone =
        screenPoint.x >= left && screenPoint.x <= right && screenPoint.y >= bottom && screenPoint.y <= top;
    return !(IsEnabled() && enable && inZone);
}

// --- The layer ---

REGISTER_COMPONENT(UI_TutorLayer);

void UI_TutorLayer::Describe(Fields& fields) {
    fields.Add("mask", MaskLayer_);
    fields.Add("filter", UI_RayIgnore_);
    fields.Add("dialogueTip", dialogueTip);
    fields.Add("group", group);
}

void UI_TutorLayer::LateUpdate() {
    const Ref<UI_TutorManager> runner = UI_TutorManager::Instance();
    const Shared<UI_TutorAtomBaseData> step = runner ? runner->CurrentStep() : nullptr;
    // A step that points at the garden gives way while some panel is in the stack. The layer turns
    // transparent instead of inactive, so this update keeps running and can bring it back.
    m_givesWay = step && step->PointsAtGarden() && UISystem::Instance().HasUIInStack();
    if (group)
        group->alpha = m_givesWay ? 0.0f : 1.0f;
}

void UI_TutorLayer::ShowDialogue(const std::string& icon, const std::string& content, bool showProfile) {
    if (!dialogueTip)
        return;
    // The content is filled in before the object is activated, so the bubble doesn't appear with
    // its previous line.
    dialogueTip->ShowDialogue(icon, content, showProfile);
    dialogueTip->Object()->SetActive(true);
}

void UI_TutorLayer::HideDialog() {
    if (!dialogueTip)
        return;
    dialogueTip->HideDialogue();
    dialogueTip->Object()->SetActive(false);
}

Ref<SceneObject> UI_TutorLayer::AddShowObject(const std::string& address) {
    // An unknown address gives a warning and null, so callers have to allow for no object.
    if (!engine::Templates::Exists(address)) {
        Log::Warning("The tutorial has no show object called {}", address);
        return nullptr;
    }
    const Ref<SceneObject> shown = Instantiate(address, Object());
    shown->SetLayerRecursively(Object()->Layer());
    shown->SetAsLastSibling();
    UI_TutorShowObject::RunEnterActions(shown);
    return shown;
}

// --- Show objects ---

REGISTER_COMPONENT(UI_TutorShowObject);

void UI_TutorShowObject::Describe(Fields& fields) {
    // By the names of game actions, whose sequences they play.
    fields.Add("enterAction", m_enterActionName);
    fields.Add("outAction", m_outActionName);
}

// The names are resolved once, on loading. An empty or unknown name leaves its action unset, and
// the matching Run method then starts nothing.
void UI_TutorShowObject::OnLoaded() {
    if (!m_enterActionName.empty())
        if (const auto action = GameActionManager::Instance().GameActionByName(m_enterActionName))
            EnterAction_ = action->m_Action;
    if (!m_outActionName.empty())
        if (const auto action = GameActionManager::Instance().GameActionByName(m_outActionName))
            OutAction_ = action->m_Action;
}

void UI_TutorShowObject::RunEnterAction() {
    if (EnterAction_)
        EnterTween_ = EnterAction_->Run(Object());
}

void UI_TutorShowObject::RunOutAction() {
    // The enter tween is stopped first, or both could drive the same object at once when it leaves
    // before it has fully entered.
    EnterTween_.Kill();
    if (OutAction_)
        OutAction_->Run(Object());
}

void UI_TutorShowObject::RunEnterActions(const Ref<SceneObject>& root) {
    for (const Ref<UI_TutorShowObject>& shown : root->GetComponentsInChildren<UI_TutorShowObject>())
        shown->RunEnterAction();
}

void UI_TutorShowObject::RunOutActions(const Ref<SceneObject>& root) {
    for (const Ref<UI_TutorShowObject>& shown : root->GetComponentsInChildren<UI_TutorShowObject>())
        shown->RunOutAction();
}

// --- The click detector ---

REGISTER_COMPONENT(UI_TutorClick);

void UI_TutorClick::OnPointerDown(engine::PointerEvent& event) {
    PointDownPos_ = event.position;
}

void UI_TutorClick::OnPointerClick(engine::PointerEvent& event) {
    const Vector2 moved = event.position - PointDownPos_;
    // Squared lengths are compared, so a pointer that moved 10 units or more counts as a drag: (6,
    // 8) gives 36 + 64 = 100 and is ignored, while (6, 7) gives 85 and passes.
    if (glm::dot(moved, moved) >= 100 || mEventUsed)
        return;
    // Set before raising, so a further click caused by a listener is ignored. The detector reports
    // one click and then stays silent.
    mEventUsed = true;
    OnClick.Raise();
}

// --- The follower ---

REGISTER_COMPONENT(UI_TudorTouchZoneFollow);

// With a positive delay the first zone waits until the delay has run out, and `afterAction` is
// then called once. With no delay the zone follows from the first LateUpdate, and the action isn't
// called.
void UI_TudorTouchZoneFollow::Init(const Ref<UI_TutorLayer>& layer, const Ref<engine::RectTransform>& controlRect,
                                   const Ref<engine::Canvas>& canvas, const Ref<SceneObject>& showObject, float delay,
                                   std::function<void()> afterAction) {
    mUI_TutorLayer_ = layer;
    mUI_TutorLayerRT_ = layer ? layer->Object()->GetComponent<engine::RectTransform>() : nullptr;
    mDestControlRT_ = controlRect;
    mWorldCanvas_ = canvas;
    mShowObject_ = showObject;
    mSetIgnoreZoneDelayTime_ = delay;
    mWillDelayCallAction_ = delay > 0;
    mAfterIgnoreZoneTimeAction_ = std::move(afterAction);
}

// The corners are used in the order bottom left, top left, top right, bottom right. Without a view
// camera they are returned as they are, taken as screen positions already.
std::array<Vector3, 4> UI_TudorTouchZoneFollow::ScreenCorners(const engine::RectTransform& control,
                                                              const engine::Canvas& canvas) {
    const Ref<engine::Camera> camera = canvas.ViewCamera();
    std::array<Vector3, 4> corners = control.WorldCorners();
    for (Vector3& corner : corners)
        corner = camera ? camera->WorldToScreenPoint(corner) : corner;
    return corners;
}

void UI_TudorTouchZoneFollow::PlaceAtCentre(const Ref<SceneObject>& object, const UI_TutorLayer& layer,
                                            const std::array<Vector3, 4>& corners) {
    const float left = corners[0].x, right = corners[3].x, bottom = corners[0].y, topRight = corners[2].y;
    const Vector2 centre{left + (right - left) * 0.5f, bottom + (topRight - bottom) * 0.5f};
    const Vector2 screen = engine::Screen::Size();
    if (const auto rect = layer.Object()->GetComponent<engine::RectTransform>()) {
        const Vector2 size = rect->Size();
        // Scales screen pixels to the layer's units and moves the origin to its middle, which
        // suits a layer that spans the screen. On a 2000 by 1000 screen with a 1000 by 500 layer,
        // the centre (1500, 250) becomes (750 - 500, 125 - 250) = (250, -125).
        object->SetLocalPosition(Vector3(centre.x * size.x / screen.x - size.x * 0.5f,
                                         centre.y * size.y / screen.y - size.y * 0.5f, corners[0].z));
    } else {
        object->SetPosition(Vector3(centre, corners[0].z));
    }
}

void UI_TudorTouchZoneFollow::LateUpdate() {
    // While the control or its camera is gone nothing moves, the last zone stays, and the delay
    // doesn't run down.
    if (!mUI_TutorLayer_ || !mDestControlRT_ || !mWorldCanvas_ || !mWorldCanvas_->ViewCamera())
        return;
    fourCorners = ScreenCorners(*mDestControlRT_, *mWorldCanvas_);
    PlaceAtCentre(Object(), *mUI_TutorLayer_, fourCorners);
    // Copied after this object has been placed, so the show object doesn't trail a frame behind.
    if (mShowObject_)
        mShowObject_->SetPosition(Object()->Position());
    const auto setZone = [this] {
        if (const auto filter = mUI_TutorLayer_->UI_RayIgnore_)
            filter->SetNotIgnoreScreenZone(fourCorners[0].x, fourCorners[3].x, fourCorners[1].y, fourCorners[0].y);
    };
    if (!mWillDelayCallAction_) {
        setZone();
        return;
    }
    mSetIgnoreZoneDelayTime_ -= Time::RealDelta();
    if (mSetIgnoreZoneDelayTime_ > 0)
        return;
    mWillDelayCallAction_ = false;
    setZone();
    // The action is moved out before the call, so it runs once and may call Init again without
    // replacing the function that is still running.
    if (auto after = std::exchange(mAfterIgnoreZoneTimeAction_, {}))
        after();
}

} // namespace QelmCore
