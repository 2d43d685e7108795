/*
 * Gives the controller's out-of-line methods bodies that only report to engine::Pending under one
 * shared label and leave the controller's fields untouched. They define the same members as
 * challenge_level_controller.cpp, so a program can link just one of the two. The short methods
 * written inside the class work the same with either.
 */
#include "game/levels/challenge_level_controller.h"

#include "engine/core/pending.h"

void ChallengeLevelController::Init(float) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::SetSavedData(float, int) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::SetPaused(bool) {
    engine::Pending("game: levels");
}

int ChallengeLevelController::GetTimeBoostCost() const {
    engine::Pending("game: levels");
    // Value-initialized, so the cost reads as 0.
    return {};
}

float ChallengeLevelController::GetTimeAwarded() const {
    engine::Pending("game: levels");
    // Likewise 0 seconds, which would add nothing if passed to AwardMoreTime.
    return {};
}

void ChallengeLevelController::AwardMoreTime(float) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::OnExtraTimePurchased() {
    engine::Pending("game: levels");
}

void ChallengeLevelController::OnExtraTimeCancelled() {
    engine::Pending("game: levels");
}

void ChallengeLevelController::ShowShopTutorial() {
    engine::Pending("game: levels");
}

void ChallengeLevelController::UpdateShopTutorial() {
    engine::Pending("game: levels");
}

Routine ChallengeLevelController::ShowTimeUpBanner() {
    engine::Pending("game: levels");
    // A default Routine, with no coroutine body behind it.
    return {};
}

void ChallengeLevelController::OnSave(const Shared<SaveData_PlayerData>&) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::OnLoad(const Shared<SaveData_PlayerData>&) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::Update() {
    engine::Pending("game: levels");
}

void ChallengeLevelController::CountDown() {
    engine::Pending("game: levels");
}
