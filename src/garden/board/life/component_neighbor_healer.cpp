/*
 * Runs a board object through a one-way chain of states: wait, count down, pulse, count down
 * again, heal its neighbours and die. A living object enters the first countdown by itself, while
 * a dead one waits until a neighbour is healed or a dead object beside it goes. A tap jumps
 * straight to the pulse. Update drives the chain, and the other entry points only move the state
 * forward.
 */
#include "garden/board/life/component_neighbor_healer.h"

#include "game/game.h"
#include "garden/board/cell.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Component_NeighborHealer);

namespace {

constexpr float kSecondsFromPulseToHeal = 0.75f;

} // namespace

void Component_NeighborHealer::OnStarted() {
    m_drawnObject = GetComponent<DrawnObject>();
    if (m_drawnObject && !m_drawnObject->IsIcon)
        return;
    SetEnabled(false);
    Destroy(this);
}

void Component_NeighborHealer::Init() {
    // The state is tested because a tap or a healed neighbour may have moved it on before the
    // first Update, and that progress must not be undone.
    if (IsSelfHealed() && m_state == NeighborHealStateID::NotStarted)
        m_state = NeighborHealStateID::CountDownBeforeVFX;
    m_initialized = true;
}

bool Component_NeighborHealer::IsSelfHealed() const {
    return m_drawnObject && !m_drawnObject->Dead();
}

void Component_NeighborHealer::Update() {
    // Returning here also holds the timers, so a pause does not use up a countdown.
    if (!m_drawnObject || Game::IsSimulationPaused() || m_drawnObject->IsDying())
        return;
    if (!m_initialized) {
        Init();
        return;
    }

    switch (m_state) {
    case NeighborHealStateID::NotStarted:
        if (m_neighborCheckTime.IsUpdateDone(Time::Delta()))
            CheckNeighbors();
        break;
    case NeighborHealStateID::CountDownBeforeVFX:
        if (m_delayTimer.IsUpdateDone(Time::Delta()))
            m_state = NeighborHealStateID::PlayVFX;
        break;
    case NeighborHealStateID::PlayVFX: Pulse(); break;
    case NeighborHealStateID::CountDownToHeal:
        if (m_delayTimer.IsUpdateDone(Time::Delta()))
            HealNeighbors();
        break;
    case NeighborHealStateID::Done: break;
    }
}

void Component_NeighborHealer::NeighborWasHealed() {
    // A healer that is already alive starts through Init, so this wakes only a dead one.
    if (m_drawnObject && !m_drawnObject->IsDying() && !IsSelfHealed() && m_state == NeighborHealStateID::NotStarted)
        WakeUp();
}

void Component_NeighborHealer::Tapped() {
    // Once the pulse is due or has played, further taps change nothing, so it cannot play twice.
    if (m_state == NeighborHealStateID::NotStarted || m_state == NeighborHealStateID::CountDownBeforeVFX)
        m_state = NeighborHealStateID::PlayVFX;
}

Ref<Cell> Component_NeighborHealer::SingleCell() const {
    const Shared<MetaCell>& footprint = m_drawnObject->m_metaCell;
    // An object that covers several cells yields null, so CheckNeighbors never wakes it.
    return footprint && footprint->Cells.size() == 1 ? footprint->Anchor() : nullptr;
}

// It wakes when a dead object beside it has gone.
void Component_NeighborHealer::CheckNeighbors() {
    m_neighborCheckTime.Reset();
    const Ref<Cell> cell = SingleCell();
    if (!cell)
        return;
    const auto holdsDeadObject = [](const Ref<Cell>& other) { return other && other->Dead() && other->Occupied(); };
    const auto count = static_cast<int>(std::ranges::count_if(cell->Neighbors(), holdsDeadObject));
    // The exchange stores the new count and yields the old one. Going from 3 to 2 wakes the
    // healer, while going from 2 to 3 is only remembered.
    if (count < std::exchange(m_neighborDeadObjNum, count))
        WakeUp();
}

void Component_NeighborHealer::WakeUp() {
    // Without a single cell the healing is skipped, but the countdown still starts.
    if (const Ref<Cell> cell = SingleCell())
        cell->TryInstantHeal();
    m_state = NeighborHealStateID::CountDownBeforeVFX;
}

void Component_NeighborHealer::Pulse() {
    Instantiate("ParticleRoot_NeighborHealPulse", m_drawnObject->RootPosition());
    AudioManager::Instance()->PlayAt(AudioManager::SFX_ActivateNeighborHealerWoosh, Object());
    // The timer served the first countdown too, so it is set anew before the state that reads it.
    m_delayTimer.Set(kSecondsFromPulseToHeal);
    m_state = NeighborHealStateID::CountDownToHeal;
}

void Component_NeighborHealer::HealNeighbors() {
    // The cell is taken before the object is set to dying, so the healing does not depend on the
    // object still holding its footprint. Unlike SingleCell, this accepts a footprint of any size.
    const Ref<Cell> cell = m_drawnObject->m_metaCell ? m_drawnObject->m_metaCell->Anchor() : nullptr;
    m_state = NeighborHealStateID::Done;
    m_drawnObject->TrySetToSetToDying(DeathReasonID::PurposeFulfilled);
    if (cell && cell->TryInfiniteHealNeighbors())
        AudioManager::Instance()->PlayAt(AudioManager::SFX_ActivateNeighborHealer, Object());
}
