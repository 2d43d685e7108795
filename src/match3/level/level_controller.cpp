#include "match3/level/level_controller.h"

#include "platform/storage/save_utils.h"

namespace match3 {

int LevelController::CurrentLevel() {
    return SaveUtils::GetInt(kLevelKey, 1);
}

} // namespace match3
