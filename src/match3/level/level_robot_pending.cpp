/*
 * Defines the non-inline members of LevelRobot with bodies that call engine::Pending and do no
 * work on the robot's state. It defines the same members as level_robot.cpp, so a program can link
 * only one of the two, and a new non-inline member in the header needs a definition in both. The
 * component is not registered here.
 */
#include "match3/level/level_robot.h"

#include "engine/core/pending.h"

namespace match3 {

// The Ref is empty and Instance is not set here, so IsSimulating() has no robot to ask and gives
// false.
Ref<LevelRobot> LevelRobot::Summon() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelRobot::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void LevelRobot::Play() {
    engine::Pending("match3: level flow");
}

void LevelRobot::Stop() {
    engine::Pending("match3: level flow");
}

void LevelRobot::SetTimeScale(float) {
    engine::Pending("match3: level flow");
}

void LevelRobot::DoSimSwap() {
    engine::Pending("match3: level flow");
}

bool LevelRobot::HasNextLevel() const {
    engine::Pending("match3: level flow");
    // An empty bool is false, meaning that there is no next level.
    return {};
}

void LevelRobot::RestartSimLv() {
    engine::Pending("match3: level flow");
}

void LevelRobot::SimRestartLv() {
    engine::Pending("match3: level flow");
}

void LevelRobot::PlayNextLevel() {
    engine::Pending("match3: level flow");
}

void LevelRobot::AutoReplayCurLevel() {
    engine::Pending("match3: level flow");
}

void LevelRobot::RefreshCurrentSimLvIndex() {
    engine::Pending("match3: level flow");
}

void LevelRobot::SwitchVisibleState() {
    engine::Pending("match3: level flow");
}

void LevelRobot::RefreshVisible() const {
    engine::Pending("match3: level flow");
}

void LevelRobot::RefreshLevelId() const {
    engine::Pending("match3: level flow");
}

void LevelRobot::UpdateButtonText() const {
    engine::Pending("match3: level flow");
}

void LevelRobot::OnCreated() {
    engine::Pending("match3: level flow");
}

void LevelRobot::OnDestroyed() {
    engine::Pending("match3: level flow");
}

void LevelRobot::LevelDoStart() {
    engine::Pending("match3: level flow");
}

void LevelRobot::SimulatePlay() {
    engine::Pending("match3: level flow");
}

// Without a co_await or co_return this is an ordinary function, so Pending is called at once and
// not when a routine is resumed.
Routine LevelRobot::RunPlay(float) {
    engine::Pending("match3: level flow");
    return {};
}

Routine LevelRobot::RestartAfterPause() {
    engine::Pending("match3: level flow");
    return {};
}

void LevelRobot::LoadSimLevel() const {
    engine::Pending("match3: level flow");
}

Shared<SwapablePair> LevelRobot::ChoosePair(const std::vector<Shared<SwapablePair>>&) {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
