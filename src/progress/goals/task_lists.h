#pragma once

#include "data/definitions/category_id.h"
#include "progress/goals/game_action_type_id.h"

// Reports an action without a target to every list of tasks that counts such: the jigsaw event, the event shop's two,
// the daily orders and the seven-day tasks. A category narrows the tasks that it counts for.
void ReportToTaskLists(GameActionTypeID actionType, int count, CategoryID category = CategoryID::NONE);
