/*
 * Gives each of these Component_NeighborHealer members the same body, a call to engine::Pending
 * with one fixed text. None of them reads or writes a field, so m_state stays NotStarted and the
 * timers are left alone. The two that return something follow the call with a value-initialised
 * result, which for IsSelfHealed is false.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/life/component_neighbor_healer.h"

#include "engine/core/pending.h"

void Component_NeighborHealer::Init() {
    engine::Pending("garden: board");
}

bool Component_NeighborHealer::IsSelfHealed() const {
    engine::Pending("garden: board");
    return {};
}

void Component_NeighborHealer::NeighborWasHealed() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::Tapped() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::OnStarted() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::Update() {
    engine::Pending("garden: board");
}

Ref<Cell> Component_NeighborHealer::SingleCell() const {
    engine::Pending("garden: board");
    return {};
}

void Component_NeighborHealer::CheckNeighbors() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::WakeUp() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::Pulse() {
    engine::Pending("garden: board");
}

void Component_NeighborHealer::HealNeighbors() {
    engine::Pending("garden: board");
}
