/*
 * Floats a progress bar over a board object and refreshes it once a second through a callback.
 * Init adopts the bar, hangs it in the scene's canvas and looks up its parts, so it comes before
 * the speed-up methods, which search that bar. Update runs the callback and LateUpdate moves the
 * bar; both ask Verify first, so a meter without a bar or slider removes itself. A click on the
 * speed-up button goes to the meter, which passes it on to the stored callback.
 */
#include "fx/components/component_progress_meter.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "garden/board/camera/scene_info_service.h"
#include "ui/hud/keep_clear_of_hud.h"
#include "ui/widgets/progress_meter_time_down.h"

#include <limits>

REGISTER_COMPONENT(Component_ProgressMeterRider);
REGISTER_COMPONENT(Component_ProgressMeterState);
REGISTER_COMPONENT(Component_SpeedUpButton);

namespace {

// Added to the vertical displacement that the caller asks for: 0.5 puts the bar 0.8 above the
// place it follows.
constexpr float kLift = 0.3f;

} // namespace

void Component_ProgressMeter::Init(const Ref<SceneObject>& positionRelativeTo, const std::string& barPrefabName,
                                   float verticalDisplacement, bool searchForLabelToUpdate,
                                   float horizontalDisplacement) {
    Init(positionRelativeTo, Instantiate(barPrefabName), verticalDisplacement, searchForLabelToUpdate,
         horizontalDisplacement);
}

void Component_ProgressMeter::Init(const Ref<SceneObject>& positionRelativeTo, const Ref<SceneObject>& bar,
                                   float verticalDisplacement, bool searchForLabelToUpdate,
                                   float horizontalDisplacement) {
    m_positionRelativeTo = positionRelativeTo;
    m_displacement = {horizontalDisplacement, verticalDisplacement + kLift};
    ProgressBar = bar;
    bar->SetActive(true);
    if (const auto sceneUi = SceneUIController::Instance()) {
        bar->SetParent(sceneUi->Object(), false);
        bar->SetLayerRecursively(sceneUi->Object()->Layer());
    }
    bar->SetLocalEulerAngles(Vector3(0));
    // Set after the parenting, because the scale is local: 240 units of the bar span one unit of
    // its parent.
    bar->SetLocalScale(k_OverlaytoWorldProgressMeterScale);
    // The bar keeps out of the HUD's way as the garden's labels do, unless it belongs to a label that sees to both.
    if (!Object()->GetComponentInParent<KeepClearOfHud>())
        bar->GetOrAddComponent<KeepClearOfHud>();

    timeDownUI = bar->GetComponentInChildren<ProgressMeter_TimeDown>();
    slider_Progress = bar->GetComponentInChildren<engine::Slider>();
    // Both fields name the same text. Without the search, the refresher is handed whatever
    // t_Optional held before, which is null on a new meter.
    if (searchForLabelToUpdate)
        OptionalLabel = t_Optional = bar->GetComponentInChildren<engine::Text>();
    UpdatePosition();
}

void Component_ProgressMeter::UpdatePosition() {
    if (!ProgressBar || !m_positionRelativeTo)
        return;
    const Vector3 target = m_positionRelativeTo->Position() + Vector3(m_displacement, k_meterZAddition);
    // This runs every frame, so a bar that already stands in its place is left untouched.
    if (!engine::Approximately(target, ProgressBar->Position()))
        ProgressBar->SetPosition(target);
}

Rect Component_ProgressMeter::WorldRect() const {
    const Ref<engine::RectTransform> rect = ProgressBar ? engine::RectTransform::Of(ProgressBar) : nullptr;
    if (!rect)
        return {};
    // Starting at the opposite extremes lets the first corner set both. lowest() is needed because
    // min() of a float is the smallest positive value, not the most negative.
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : rect->WorldCorners()) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return Rect::FromMinMax(min, max);
}

// The lift is kept in the displacement, so repeated calls add up and LateUpdate does not undo
// them.
void Component_ProgressMeter::Lift(float by) {
    m_displacement.y += by;
    UpdatePosition();
}

// After false the meter is already marked for destruction, so the caller must stop there.
bool Component_ProgressMeter::Verify() {
    if (ProgressBar && slider_Progress)
        return true;
    Destroy(this);
    return false;
}

void Component_ProgressMeter::Detach() {
    // The bar may have a new meter before this one is gone.
    ProgressBar = nullptr;
    Destroy(this);
}

void Component_ProgressMeter::DetachProgressBar() {
    // The bar goes first, because Detach clears the only reference used to reach it here.
    if (ProgressBar)
        Destroy(ProgressBar);
    Detach();
}

Ref<Component_ProgressMeter> Component_ProgressMeter::CallOnUpdatePerSec(Refresher callback) {
    m_refresher = std::move(callback);
    return this;
}

void Component_ProgressMeter::TryInitSpeedUpButton(std::function<void()> event_SpeedUpButtonClicked) {
    m_speedUpComponent = ProgressBar ? ProgressBar->GetComponentInChildren<Component_SpeedUpButton>(true) : nullptr;
    if (!m_speedUpComponent)
        return;
    m_Event_SpeedUpButtonClicked = std::move(event_SpeedUpButtonClicked);
    // The button learns its meter before it is shown, so a click has somewhere to go.
    m_speedUpComponent->Init(this);
    // Monuments share the building bar, and cannot be sped up.
    m_speedUpComponent->Object()->SetActive(true);
}

void Component_ProgressMeter::ActivateSpeedUp() {
    if (m_speedUpComponent)
        m_speedUpComponent->Object()->SetActive(false);
}

void Component_ProgressMeter::SpeedUpButtonClicked() const {
    // Works on a copy, which stays valid if the callback replaces the stored one or destroys the
    // meter.
    if (const auto callback = m_Event_SpeedUpButtonClicked)
        callback();
}

void Component_ProgressMeter::Update() {
    if (!Verify() || !m_refresher)
        return;
    // Time gathers only once a refresher is set, since the check above returns first. The starting
    // value of 1 second is therefore still there for a prompt first refresh.
    if (!Time::SecondPassed(m_secondsGathered))
        return;
    // A copy again, as the refresher may set another one while it runs.
    const Refresher refresh = m_refresher;
    refresh(timeDownUI, t_Optional);
}

void Component_ProgressMeter::LateUpdate() {
    if (Verify())
        UpdatePosition();
}

void Component_ProgressMeterRider::Describe(Fields& fields) {
    fields.Add("OptionalLabel_1", OptionalLabel_1);
    fields.Add("OptionalLabel_2", OptionalLabel_2);
}

void Component_ProgressMeterState::SetActive(bool active) {
    m_active = active;
    ActiveMarker->SetActive(active);
}

void Component_SpeedUpButton::Clicked() {
    // A button that has not been given a meter through Init ignores the click.
    if (m_progressMeter)
        m_progressMeter->SpeedUpButtonClicked();
}
