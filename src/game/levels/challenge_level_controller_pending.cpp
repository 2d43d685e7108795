#include "game/levels/challenge_level_controller.h"

#include "engine/core/pending.h"

void ChallengeLevelController::OnSave(const Shared<SaveData_PlayerData>&) {
    engine::Pending("game: levels");
}

void ChallengeLevelController::OnLoad(const Shared<SaveData_PlayerData>&) {
    engine::Pending("game: levels");
}
