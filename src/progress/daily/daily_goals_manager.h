#pragma once

#include "engine/prelude.h"
#include "progress/goals/game_action_type_id.h"

// The goals of the day.
class DailyGoalsManager {
public:
    static void Init();
    static void Reload();
    static void RegistSpendAction(GameActionTypeID type, int amount);
    static void RegistActionSatisfyOnce(GameActionTypeID type);
};
