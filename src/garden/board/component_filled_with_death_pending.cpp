#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/component_filled_with_death.h"

#include "engine/core/pending.h"

// The level tables are inline statics of the header and exist here too, but this adds nothing to
// them.
void Component_FilledWithDeath::AddDeadLevel(int, int, float, float, int) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::InitDeadLevel(int, const Ref<SceneObject>&, bool) {
    engine::Pending("garden: board");
}

// Keeps no level and no hit points, so NeedsMoreHealing stays false and DeadLevel_ stays null.
void Component_FilledWithDeath::InitDeadLevel(int, const Ref<SceneObject>&, float, float, int, float) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::InitFromSave(const Shared<SaveData_DeathComponent>&, const Ref<SceneObject>&) {
    engine::Pending("garden: board");
}

// Gives a null record, which a caller has to test before reading.
Shared<SaveData_DeathComponent> Component_FilledWithDeath::GetSaveDataObject() const {
    engine::Pending("garden: board");
    return {};
}

void Component_FilledWithDeath::HitByLifeParticle(float, int) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::HitByInfiniteHeal() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::InstantHeal(float) {
    engine::Pending("garden: board");
}

// RemoveAllDeathComponents in the header leads here as well. Neither the Destroyed flag nor the
// revival event is touched.
void Component_FilledWithDeath::ReturnToLife() {
    engine::Pending("garden: board");
}

// With no co_await or co_return in its body this is an ordinary function, and it returns a default
// Task instead of one tied to a coroutine.
Task<Ref<DrawnObject>> Component_FilledWithDeath::GetLargestLifeParticleForStrength(float) {
    engine::Pending("garden: board");
    return {};
}

void Component_FilledWithDeath::TryShowMeterFromPlayerTouch() {
    engine::Pending("garden: board");
}

// No meter is stored, so isShowingInfoPopup stays false.
void Component_FilledWithDeath::TryShowMeter() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::TryDestroyMeter() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::StartMeterTimeout(float) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::UpdateRendererSetAndAlignVisuals() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::SetSpriteDeath(const Ref<engine::Renderer>&, int) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::Flash() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::OnRecycle() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::Update() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::StartHealing(int) {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::UpdateHP() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::TrySetNewDeadLevel() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::UpdateMeter() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::UpdateFlash() {
    engine::Pending("garden: board");
}

void Component_FilledWithDeath::UpdateLife() {
    engine::Pending("garden: board");
}

// The empty result is false, which reads as not at rest.
bool Component_FilledWithDeath::IsAtRest() const {
    engine::Pending("garden: board");
    return {};
}

void Component_FilledWithDeath::ShowImmuneInfoPopup() {
    engine::Pending("garden: board");
}

Task<> Component_FilledWithDeath::CreateLifeParticlesIfOverhealed() {
    engine::Pending("garden: board");
    return {};
}

void Component_FilledDeathColor::SetFillLevel(int) {
    engine::Pending("garden: board");
}

void Component_FilledDeathColor::UpdateRendererSetAndAlignVisuals() {
    engine::Pending("garden: board");
}

void Component_FilledDeathColor::HitByLifeParticle() {
    engine::Pending("garden: board");
}

void Component_FilledDeathColor::ReturnToLife() {
    engine::Pending("garden: board");
}

void Component_DisableOnDeath::Describe(Fields&) {
    engine::Pending("garden: board");
}

// Starts no watch, so the handle that OnDisabled stops is still in its default state.
void Component_DisableOnDeath::OnEnabled() {
    engine::Pending("garden: board");
}

Routine Component_DisableOnDeath::Watch() {
    engine::Pending("garden: board");
    return {};
}
