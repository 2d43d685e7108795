#pragma once

#include "progress/goals/game_action_type_id.h"

// Reports an action without a target to every list of tasks that counts such: the jigsaw event, the event shop's two,
// the daily orders and the seven-day tasks.
void ReportToTaskLists(GameActionTypeID actionType, int count);
