#include "match3/engine/engine.h"

#include "engine/core/pending.h"

namespace match3 {

void Engine::HandleThingsForExits() {
    engine::Pending("match3: mechanics");
}

auto Engine::GetNextCellsForMusicNote(const Cell&) const -> Cells {
    engine::Pending("match3: mechanics");
    return {};
}

auto Engine::GetClimberCells(const GridModel&) const -> Cells {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::MoveClimbers(const Cells&) {
    engine::Pending("match3: mechanics");
}

bool Engine::ConveyorsRun() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::SprawlCottonCandy() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::SprawlJam(const Cell&, float) {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TriggerJamJars() {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::HoneyJarCreate() {
    engine::Pending("match3: mechanics");
}

bool Engine::TriggerBubbleNozzles() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TriggerPopcorns() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryTriggerClockCountDown() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryTriggerClockCountUp(int) {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryTriggerCuckooClockCountDown() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryRingNextTelephone() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::DyeRugsTakeEffect() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::ChangeAlternater() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::LittleMushroomGrowUp() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TrySwitchCurtains() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TriggerCameraTrack(float) {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::OnCameraMoveBegan() {
    engine::Pending("match3: mechanics");
}

void Engine::AddCollectJellyForLawnmoverCmd(const Piece&) {
    engine::Pending("match3: mechanics");
}

bool Engine::LawnmowersToRun() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryRollToyTrain() {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::AlternateFlyMobsShow(const Pieces&) {
    engine::Pending("match3: mechanics");
}

} // namespace match3
