#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/fog/component_fog_area.h"

#include "engine/core/pending.h"

void Component_FogArea::Describe(Fields&) {
    engine::Pending("garden: board");
}

bool Component_FogArea::Init(FogGroupID, const Ref<Level>&) {
    engine::Pending("garden: board");
    // Empty braces value-initialize the return type, which for bool is false. The return is
    // reached only if engine::Pending comes back.
    return {};
}

void Component_FogArea::LockInFinalPosition() {
    engine::Pending("garden: board");
}

void Component_FogArea::FindNeighborFogAreas() {
    engine::Pending("garden: board");
}

void Component_FogArea::UpdateCountText() {
    engine::Pending("garden: board");
}

std::string Component_FogArea::GetIndicatorTextAppend() const {
    engine::Pending("garden: board");
    // Builds an empty std::string, so a caller that appends the result adds no characters.
    return {};
}

void Component_FogArea::SetVisibilityBasedOnMaxPower(int) {
    engine::Pending("garden: board");
}

void Component_FogArea::SetVisibilityBasedOnNeighbors() {
    engine::Pending("garden: board");
}

void Component_FogArea::EnableFogAreaVisibility() {
    engine::Pending("garden: board");
}

void Component_FogArea::DisableFogAreaVisibility() {
    engine::Pending("garden: board");
}

void Component_FogArea::NotifyNeighborsToCheckVisibility() {
    engine::Pending("garden: board");
}

bool Component_FogArea::IsFogAreaVisibility() const {
    engine::Pending("garden: board");
    return {};
}

// The coordinates have no names because the body does not read them. The result is therefore the
// same false for (0, 0) as for (5, 3).
bool Component_FogArea::ShouldFogAreaAtCoordsBeAddedToNeighbors(int, int) const {
    engine::Pending("garden: board");
    return {};
}

bool Component_FogArea::IsUnfoggedAndNonNull(int, int) {
    engine::Pending("garden: board");
    return {};
}

void Component_FogArea::HightScaleState() {
    engine::Pending("garden: board");
}

void Component_FogArea::CancelHightScale() {
    engine::Pending("garden: board");
}

void Component_FogArea::Tapped() {
    engine::Pending("garden: board");
}

void Component_FogArea::Unfog() {
    engine::Pending("garden: board");
}

void Component_FogArea::DEBUG_UnfogInstantly() {
    engine::Pending("garden: board");
}

std::string Component_FogArea::GetFogClearParticlePrefabName() const {
    engine::Pending("garden: board");
    return {};
}

void Component_FogArea::SaveData_UnlockDateNow(FogGroupID) {
    engine::Pending("garden: board");
}

bool Component_FogArea::HasData_UnlockDateTotalMinute(FogGroupID) {
    engine::Pending("garden: board");
    return {};
}

int Component_FogArea::GetData_UnlockDateTotalMinute(FogGroupID) {
    engine::Pending("garden: board");
    // An int from empty braces is 0, which goes with the false from HasData_UnlockDateTotalMinute:
    // no group has a stored minute by either answer.
    return {};
}

void Component_FogArea::Update() {
    engine::Pending("garden: board");
}

int Component_FogArea::PremiumNumber() const {
    engine::Pending("garden: board");
    return {};
}

bool Component_FogArea::IsGoalComplete() const {
    engine::Pending("garden: board");
    return {};
}

bool Component_FogArea::Pulses() const {
    engine::Pending("garden: board");
    return {};
}

bool Component_FogArea::SeesFreeLand() const {
    engine::Pending("garden: board");
    return {};
}

void Component_FogArea::UpdateIconAndTextColor() {
    engine::Pending("garden: board");
}

void Component_FogArea::UpdateProgressBar() {
    engine::Pending("garden: board");
}

void Component_FogArea::DropProgressBar() {
    engine::Pending("garden: board");
}

bool Component_FogArea::TapPremium() {
    engine::Pending("garden: board");
    return {};
}

void Component_FogArea::Unlock() {
    engine::Pending("garden: board");
}

void Component_FogArea::ReportUnlock() const {
    engine::Pending("garden: board");
}

void Component_FogArea::BeginLifting() {
    engine::Pending("garden: board");
}

void Component_FogArea::UnfogATile() {
    engine::Pending("garden: board");
}

Ref<DrawnObject> Component_FogArea::TakeFogAtCell(Vector2Int) {
    engine::Pending("garden: board");
    // A value-initialized Ref, made without looking at the cell that was passed.
    return {};
}

void Component_FogArea::UnfogATile_ClearAt(Vector2Int, const Ref<DrawnObject>&) const {
    engine::Pending("garden: board");
}

void Component_FogArea::DestroyFogArea() {
    engine::Pending("garden: board");
}
