#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/life/component_life_particle.h"

#include "engine/core/pending.h"

void Component_LifeParticle::OnReuse() {
    engine::Pending("garden: board");
}

void Component_LifeParticle::OnRecycle() {
    engine::Pending("garden: board");
}

std::vector<float> Component_LifeParticle::WeighTiles(const std::vector<Ref<Cell>>&, Vector2) {
    engine::Pending("garden: board");
    // The list is empty whatever the number of candidates, so a caller must not index it by
    // candidate.
    return {};
}

void Component_LifeParticle::OnStarted() {
    engine::Pending("garden: board");
}

void Component_LifeParticle::Update() {
    engine::Pending("garden: board");
}

bool Component_LifeParticle::IsEnemyValid() const {
    engine::Pending("garden: board");
    return {};
}

bool Component_LifeParticle::IsTileValid() const {
    engine::Pending("garden: board");
    return {};
}

Ref<SceneObject> Component_LifeParticle::TargetObject() const {
    engine::Pending("garden: board");
    // Gives a default-made handle, not one to a target.
    return {};
}

bool Component_LifeParticle::TurnToFinger() {
    engine::Pending("garden: board");
    return {};
}

void Component_LifeParticle::ChooseTargetOrFinish() {
    engine::Pending("garden: board");
}

void Component_LifeParticle::ChooseEnemy() {
    engine::Pending("garden: board");
}

void Component_LifeParticle::ChooseTile() {
    engine::Pending("garden: board");
}

bool Component_LifeParticle::HasReachedTarget() const {
    engine::Pending("garden: board");
    return {};
}

void Component_LifeParticle::Hit() {
    engine::Pending("garden: board");
}

void Component_LifeParticle::Finish() {
    engine::Pending("garden: board");
}
