/*
 * Moves groups of HUD buttons off screen and back, and holds a few small screen helpers. The slide
 * is driven by one number, 0 at rest and 1 when out, from which Place works out the position of
 * each recorded button. Resting places are recorded once, after a delay, and until then Update
 * does nothing, so a slide asked for early waits with its timer untouched.
 */
#include "ui/hud/widgets/screen_components.h"

#include "engine/render/camera.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(Component_MainIconMove);
REGISTER_COMPONENT(CameraStackAutoAddUICamera);
REGISTER_COMPONENT(QzScreenTakeoverAnimation);
REGISTER_COMPONENT(QzStartupLoggingUI);
REGISTER_COMPONENT(HUD_EventCountdown);

namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDistance = 540;

} // namespace

void Component_MainIconMove::Describe(Fields& fields) {
    fields.Add("TopButtons", TopButtons);
    fields.Add("LeftButtons", LeftButtons);
    fields.Add("BottomButtons", BottomButtons);
    fields.Add("RightButtons", RightButtons);
    fields.Handler("SetMoveOut", this, &Component_MainIconMove::SetMoveOut);
    fields.Handler("SetDefault", this, &Component_MainIconMove::SetDefault);
    fields.Handler("OnEndMoveAction", this, &Component_MainIconMove::OnEndMoveAction);
}

Routine Component_MainIconMove::Initialized() {
    // The positions read below become the permanent resting places, so the wait has to come before
    // them.
    co_await WaitSeconds(kSettleSeconds);
    const auto record = [this](const std::vector<Ref<SceneObject>>& group, Vector3 direction) {
        for (const Ref<SceneObject>& node : group) {
            if (node)
                defaultButtonPosition.push_back({node, node->LocalPosition(), direction});
        }
    };
    record(TopButtons, {0, 1, 0});
    record(LeftButtons, {-1, 0, 0});
    record(BottomButtons, {0, -1, 0});
    record(RightButtons, {1, 0, 0});
    // Set last, since it lets Update begin to use the list.
    m_initialize = true;
}

void Component_MainIconMove::StartSlide(State state) {
    moveTimer.Set(kSlideSeconds);
    MoveState = state;
    // Starting from the present amount avoids a jump when a slide is reversed. Turning back at 0.5
    // covers half the distance in the same full second.
    moveStartVect = moveCurrentVect;
}

void Component_MainIconMove::OnEndMoveAction() {
    // Going idle also drops a slide that is still waiting for the resting places.
    MoveState = State::Idle;
    moveStartVect = 0;
    Place(0);
}

void Component_MainIconMove::Update() {
    if (!m_initialize || MoveState == State::Idle)
        return;
    moveTimer.Update(Time::Delta(), true);
    // Placed before the timer is checked, so that the last step is drawn before the state goes
    // idle.
    Place(engine::Lerp(moveStartVect, MoveState == State::SlidingOut ? 1.0f : 0.0f, moveTimer.PercentElapsed()));
    if (moveTimer.Done())
        MoveState = State::Idle;
}

void Component_MainIconMove::Place(float amount) {
    moveCurrentVect = amount;
    for (const Slid& slid : defaultButtonPosition) {
        // Each position is worked out from the resting place and not from the last position, so
        // errors do not add up. A left button resting at x = -300 stands at -570 when the amount
        // is 0.5.
        if (slid.node)
            slid.node->SetLocalPosition(slid.rest + slid.direction * amount * kSlideDistance);
    }
}

// Cameras are drawn in the order of their depths.
void CameraStackAutoAddUICamera::OnStarted() {
    const Ref<engine::Camera> ui = UISystem::Instance().UICamera();
    // The depth is only ever raised. With this camera at 7, an interface camera at 5 goes to 8,
    // while one at 10 stays.
    ui->depth = std::max(ui->depth, GetComponent<engine::Camera>()->depth + 1);
}

void QzScreenTakeoverAnimation::Describe(Fields& fields) {
    fields.Handler("OnTutorialConfirmClicked", this, &QzScreenTakeoverAnimation::OnTutorialConfirmClicked);
}

void QzScreenTakeoverAnimation::OnTutorialConfirmClicked() {
    // The callback runs first, while the object still exists.
    RunIfSet(_onTutorialConfirmed);
    Destroy(Object());
}

void QzStartupLoggingUI::Describe(Fields& fields) {
    fields.Add("UserIdLabel", UserIdLabel);
    fields.Add("VersionLabel", VersionLabel);
    fields.Add("LogLabel", LogLabel);
}
