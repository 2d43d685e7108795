/*
 * Drives the views of several blockers: a shared hop, a table whose plates drop one by one, and a
 * statue that changes its picture per hit. The table runs two layers of timed states, one for the
 * box and one in each plate, and Update ticks the plates before the box. Hits enter through
 * OnHPChange, which compares the model's Hp with LastHp and picks the next state. The plates keep
 * their own clocks, so a click or a return to Still does not stop those already waiting or
 * falling.
 */
#include "match3/mechanics/views/blocker_views.h"

#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/engine/running.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(ElementButton);
REGISTER_COMPONENT(ElementRedCarpetRolls);
REGISTER_COMPONENT(ElementTable);
REGISTER_COMPONENT(ElementStatue);

// Sets the flag and tests it in one step, so a second call during a hop changes nothing and
// returns false. The last action clears the flag again.
bool HoppingElement::HopWhole(float height, float growth) {
    constexpr float kSeconds = 1.0f / 7;
    if (std::exchange(m_isJumping, true))
        return false;
    // The argument of KKScaleTo is read here, before growth begins, so the way down ends at the
    // scale the object had at the start. Up and down take 1/7 s each, about 0.29 s together.
    CustomActionExtension::RunActions(
        Object(), KKSpawn(KKMoveBy(kSeconds, {0, height, 0}), KKScaleBy(kSeconds, growth)),
        KKSpawn(KKMoveBy(kSeconds, {0, -height, 0}), KKScaleTo(kSeconds, Object()->LocalScale())),
        WqCallFunc(this, [this] { m_isJumping = false; }));
    return true;
}

void ElementTable::Plate::Describe(Fields& fields) {
    fields.Add("anim", anim);
    fields.Add("index", index);
}

void ElementTable::Plate::SetState(PlateState next) {
    state.Enter(next);
    if (next == PlateState::InVisible) {
        anim->Object()->SetActive(false);
    } else if (next == PlateState::Droping) {
        anim->Play(index % 2 == 1 ? "egg_left" : "egg_right");
    } else if (next == PlateState::Still) {
        // A higher index gets a lower z: index 3 sits at -0.003. Entering Still also puts x and y
        // back to zero.
        anim->Object()->SetLocalPosition({0, 0, static_cast<float>(index) * Z_ORDER_BACK_FLOWER});
        anim->Play("egg");
    }
}

// ShakingAlive lasts only until the next update, which enters Still and so starts the "egg" clip
// afresh. A plate that is to go waits out its own waitTimeToDie, then falls for 0.567 s before it
// is hidden.
void ElementTable::Plate::Update() {
    state.Tick();
    if (state.Is(PlateState::ShakingAlive))
        SetState(PlateState::Still);
    else if (state.IsPast(PlateState::WaitingToDrop, waitTimeToDie))
        SetState(PlateState::Droping);
    else if (state.IsPast(PlateState::Droping, 0.567f))
        SetState(PlateState::InVisible);
}

void ElementTable::Describe(Fields& fields) {
    fields.Add("plates", plates);
}

void ElementTable::InitView() {
    Element::InitView();
    m_needToPlayStillAfterClick = true;
    SetState(State::Still);
    // Plates are filled from the front: with Hp 3, plates 0 to 2 are seated and the rest are
    // hidden.
    for (int i = 0; i < engine::CountOf(plates); ++i)
        plates[i].SetState(i < model()->Hp() ? PlateState::Still : PlateState::InVisible);
}

void ElementTable::SetState(State state) {
    m_state.Enter(state);
    if (state == State::Still) {
        ShowAnim("box");
        // Restarts only the plates the model still has. Those beyond Hp may be waiting or falling,
        // and must not be set back to "egg". The min guards the vector when Hp exceeds the number
        // of plates.
        for (int i = 0; i < std::min(model()->Hp(), engine::CountOf(plates)); ++i)
            plates[i].anim->Play("egg");
    }
    if (state == State::Shake || state == State::Click)
        ShowAnim("box_click");
    if (state == State::Shake)
        DropPlates();
}

// From the last one down. A plate that still waits from an earlier hit sets the pace for those after it.
void ElementTable::DropPlates() {
    const int kept = std::min(model()->Hp(), engine::CountOf(plates));
    const auto falling = std::count_if(plates.begin() + kept, plates.end(), std::mem_fn(&Plate::IsSeated));
    // The gap shrinks when many plates fall: three use the cap of 0.08 s, eight get 0.4 / 8 = 0.05
    // s. The inner max avoids a division by zero when no seated plate has to go.
    const float gap = std::min(CONFIG_SHAKING_DELAY_TOTAL / std::max(static_cast<float>(falling), 1.0f),
                               CONFIG_MAX_SHAKING_DELAY_TIME_SINGLE);
    float wait = 0;
    for (int i = engine::CountOf(plates) - 1; i >= 0; --i) {
        Plate& plate = plates[i];
        const bool isWaiting = plate.state.Is(PlateState::WaitingToDrop);
        if (!isWaiting && !plate.IsSeated())
            continue;
        if (i < kept) {
            plate.SetState(PlateState::ShakingAlive);
            continue;
        }
        // With ten seated plates and Hp down to 7, plates 9, 8 and 7 wait 0.08, 0.16 and 0.24 s.
        // If the first plate met is already waiting, its old time is the base and later ones add a
        // gap to it.
        wait = wait == 0 && isWaiting ? plate.waitTimeToDie : wait + gap;
        plate.waitTimeToDie = wait;
        // A plate that already waits gets a new limit but keeps its running clock, as entering the
        // state again would start the wait over.
        if (!isWaiting)
            plate.SetState(PlateState::WaitingToDrop);
    }
}

void ElementTable::Update() {
    for (Plate& plate : plates)
        plate.Update();
    m_state.Tick();
    if (m_state.IsPast(State::Shake, 1.1f) || m_state.IsPast(State::Click2, 0.6f) ||
        m_state.IsPast(State::Affect, 0.733f)) {
        SetState(State::Still);
    } else if (m_state.IsPast(State::Click, CONFIG_PLATE_CLICK_GAP)) {
        SetState(State::Click2);
    } else if (m_state.IsPast(State::Died, 1)) {
        // The box stays for 1 s after its death. If all plates were seated then, the last one
        // starts to fall after 0.4 s at most and is hidden at about 0.967 s, before the view goes.
        DestroySelf();
        SetState(State::None);
    }
}

void ElementTable::OnHPChange() {
    if (model()->Hp() == model()->LastHp || m_state.Is(State::Died))
        return;
    // Shake drops the plates from within SetState, but Died does not, hence the separate call
    // below.
    SetState(model()->IsDead() ? State::Died : State::Shake);
    if (!model()->IsDead())
        return;
    DropPlates();
    Running::Board().RemoveFromMap(this);
    Running::Effects().PlayElimElementEffect(this);
}

void ElementTable::ShowClickAnim() {
    if (m_state.Is(State::Click) || m_state.Is(State::Click2))
        SetState(State::Still);
    SetState(State::Click);
}

void ElementTable::PlayAffectedAni() {
    // Affect may restart itself by way of Still, but it does not interrupt a shake, a click or a
    // death.
    if (m_state.Is(State::Affect))
        SetState(State::Still);
    if (m_state.Is(State::Still))
        SetState(State::Affect);
}

void ElementTable::ShowJump(bool, float) {
    if (HopWhole(0.02f, 1.02f))
        PlayAffectedAni();
}

void ElementStatue::InitView() {
    Element::InitView();
    SetState(State::Still);
}

void ElementStatue::SetState(State state) {
    m_state = state;
    // The clip name counts up as Hp goes down: Hp 3 plays "1" and Hp 1 plays "3".
    if (state == State::Still)
        ShowAnim(std::to_string(4 - model()->Hp()));
}

void ElementStatue::OnHPChange() {
    Element::OnHPChange();
    if (model()->Hp() < model()->LastHp)
        SetState(model()->IsDead() ? State::Died : State::Breaking);
}

// A finished clip leads back to Still only from Breaking, and Still then picks the picture for the
// new Hp. A dead statue stays in Died.
void ElementStatue::OnAnimCompleteDelegate(const Shared<engine::ClipPlay>&) {
    if (m_state == State::Breaking)
        SetState(State::Still);
}

} // namespace match3
