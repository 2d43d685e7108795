#include "match3/level/level_controller.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<LevelController> LevelController::Current() {
    engine::Pending("match3: level flow");
    return {};
}

int LevelController::CurrentLevel() {
    engine::Pending("match3: level flow");
    return {};
}

Ref<Grid> LevelController::CurrGridView() const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelController::CleanCollection() {
    engine::Pending("match3: level flow");
}

bool LevelController::TargetCompeleteCurrentScreen() const {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
