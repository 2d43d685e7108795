/*
 * Carries one carpet cell from unrolling to removal. Each view registers with the shared smooth
 * grid, which draws the lying carpet from the corner flags that the view sets, so the flags must
 * change before the grid is told to update. A timed state decides what shows, and a dead model
 * takes the view off the board while its last animation still runs.
 */
#include "match3/mechanics/views/red_carpet_addition.h"

#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(RedCarpetMove);

Ref<SceneObject> RedCarpetSmoothGrid::Holder() const {
    return Running::Board().GetHolder(GridHolderType::RedCarpet);
}

std::string RedCarpetSmoothGrid::GetAssetPath(int id) const {
    return fmt::format("Level/RedCarpetSmooth/RedCarpetSmooth{}", id);
}

void RedCarpetAddition::InitView() {
    Addition::InitView();
    m_state.Enter(State::None);
    m_redCarpetSmoothGrid = Running::Controller().CurRedCarpetSmoothGrid.Get();
    m_redCarpetSmoothGrid->AddView(model()->Position(), this);
}

// Asking for the current state does nothing, so its clock is not restarted and its effect is not
// played twice.
void RedCarpetAddition::SetState(State state) {
    if (m_state.Is(state))
        return;
    m_state.Enter(state);
    switch (state) {
    case State::Still: return ShowCorners(true, true);
    case State::ScrollingPart1: return ShowCorners(false, false);
    case State::Eliminate:
        ShowAnim("eliminate");
        return Running::ShowEffect("Effects/Particle/carpet/carpet_eliminate", PlaceOf(model()->Position()), 2);
    case State::Destoryed: return DestroySelf();
    default: return;
    }
}

// The flags are named from the corners' side, so the right ones draw the left half of the cell.
void RedCarpetAddition::ShowCorners(bool left, bool right) {
    leftUpActive = leftDownActive = left;
    rightUpActive = rightDownActive = right;
    m_redCarpetSmoothGrid->UpdateView(model()->Position());
}

void RedCarpetAddition::BeginScroll() {
    if (!m_state.Is(State::Still) && !m_state.Is(State::ScrollingPart2))
        SetState(State::ScrollingPart1);
}

void RedCarpetAddition::ScrollPart2(bool leftToRight) {
    if (m_state.Is(State::Still))
        return;
    // The corners are set here because SetState knows no direction. With leftToRight true the
    // right flags go on, and these draw the left half, where the unrolling starts.
    ShowCorners(!leftToRight, leftToRight);
    SetState(State::ScrollingPart2);
}

void RedCarpetAddition::ScrollDown() {
    // A cell taken up in mid-scroll must not become Still: leaving Eliminate would stop that
    // state's clock, and Update would not destroy the view.
    if (!m_isTakenUp)
        SetState(State::Still);
}

bool RedCarpetAddition::ShowCollectAnim(int index) {
    m_isTakenUp = true;
    childNode->SetActive(true);
    if (index < 0) {
        SetState(State::Eliminate);
        return false;
    }
    SetIsGridMasked(false);
    ShowAnim("tanzifei");
    Running::Effects().ItemFlyToTargetByAnimCurve(Object(), index, false, 0, EffectController::CURVE_ITEM_FLY,
                                                  Guard(this, [this] { CollectFlyOver(); }));
    return true;
}

void RedCarpetAddition::OnHPChange() {
    if (!model()->IsDead())
        return;
    // A view already flying to a target is destroyed when the flight ends; any other plays the
    // eliminate animation, which a negative index selects.
    if (!m_isTakenUp)
        ShowCollectAnim(-1);
    OnRecycled();
    Running::Board().RemoveFromMap(this);
    m_redCarpetSmoothGrid->RemoveView(model()->Position());
}

void RedCarpetAddition::Update() {
    m_state.Tick();
    if (m_state.IsPast(State::Eliminate, 0.6f))
        SetState(State::Destoryed);
}

void RedCarpetMove::OnStarted() {
    // isLeft is read just this once, so it has to be set before the component starts.
    GetComponentInChildren<engine::Rig>()->flipX = isLeft;
}

void RedCarpetMove::FadeAway() {
    constexpr float kSeconds = 0.1f;
    const Vector3 end = Object()->LocalPosition() - Vector3(0.2f, 0, 0);
    CustomActionExtension::RunActions(Object(), KKSpawn(KKFadeOut(kSeconds), KKMoveTo(kSeconds, end)), KDestroy());
}

} // namespace match3
