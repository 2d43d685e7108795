#pragma once

#include "engine/prelude.h"
#include "progress/goals/game_action_type_id.h"

// The goals of the day.
class DailyGoalsManager {
public:
    static void RegistActionSatisfyOnce(GameActionTypeID type);
};
